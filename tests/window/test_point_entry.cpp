// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "tform1.h"

#include <QTest>
#include <cmath>

// Drives the main window's board with the mouse, as a user entering two segments by four clicks,
// and checks the labels, the form's entry state, the buttons and the drawn pixels. Moves carry the
// coordinates and a left click fixes the point they gave last. After a first end EntryPhase is 2;
// after the second it is 0 again and EntrySegment goes from 1 to 2. The fourth point sets
// EntryComplete and returns both to their first values. The cases rely on init() having put the
// pointer off the board.
class TestPointEntry : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void init();
    void fourClicksDefineTheCrossingPair();
    void entryLocksRandomAndConstructUntilComplete();
    void fifthClickOnlyEmptiesTheStatusLine();
    void doubleClickFixesOnePoint();
    void releaseOutsideFixesNothing();
    void dragPastTheLeftEdgeShowsANegativeCoordinate();
    void otherButtonsFixNothing();
    void clickWithoutAMoveFixesTheOrigin();
    void otherButtonsHeldOnTheWindowLeaveTheBoardItsMoves_data();
    void otherButtonsHeldOnTheWindowLeaveTheBoardItsMoves();
    void theBoardShowsACrosshairWhileItTakesPoints();
    void aClickIsTakenWhereItsMoveWasAtAnyScale_data();
    void aClickIsTakenWhereItsMoveWasAtAnyScale();

private:
    void clearBoard() { clickButton(button(*form, buttons::clear)); }
};

// QTest runs this before each test and each data row. It hides the fixture's own init(), which
// therefore has to be called by name, and first, since the move below needs the form.
void TestPointEntry::init()
{
    MainWindowFixture::init();
    // Start each case with the pointer off the board, so that its first move is a real one.
    QTest::mouseMove(form.get(), {600, 400});
}

void TestPointEntry::fourClicksDefineTheCrossingPair()
{
    // A pair is drawn and cleared first, so that the entry starts on a board that has already been
    // used.
    clickButton(button(*form, buttons::random));
    clearBoard();
    boardClickAt(*form, {40, 50});
    // The label follows the pointer before anything is pressed, so move, press and release are
    // sent apart here, with the check in between.
    boardMove(*form, {300, 250});
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (300; 250)"));
    boardPress(*form, {300, 250});
    boardRelease(*form, {300, 250});
    boardClickAt(*form, {40, 250});
    boardMove(*form, {300, 50});
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(40; 250)  (300; 50)"));
    boardPress(*form, {300, 50});
    boardRelease(*form, {300, 50});

    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (300; 250)"));
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(40; 250)  (300; 50)"));
    QCOMPARE(labelText(*form, "Label1"), messages::crossing);
    for (const char* name : {buttons::step, buttons::random, buttons::construct, buttons::clear}) {
        QVERIFY2(button(*form, name)->isEnabled(), name);
    }
    // Phase and segment are back where an entry starts, so only EntryComplete tells a finished
    // entry from one not yet begun.
    QVERIFY(form->state().EntryComplete);
    QCOMPARE(form->state().EntryPhase, 0);
    QCOMPARE(form->state().EntrySegment, 1);

    const QImage image = boardPixels(*form);
    for (const QPoint end : {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250), QPoint(300, 50)}) {
        QVERIFY(hasDotAt(image, end));
    }
    // (40, 50) to (300, 250) runs through (40 + 13k, 50 + 10k); the other mirrors it.
    for (int k = 1; k < 20; ++k) {
        // For k = 10 both lines give (170, 150), the crossing itself. k = 0 and k = 20 are the
        // ends, which the dots above cover.
        QVERIFY(isBlack(image, {40 + 13 * k, 50 + 10 * k}));
        QVERIFY(isBlack(image, {40 + 13 * k, 250 - 10 * k}));
    }
    QVERIFY(isBlack(image, {2, 150})); // the entry frame stays

    // Step explains the entered pair from its first stage.
    clickButton(button(*form, buttons::step));
    QCOMPARE(labelText(*form, "Label16"), messages::step1);
}

void TestPointEntry::entryLocksRandomAndConstructUntilComplete()
{
    const QList<QPoint> clicks{{40, 50}, {300, 250}, {40, 250}, {300, 50}};
    for (int i = 0; i < clicks.size(); ++i) {
        boardClickAt(*form, clicks[i]);
        // True for the fourth click only. After the first three even Clear is disabled, so an
        // entry once begun has to be finished.
        const bool complete = i == clicks.size() - 1;
        QCOMPARE(button(*form, buttons::random)->isEnabled(), complete);
        QCOMPARE(button(*form, buttons::construct)->isEnabled(), complete);
        QCOMPARE(button(*form, buttons::clear)->isEnabled(), complete);
        QCOMPARE(button(*form, buttons::step)->isEnabled(), complete);
    }
}

