// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "point_entry.h"

#include <QTest>

// Checks the rules for entering two segments on the board with the pointer: entryMove says which
// end follows the pointer, entryClick which end is set and what comes next, and pointAt gives
// access to that end in a pair. Both entry rules take an EntryState and answer with an empty
// optional when they refuse. The click rows chain, each one's next phase and segment being the
// state of the row after it, until the fourth end completes the entry. The metatype declarations
// let the types serve as test columns and have to stand outside any namespace.
Q_DECLARE_METATYPE(End)
Q_DECLARE_METATYPE(EntryState)

namespace {

// Phase 0 waits for a segment's first end and phase 2 for its second; segment is 1 or 2. So (2, 1)
// stands for P2 and (0, 2) for P3.
EntryState entryAt(int phase, int segment)
{
    return {phase, segment, false, false};
}

// Same phase and segment as a fresh entry: only the third field tells a finished entry from one
// not yet begun.
EntryState completed()
{
    return {0, 1, true, false};
}

EntryState locked()
{
    return {0, 1, false, true};
}

} // namespace

class TestPointEntryRules : public QObject
{
    Q_OBJECT

private slots:
    void move_data();
    void move();
    void click_data();
    void click();
    void pointAtNamesEachEnd();
};

void TestPointEntryRules::move_data()
{
    QTest::addColumn<EntryState>("state");
    QTest::addColumn<Point>("pointer");
    QTest::addColumn<bool>("taken");
    QTest::addColumn<End>("end");
    QTest::addColumn<int>("shownSegment");

    // The shown segment is 0 while a first end moves; it becomes 1 or 2 only with a second end.
    QTest::newRow("first end of the first segment")
        << entryAt(0, 1) << Point{40, 50} << true << End::P1 << 0;
    QTest::newRow("second end of the first segment, its label follows")
        << entryAt(2, 1) << Point{300, 250} << true << End::P2 << 1;
    QTest::newRow("first end of the second segment")
        << entryAt(0, 2) << Point{40, 250} << true << End::P3 << 0;
    QTest::newRow("second end of the second segment, its label follows")
        << entryAt(2, 2) << Point{300, 50} << true << End::P4 << 2;
    QTest::newRow("the board's last column and row")
        << entryAt(2, 1) << Point{360, 296} << true << End::P2 << 1;
    QTest::newRow("the board's first column and row")
        << entryAt(0, 1) << Point{0, 0} << true << End::P1 << 0;
    // The limits are not symmetric: a negative coordinate is still taken, while anything beyond
    // 360 across or 296 down is refused.
    QTest::newRow("dragged past the left edge")
        << entryAt(2, 1) << Point{-12, 80} << true << End::P2 << 1;
    QTest::newRow("dragged past the top edge")
        << entryAt(2, 2) << Point{50, -3} << true << End::P4 << 2;
    QTest::newRow("one pixel past the right edge")
        << entryAt(2, 1) << Point{361, 100} << false << End::P1 << 0;
    QTest::newRow("one pixel past the bottom edge")
        << entryAt(2, 1) << Point{100, 297} << false << End::P1 << 0;
    // Being above the top does not make up for x = 500: one coordinate too large is enough to
    // refuse.
    QTest::newRow("past the right edge and above the top")
        << entryAt(0, 1) << Point{500, -3} << false << End::P1 << 0;
    QTest::newRow("board locked") << locked() << Point{40, 50} << false << End::P1 << 0;
    QTest::newRow("entry complete") << completed() << Point{40, 50} << false << End::P1 << 0;
}

void TestPointEntryRules::move()
{
    QFETCH(EntryState, state);
    QFETCH(Point, pointer);
    QFETCH(bool, taken);
    QFETCH(End, end);
    QFETCH(int, shownSegment);

    const std::optional<EntryMove> outcome = entryMove(state, pointer);
    QCOMPARE(outcome.has_value(), taken);
    // In refused rows the end and the segment are only fillers, so they are compared only when
    // there is an outcome.
    if (outcome) {
        QCOMPARE(outcome->end, end);
        QCOMPARE(outcome->shownSegment, shownSegment);
    }
}

void TestPointEntryRules::click_data()
{
    QTest::addColumn<EntryState>("state");
    QTest::addColumn<bool>("accepted");
    QTest::addColumn<End>("end");
    QTest::addColumn<bool>("joinsSegment");
    QTest::addColumn<bool>("completes");
    QTest::addColumn<int>("nextPhase");
    QTest::addColumn<int>("nextSegment");

    QTest::newRow("first end of the first segment: its dot")
        << entryAt(0, 1) << true << End::P1 << false << false << 2 << 1;
    QTest::newRow("second end of the first segment: line and dot")
        << entryAt(2, 1) << true << End::P2 << true << false << 0 << 2;
    QTest::newRow("first end of the second segment: its dot")
        << entryAt(0, 2) << true << End::P3 << false << false << 2 << 2;
    // The state goes back to phase 0 of segment 1, so completes is what tells this end from the
    // start of a new entry.
    QTest::newRow("second end of the second segment completes the entry")
        << entryAt(2, 2) << true << End::P4 << true << true << 0 << 1;
    QTest::newRow("after the entry is complete")
        << completed() << false << End::P1 << false << false << 0 << 0;
    // A press begun before Construct or Random locked the board may still end in a click.
    QTest::newRow("board locked during a press")
        << locked() << true << End::P1 << false << false << 2 << 1;
}

void TestPointEntryRules::click()
{
    QFETCH(EntryState, state);
    QFETCH(bool, accepted);
    QFETCH(End, end);
    QFETCH(bool, joinsSegment);
    QFETCH(bool, completes);
    QFETCH(int, nextPhase);
    QFETCH(int, nextSegment);

    const std::optional<EntryClick> outcome = entryClick(state);
    QCOMPARE(outcome.has_value(), accepted);
    // A refused click has no next state to compare; the zeros in its row are fillers.
    if (outcome) {
        QCOMPARE(outcome->end, end);
        QCOMPARE(outcome->joinsSegment, joinsSegment);
        QCOMPARE(outcome->completes, completes);
        QCOMPARE(outcome->nextPhase, nextPhase);
        QCOMPARE(outcome->nextSegment, nextSegment);
    }
}

void TestPointEntryRules::pointAtNamesEachEnd()
{
    SegmentPair pair{{1, 2}, {3, 4}, {5, 6}, {7, 8}};
    QCOMPARE(pointAt(pair, End::P1), (Point{1, 2}));
    QCOMPARE(pointAt(pair, End::P2), (Point{3, 4}));
    QCOMPARE(pointAt(pair, End::P3), (Point{5, 6}));
    // Assigning through pointAt must change the pair itself, and only the end named: the
    // comparison below expects the other three points as they were.
    pointAt(pair, End::P4) = {9, 10};
    QCOMPARE(pair, (SegmentPair{{1, 2}, {3, 4}, {5, 6}, {9, 10}}));
}

QTEST_APPLESS_MAIN(TestPointEntryRules)
#include "test_point_entry_rules.moc"
