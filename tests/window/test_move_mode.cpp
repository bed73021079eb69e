// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "spin_edit.h"

#include <QAction>
#include <QDialog>
#include <QTest>
#include <QTextEdit>

using namespace pairs;

class TestMoveMode : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void offAtStartAndTheBoardAsAlways();
    void aDragMovesTheEndAndEverythingFollows();
    void aPressAwayFromTheEndsMovesNothing();
    void theKeysMoveTheChosenEnd();
    void aMoveTakesBackWhatNoLongerHolds();
    void aMoveThatChangesNoResultKeepsTheConclusion();
    void aDragThatMovesOnAfterTakingBackStillSaysSo();

private:
    void moveTheEnds() { pressKey(Qt::Key_F4); }
    void step() { clickButton(button(*form, buttons::step)); }
    void drag(QPoint from, QPoint to) { boardDrag(*form, from, to); }
    QString tip() const { return control<QWidget>(*form, "Label16")->toolTip(); }
    // Whether the dotted square of the chosen end, in the highlight colour, surrounds the point.
    bool marked(QPoint end) const
    {
        const QImage pixels = boardPixels(*form);
        const QRgb mark = board(*form)->palette().color(QPalette::Highlight).rgb();
        int count = 0;
        for (int y = end.y() - 5; y <= end.y() + 5; ++y) {
            for (int x = end.x() - 5; x <= end.x() + 5; ++x) {
                count += pixels.pixel(x, y) == mark;
            }
        }
        return count >= 8;
    }
    void tabToTheBoard()
    {
        field(*form, "SpinEdit8")->setFocus(Qt::TabFocusReason);
        pressKey(Qt::Key_Tab);
    }
};

// Off, nothing moves and the board is disabled and out of the tab order as always; turned on and
// off again, not a pixel of it changes.
void TestMoveMode::offAtStartAndTheBoardAsAlways()
{
    QAction* moving = action(*form, "moveEnds");
    QVERIFY(moving->isCheckable() && !moving->isChecked());
    clickButton(button(*form, buttons::construct));
    const QImage before = boardPixels(*form);
    drag({50, 220}, {80, 190});
    QCOMPARE(field(*form, "SpinEdit3")->value(), 50);
    QVERIFY(!board(*form)->isEnabled());
    tabToTheBoard();
    QCOMPARE(focusedControl(), QString(buttons::construct));

    moveTheEnds();
    QVERIFY(moving->isChecked());
    QVERIFY(board(*form)->isEnabled());
    QCOMPARE(boardPixels(*form), before);
    tabToTheBoard();
    QCOMPARE(focusedControl(), QStringLiteral("Image1"));

    moveTheEnds();
    QVERIFY(!board(*form)->isEnabled());
    QCOMPARE(boardPixels(*form), before);
    QCOMPARE(focusedControl(), QStringLiteral("TForm1")); // parked, as for any disabled control
}

void TestMoveMode::aDragMovesTheEndAndEverythingFollows()
{
    clickButton(button(*form, buttons::construct));
    moveTheEnds();
    step();
    pressKey(Qt::Key_F2);
    QTRY_VERIFY(form->findChild<QDialog*>() != nullptr);

    boardMove(*form, {52, 218});
    QCOMPARE(board(*form)->cursor().shape(), Qt::OpenHandCursor);
    boardMove(*form, {70, 150});
    QCOMPARE(board(*form)->cursor().shape(), Qt::ArrowCursor);
    drag({51, 219}, {80, 190});

    QCOMPARE(field(*form, "SpinEdit3")->value(), 80);
    QCOMPARE(field(*form, "SpinEdit7")->value(), 190);
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(80; 190)  (150; 80)"));
    const QImage pixels = boardPixels(*form);
    QVERIFY(hasDotAt(pixels, {80, 190}));
    QVERIFY(isWhite(pixels, {50, 220}));
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step1));
    const QString d1 = "d1 = (p3-p1)x(p2-p1) = (-20, 90)x(100, 100) = -11000";
    QVERIFY2(tip().contains(d1), qPrintable(tip()));
    QVERIFY(form->findChild<QDialog*>()->findChild<QTextEdit*>()->toPlainText().contains(d1));
    QCOMPARE(said(*form), QStringLiteral("p3 at x 80, y 190."));
}