void TestPointEntry::fifthClickOnlyEmptiesTheStatusLine()
{
    for (const QPoint p : {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250), QPoint(300, 50)}) {
        boardClickAt(*form, p);
    }
    // Puts a message in the status line, so that the fifth click has something to empty.
    clickButton(button(*form, buttons::step));
    QVERIFY(!labelText(*form, "Label16").isEmpty());
    const QImage before = boardPixels(*form);

    boardClickAt(*form, {200, 100});
    QVERIFY(labelText(*form, "Label16").isEmpty());
    QCOMPARE(boardPixels(*form), before);
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (300; 250)"));
    QCOMPARE(form->state().pair.p1.x, 40);
    QVERIFY(button(*form, buttons::random)->isEnabled());
}

// A double click at one place must count as one point. Had it fixed two, the phase would be 0 and
// the segment 2, with both ends at (40, 50).
void TestPointEntry::doubleClickFixesOnePoint()
{
    boardMove(*form, {40, 50});
    boardDoubleClick(*form, {40, 50});
    QCOMPARE(form->state().EntryPhase, 2);
    QCOMPARE(form->state().EntrySegment, 1);

    boardClickAt(*form, {100, 60});
    QCOMPARE(form->state().EntryPhase, 0);
    QCOMPARE(form->state().EntrySegment, 2);
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (100; 60)"));
}

void TestPointEntry::releaseOutsideFixesNothing()
{
    boardClickAt(*form, {40, 50});
    boardMove(*form, {100, 80});
    boardPress(*form, {100, 80});
    // The board is 361 pixels wide, so x = 400 lies beyond it. The press was inside, yet the
    // release decides: the phase stays 2 and the second end is still awaited.
    boardMove(*form, {400, 80});
    boardRelease(*form, {400, 80});
    QCOMPARE(form->state().EntryPhase, 2);
    QVERIFY(!hasDotAt(boardPixels(*form), {100, 80}));
}

// With the left button held the board goes on receiving moves from outside. Past the left or top
// edge the point follows into negative coordinates, past the right edge it keeps its last value,
// and a release out there fixes nothing.
void TestPointEntry::dragPastTheLeftEdgeShowsANegativeCoordinate()
{
    boardClickAt(*form, {40, 50});
    boardMove(*form, {100, 80});
    boardPress(*form, {100, 80});
    boardMove(*form, {-12, 80});
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (-12; 80)"));
    boardMove(*form, {50, -3});
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (50; -3)"));
    boardMove(*form, {500, 80}); // past the right edge the point stays
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (50; -3)"));
    boardRelease(*form, {-12, 80});
    QCOMPARE(form->state().EntryPhase, 2);

    // The abandoned drag leaves the entry usable: the next click fixes the second end as usual.
    boardClickAt(*form, {120, 90});
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (120; 90)"));
    QCOMPARE(form->state().EntrySegment, 2);
    QVERIFY(hasDotAt(boardPixels(*form), {120, 90}));
}

void TestPointEntry::otherButtonsFixNothing()
{
    boardMove(*form, {40, 50});
    for (const Qt::MouseButton other : {Qt::RightButton, Qt::MiddleButton}) {
        boardPress(*form, {40, 50}, other);
        boardMove(*form, {-20, 50}); // no capture: nothing off the board arrives
        boardRelease(*form, {40, 50}, other);
    }
    QCOMPARE(form->state().EntryPhase, 0);
    // The first move already wrote 40 into p1 without fixing it. Had the move to -20 arrived, p1.x
    // would be -20.
    QCOMPARE(form->state().pair.p1.x, 40);
    QVERIFY(button(*form, buttons::random)->isEnabled());
}

void TestPointEntry::clickWithoutAMoveFixesTheOrigin()
{
    // The pointer rests over the board when the window opens, and the user clicks at once.
    boardMove(*form, {100, 100});
    // The new form has seen no move, so its point is still (0, 0). The press at (100, 100) does
    // not supply a position, and the origin is what gets fixed.
    form = std::make_unique<TForm1>();
    showAndActivate(*form);
    boardPress(*form, {100, 100});
    boardRelease(*form, {100, 100});

    QCOMPARE(form->state().EntryPhase, 2);
    QCOMPARE(form->state().pair.p1.x, 0);
    QCOMPARE(form->state().pair.p1.y, 0);
    QVERIFY(isBlack(boardPixels(*form), {0, 0}));
}

void TestPointEntry::otherButtonsHeldOnTheWindowLeaveTheBoardItsMoves_data()
{
    QTest::addColumn<Qt::MouseButton>("held");
    QTest::addColumn<QPoint>("pressedAt"); // in the window
    QTest::newRow("right, on the background") << Qt::RightButton << QPoint(640, 300);
    QTest::newRow("middle, on the background") << Qt::MiddleButton << QPoint(640, 300);
    QTest::newRow("right, on a caption") << Qt::RightButton << QPoint(30, 318);
    QTest::newRow("right, on Help") << Qt::RightButton << QPoint(420, 196);
}

