// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "end_moves.h"
#include "fixtures.h"

#include <QTest>

using namespace pairs;

// Pins down what happens when an end of a segment is dragged: which end a press takes, where a
// moved end may go, how many explained stages survive the move and how the move is told in words.
// Each rule is a plain function of its arguments, called without any window. The last two rules
// compare a pair before the move, here the typed defaults, with the pair after it.
Q_DECLARE_METATYPE(End)
Q_DECLARE_METATYPE(std::optional<End>)

class TestEndMoveRules : public QObject
{
    Q_OBJECT

private slots:
    void aPressTakesTheEndWithinReach_data();
    void aPressTakesTheEndWithinReach();
    void movesStayWithinTheFields();
    void theExplanationKeepsWhatStillHolds_data();
    void theExplanationKeepsWhatStillHolds();
    void aMoveInWords_data();
    void aMoveInWords();
};

void TestEndMoveRules::aPressTakesTheEndWithinReach_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<Point>("pointer");
    QTest::addColumn<std::optional<End>>("taken");
    // The typed defaults: p1 (100, 100), p2 (200, 200), p3 (50, 220), p4 (150, 80).
    QTest::newRow("on p3's dot") << typedDefaults << Point{50, 220} << std::optional(End::P3);
    // Off by 3 in x and 3 in y, about 4.2 in a straight line, and still taken, while 4 along one
    // axis in the next row is not. The reach is therefore a limit on each axis, not a circle.
    QTest::newRow("three pixels off p2, diagonally")
        << typedDefaults << Point{203, 197} << std::optional(End::P2);
    QTest::newRow("four pixels off p1") << typedDefaults << Point{96, 100} << std::optional<End>();
    QTest::newRow("between the ends") << typedDefaults << Point{120, 150} << std::optional<End>();
    const SegmentPair close{{100, 100}, {104, 100}, {300, 50}, {300, 150}};
    QTest::newRow("the nearer of two") << close << Point{103, 100} << std::optional(End::P2);
    // The pointer is 2 from p1 and 2 from p2; on a tie the end drawn later wins.
    QTest::newRow("of two as near, p2 drawn over p1")
        << close << Point{102, 100} << std::optional(End::P2);
    const SegmentPair shared{{100, 100}, {200, 150}, {200, 150}, {300, 100}};
    QTest::newRow("a shared end: p3, drawn last")
        << shared << Point{200, 150} << std::optional(End::P3);
}

void TestEndMoveRules::aPressTakesTheEndWithinReach()
{
    QFETCH(SegmentPair, pair);
    QFETCH(Point, pointer);
    QFETCH(std::optional<End>, taken);
    QCOMPARE(endNear(pair, pointer), taken);
}

void TestEndMoveRules::movesStayWithinTheFields()
{
    // Each axis is held to its own range, x to 5 to 350 and y to 5 to 290, so one call can raise x
    // and lower y.
    QCOMPARE(keptInTheFields({4, 291}), (Point{5, 290}));
    QCOMPARE(keptInTheFields({351, -20}), (Point{350, 5}));
    QCOMPARE(keptInTheFields({5, 290}), (Point{5, 290}));
    QCOMPARE(keptInTheFields({180, 150}), (Point{180, 150}));
}

void TestEndMoveRules::theExplanationKeepsWhatStillHolds_data()
{
    QTest::addColumn<SegmentPair>("after");
    QTest::addColumn<int>("stagesDone");
    QTest::addColumn<int>("holding");
    // From the typed defaults, which cross: every stage told something true.
    QTest::newRow("a little, at Step 5")
        << SegmentPair{{100, 100}, {200, 200}, {52, 220}, {150, 80}} << 5 << 5;
    // The move turns d1 from -17000 to 10000 while d2 stays 7000, so the first inequality now
    // fails. What Step 2 told is void and only stage 1 remains.
    QTest::newRow("p3 to p4's side of p1p2, after Step 2")
        << SegmentPair{{100, 100}, {200, 200}, {160, 60}, {150, 80}} << 2 << 1;
    QTest::newRow("p3 to p4's side of p1p2, after Step 1")
        << SegmentPair{{100, 100}, {200, 200}, {160, 60}, {150, 80}} << 1 << 1;
    // d1 and d2 keep opposite signs, but d3 = 31500 and d4 = 9500 now agree, so stages 1 and 2
    // hold and stage 3 does not.
    QTest::newRow("p4 under p1p2: the second inequality fails, after Step 4")
        << SegmentPair{{100, 100}, {200, 200}, {50, 220}, {300, 250}} << 4 << 2;
    QTest::newRow("nothing told yet")
        << SegmentPair{{10, 10}, {20, 20}, {30, 10}, {40, 20}} << 0 << 0;
}

void TestEndMoveRules::theExplanationKeepsWhatStillHolds()
{
    QFETCH(SegmentPair, after);
    QFETCH(int, stagesDone);
    QFETCH(int, holding);
    QCOMPARE(stagesStillHolding(typedDefaults, after, stagesDone), holding);
}

void TestEndMoveRules::aMoveInWords_data()
{
    QTest::addColumn<SegmentPair>("after");
    QTest::addColumn<QString>("words");
    QTest::newRow("no sign changed")
        << SegmentPair{{100, 100}, {200, 200}, {60, 220}, {150, 80}} << "p3 at x 60, y 220.";
    // d3 and d4 both change sign, from 5000 and -19000 to -800 and 2200, but stay opposite.
    // Nothing is said of them, because the words follow how the ends lie to each other.
    QTest::newRow("p3 across p1p2")
        << SegmentPair{{100, 100}, {200, 200}, {160, 60}, {150, 80}}
        << "p3 at x 160, y 60. p3 and p4 lie on the same side of the line through p1 and p2.";
    QTest::newRow("p3 onto p1p2, which moves p3p4's line")
        << SegmentPair{{100, 100}, {200, 200}, {40, 40}, {150, 80}}
        << "p3 at x 40, y 40. p3 lies on the line through p1 and p2. p1 and p2 lie on the same "
           "side of the line through p3 and p4.";
}

void TestEndMoveRules::aMoveInWords()
{
    QFETCH(SegmentPair, after);
    QFETCH(QString, words);
    // The end is fixed as P3, so a row may move only p3.
    QCOMPARE(QString::fromStdString(endMovedInWords(End::P3, typedDefaults, after)), words);
}

QTEST_APPLESS_MAIN(TestEndMoveRules)
#include "test_end_move_rules.moc"