void TestMoveMode::aPressAwayFromTheEndsMovesNothing()
{
    clickButton(button(*form, buttons::construct));
    moveTheEnds();
    step();
    drag({300, 280}, {100, 100}); // ends over p1
    QCOMPARE(form->state().pair, typedDefaults);
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step1));
    QCOMPARE(form->state().EntryPhase, 0);
}

void TestMoveMode::theKeysMoveTheChosenEnd()
{
    clickButton(button(*form, buttons::construct));
    moveTheEnds();
    step();
    tabToTheBoard();
    settle();
    QCOMPARE(said(*form), QStringLiteral("p1 chosen, at x 100, y 100."));
    QVERIFY(marked({100, 100}));
    pressKey(Qt::Key_4);
    settle();
    QCOMPARE(said(*form), QStringLiteral("p4 chosen, at x 150, y 80."));
    pressKey(Qt::Key_Right);
    pressKey(Qt::SHIFT | Qt::Key_Up);
    pressKey(Qt::Key_Left); // moves the end, not the explanation back
    pressKey(Qt::Key_Left);
    QCOMPARE(field(*form, "SpinEdit4")->value(), 149);
    QCOMPARE(field(*form, "SpinEdit8")->value(), 70);
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(50; 220)  (149; 70)"));
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step1));
    settle();
    QCOMPARE(said(*form), QStringLiteral("p4 at x 149, y 70."));
    QVERIFY(marked({149, 70}));
    QVERIFY(!marked({100, 100}));

    pressKey(Qt::Key_1);
    for (int press = 0; press < 10; ++press) {
        pressKey(Qt::SHIFT | Qt::Key_Left);
    }
    QCOMPARE(field(*form, "SpinEdit1")->value(), 5); // the fields' least
    QCOMPARE(focusedControl(), QStringLiteral("Image1"));
    QVERIFY(hasDotAt(boardPixels(*form), {5, 100}));
}

// After Step 2 the first inequality holds; p3 moved to p4's side of the line through p1 and p2
// makes it fail, so the explanation goes back to Step 1, whose message still holds.
void TestMoveMode::aMoveTakesBackWhatNoLongerHolds()
{
    clickButton(button(*form, buttons::construct));
    moveTheEnds();
    step();
    step();
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step2));
    drag({50, 220}, {160, 60});
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step1));
    QCOMPARE(form->state().StepState, 2);
    QCOMPARE(said(*form), QStringLiteral("p3 at x 160, y 60. p3 and p4 lie on the same side of "
                                         "the line through p1 and p2. The explanation went back: "
                                         "Step2 comes next."));
    step();
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step2Fails));
    pressKey(Qt::Key_Backspace);
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step1));
    pressKey(Qt::Key_Backspace);
    QCOMPARE(labelText(*form, "Label16"), QString());
    QCOMPARE(form->state().pair.p3, (Point{160, 60}));
}

// Parallel segments are ruled out at Step 2; with p4 moved, p3 and p4 still lie on one side of
// the line through p1 and p2, so the conclusion stands and Step stays done.
void TestMoveMode::aMoveThatChangesNoResultKeepsTheConclusion()
{
    constructPair(*form, parallel);
    moveTheEnds();
    step();
    step();
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step2Fails));
    drag(QPoint(parallel.p4.x, parallel.p4.y), QPoint(parallel.p4.x + 10, parallel.p4.y));
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step2Fails));
    QVERIFY(!button(*form, buttons::step)->isEnabled());
    QCOMPARE(field(*form, "SpinEdit4")->value(), parallel.p4.x + 10);
}

// The move that took the explanation back is followed, within the narration's pause, by one that
// takes nothing more back: what is said when the drag ends still says where it went back to.
void TestMoveMode::aDragThatMovesOnAfterTakingBackStillSaysSo()
{
    clickButton(button(*form, buttons::construct));
    moveTheEnds();
    step();
    step();
    boardMove(*form, {50, 220});
    boardPress(*form, {50, 220});
    boardMove(*form, {160, 60}); // p3 and p4 now on one side: back to Step2
    QCOMPARE(form->state().StepState, 2);
    boardMove(*form, {170, 60}); // still on one side: nothing more taken back
    boardRelease(*form, {170, 60});
    settle();
    QCOMPARE(said(*form), QStringLiteral("p3 at x 170, y 60. p3 and p4 lie on the same side of "
                                         "the line through p1 and p2. The explanation went back: "
                                         "Step2 comes next."));
}

QTEST_MAIN(TestMoveMode)
#include "test_move_mode.moc"