// Qt normally sends moves to the widget that was pressed until the button is released, so a button
// held elsewhere in the window could keep them from the board. The label shows that they arrive
// all the same.
void TestPointEntry::otherButtonsHeldOnTheWindowLeaveTheBoardItsMoves()
{
    QFETCH(Qt::MouseButton, held);
    QFETCH(QPoint, pressedAt);

    boardClickAt(*form, {40, 50}); // the second end of the first segment is next
    QTest::mouseMove(form.get(), pressedAt);
    QTest::mousePress(form.get(), held, {}, pressedAt);
    // The board's corner is at (8, 8) in the window, so this is (120, 90) on the board.
    QTest::mouseMove(form.get(), QPoint(8 + 120, 8 + 90));
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 50)  (120; 90)"));
    QTest::mouseRelease(form.get(), held, {}, QPoint(8 + 120, 8 + 90));
    QCOMPARE(form->state().EntryPhase, 2); // nothing fixed
}

// The cross stands for "a click will fix a point": at the start, after Clear and until the fourth
// point. A pair that is complete, constructed or random brings the arrow back.
void TestPointEntry::theBoardShowsACrosshairWhileItTakesPoints()
{
    const auto cursor = [this] { return board(*form)->cursor().shape(); };
    QCOMPARE(cursor(), Qt::CrossCursor);
    clickButton(button(*form, buttons::construct));
    QCOMPARE(cursor(), Qt::ArrowCursor);
    clickButton(button(*form, buttons::clear));
    QCOMPARE(cursor(), Qt::CrossCursor);
    for (const QPoint p : {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250)}) {
        boardClickAt(*form, p);
        QCOMPARE(cursor(), Qt::CrossCursor);
    }
    boardClickAt(*form, {300, 50});
    QCOMPARE(cursor(), Qt::ArrowCursor);
    clickButton(button(*form, buttons::random));
    QCOMPARE(cursor(), Qt::ArrowCursor);
}

void TestPointEntry::aClickIsTakenWhereItsMoveWasAtAnyScale_data()
{
    QTest::addColumn<QPointF>("pointer"); // in board coordinates
    QTest::addColumn<bool>("taken");
    QTest::addColumn<Point>("fixed");

    // At a scale s the board covers screen pixels 0 to ceil(361 s) - 1 across and
    // ceil(297 s) - 1 down; the pointer on screen pixel d is at d / s.
    for (const double scale : {1.0, 1.25, 1.5, 1.75}) {
        // At 1.25, 361 * 1.25 = 451.25, so the last column is 451, at 451 / 1.25 = 360.8 on the
        // board, which is cut down to 360. The next one, 452, is at 361.6, off the board. Rows go
        // the same way: 371 gives 296.8 and so 296, and 372 gives 297.6.
        const double lastColumn = std::ceil(361 * scale) - 1;
        const double lastRow = std::ceil(297 * scale) - 1;
        const QByteArray at = "at " + QByteArray::number(scale) + ", ";
        QTest::newRow(at + "the first pixel") << QPointF(0, 0) << true << Point{0, 0};
        QTest::newRow(at + "the last column") << QPointF(lastColumn / scale, 150 / scale) << true
                                              << Point{360, static_cast<int>(150 / scale)};
        QTest::newRow(at + "the last row") << QPointF(200 / scale, lastRow / scale) << true
                                           << Point{static_cast<int>(200 / scale), 296};
        QTest::newRow(at + "the far corner")
            << QPointF(lastColumn / scale, lastRow / scale) << true << Point{360, 296};
        // Nothing is taken in these rows, so {0, 0} is p1 as the form starts with it. That holds
        // only because init() keeps the pointer off the board.
        QTest::newRow(at + "past the last column")
            << QPointF((lastColumn + 1) / scale, 150 / scale) << false << Point{0, 0};
        QTest::newRow(at + "past the last row")
            << QPointF(200 / scale, (lastRow + 1) / scale) << false << Point{0, 0};
    }
}

void TestPointEntry::aClickIsTakenWhereItsMoveWasAtAnyScale()
{
    QFETCH(QPointF, pointer);
    QFETCH(bool, taken);
    QFETCH(Point, fixed);

    boardClickBetweenPixels(*form, pointer);
    // A taken click leaves the entry waiting for the second end, phase 2; one off the board leaves
    // it at 0.
    QCOMPARE(form->state().EntryPhase, taken ? 2 : 0);
    QCOMPARE(form->state().pair.p1, fixed);
    if (taken) {
        QVERIFY(isBlack(boardPixels(*form), {fixed.x, fixed.y}));
    }
}

QTEST_MAIN(TestPointEntry)
#include "test_point_entry.moc"
