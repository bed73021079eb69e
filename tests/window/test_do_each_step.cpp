// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "program_language.h"
#include "task_window.h"

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

using namespace pairs;

namespace {

const QString d1Task = "d1 = (p3-p1)x(p2-p1): is it positive, negative or zero?";
const QString d2Task = "d2 = (p4-p1)x(p2-p1): is it positive, negative or zero?";
const QString firstTask = "Does the first inequality, d1 * d2 <= 0, hold?";
const QString redTask =
    "Draw the red bounding rectangle of p1p2 on the board: drag from one corner to the other, or "
    "choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check "
    "it.";
const QString blueTask =
    "Draw the blue bounding rectangle of p3p4 on the board: drag from one corner to the other, or "
    "choose a corner with 1 or 2 and move it with the arrow keys, with Shift by ten. Then check "
    "it.";
const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

} // namespace

// On the typed defaults: d1 = -17000, d2 = 7000, d3 = 5000, d4 = -19000; the red rectangle x 100
// to 200, y 100 to 200, the blue x 50 to 150, y 80 to 220.
class TestDoEachStep : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void offAtStartAndOneAtATimeWithPredicting();
    void stageTwoDoneTaskByTask();
    void aTypedValueCheckedAndBadTextRefused();
    void stageThreeShownWithShowMe();
    void theRectanglesDrawnByMouseAndKeys();
    void aRectangleDraggedOffTheBoardIsKeptToIt();
    void theVerdictTriedAgain();
    void steppingBackTakesTheTaskAway();
    void theNumbersWaitForTheLearner();
    void aLessonsPairsAreDoneInTurn();

private:
    void doEachStep() { pressKey(Qt::Key_F7); }
    void step() { pressKey(Qt::Key_PageDown); }
    TaskWindow* window() const { return form->findChild<TaskWindow*>("taskWindow"); }
    void waitForTheTask() const { QTRY_VERIFY(window() != nullptr && window()->isActiveWindow()); }
    void answer(int key)
    {
        waitForTheTask();
        pressKey(Qt::Key(Qt::Key_1 + key));
    }
    QPushButton* answerButton(const QString& text) const
    {
        for (QPushButton* each : window()->findChildren<QPushButton*>()) {
            if (each->text() == text) {
                return each;
            }
        }
        return nullptr;
    }
    template <class Control> Control* in(const char* name) const
    {
        return window()->findChild<Control*>(name);
    }
    void showMe()
    {
        waitForTheTask();
        clickButton(in<QPushButton>("showMe"));
    }
    // The stage done: the window keeps the focus, on what it was told and the count, which a
    // screen reader reads before the stage's message.
    void stageToldInTheWindow() const
    {
        QVERIFY(window()->isActiveWindow());
        QCOMPARE(QApplication::focusWidget()->parentWidget(), window());
        QVERIFY(readOnFocus().endsWith(window()->score() + '.'));
    }
    QString status() const { return labelText(*form, "Label16"); }
    QString numbers() const { return control<QWidget>(*form, "Label16")->toolTip(); }
    QColor shownAt(QPoint p) const { return pixelAt(boardPixels(*form), p); }
    // The typed defaults defined, the mode on and the stages before the one given shown.
    void reach(int stage)
    {
        constructPair(*form, typedDefaults);
        doEachStep();
        step(); // Step 1 only says what it checks
        for (int shown = 2; shown < stage; ++shown) {
            step();
            showMe();
            stageToldInTheWindow();
        }
    }
    void drag(QPoint from, QPoint to) { boardDrag(*form, from, to); }
    void backToTheWindow()
    {
        window()->activateWindow();
        QTRY_VERIFY(window()->isActiveWindow());
    }
    void press(Qt::Key key, int times, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        for (int each = 0; each < times; ++each) {
            QTest::keyClick(QApplication::focusWidget(), key, modifiers);
        }
    }
};

void TestDoEachStep::offAtStartAndOneAtATimeWithPredicting()
{
    QAction* doing = action(*form, "doEachStep");
    QAction* predicting = action(*form, "predict");
    QVERIFY(!doing->isChecked());
    constructPair(*form, typedDefaults);
    step();
    step();
    QCOMPARE(status(), QString(messages::step2)); // Step tells at once
    QVERIFY(window() == nullptr);
    pressKey(Qt::Key_F6);
    doEachStep();
    QVERIFY(doing->isChecked());
    QVERIFY(!predicting->isChecked());
    pressKey(Qt::Key_F6);
    QVERIFY(predicting->isChecked());
    QVERIFY(!doing->isChecked());
}

// Each task in turn; a wrong answer is told how to work it out and answered again, and the stage
// is performed once the last task is right.
void TestDoEachStep::stageTwoDoneTaskByTask()
{
    reach(2);
    QCOMPARE(status(), QString(messages::step1));
    step();
    waitForTheTask();
    QCOMPARE(window()->question(), d1Task);
    // Read as the window takes the focus, in words; then, with the window open, said.
    QVERIFY(readAsItOpens(*window()).startsWith(
        "d1 equals the cross product of p3 minus p1 and p2 minus p1: is it "
        "positive, negative or zero? 1: Positive. 2: Negative. 3: Zero."));
    QVERIFY(!said(*form).contains("is it positive"));
    answer(0);
    QCOMPARE(window()->told(),
             QString("Not so. Work it out: d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100). Try "
                     "again."));
    QCOMPARE(window()->question(), d1Task);
    QCOMPARE(status(), QString(messages::step1));
    answer(1);
    QCOMPARE(window()->told(), QString("Right: d1 = -17000 is negative."));
    QCOMPARE(window()->question(), d2Task);
    // The next task takes the focus, after what the last was told: read once, in that order.
    QCOMPARE(readOnFocus(), QString("Right: d1 equals minus 17000 is negative. d2 equals the cross "
                                    "product of p4 minus p1 and p2 minus p1: is it positive, "
                                    "negative or zero? 1: Positive. 2: Negative. 3: Zero."));
    answer(0);
    QCOMPARE(window()->question(), firstTask);
    answer(1);
    QCOMPARE(window()->told(), QString("Not so: d1 * d2 = -119000000. Try again."));
    QCOMPARE(status(), QString(messages::step1));
    answer(0);
    stageToldInTheWindow();
    QCOMPARE(status(), QString(messages::step2));
    QCOMPARE(window()->told(), QString("Right. d1 = -17000 and d2 = 7000 have opposite signs: p3 "
                                       "and p4 lie on opposite sides of the line through p1 and "
                                       "p2."));
    QCOMPARE(window()->score(), QString("First inequality: 1 of 3 right"));
}

void TestDoEachStep::aTypedValueCheckedAndBadTextRefused()
{
    reach(2);
    step();
    waitForTheTask();
    auto* value = in<QLineEdit>("valueField");
    QVERIFY(value->isVisible());
    value->setFocus();
    const auto type = [value](const QString& text) {
        value->clear();
        QTest::keyClicks(value, text);
        QTest::keyClick(value, Qt::Key_Return);
    };
    type("12.5");
    QCOMPARE(window()->told(), QString("\"12.5\" is not a whole number: type digits, after a "
                                       "minus sign for a negative value."));
    type("99999999999999999999");
    QCOMPARE(window()->told(), QString("99999999999999999999 lies beyond the 64-bit range, "
                                       "-9223372036854775808 to 9223372036854775807."));
    QCOMPARE(window()->question(), d1Task); // nothing changed
    QCOMPARE(status(), QString(messages::step1));
    type("17000");
    QCOMPARE(window()->told(),
             QString("17000 is not the value of d1. Try again, or choose its sign."));
    type("-17000");
    QCOMPARE(window()->told(), QString("Right: d1 = -17000. Now choose its sign."));
    QCOMPARE(window()->question(), d1Task); // the sign is still to be chosen
    QTest::keyClick(value, Qt::Key_2);      // a digit typed into the field answers nothing
    QCOMPARE(window()->question(), d1Task);
    clickButton(answerButton("2: Negative"));
    QCOMPARE(window()->question(), d2Task);
    QVERIFY(in<QLineEdit>("valueField")->text().isEmpty());
}

// Show me performs the stage as Step does; the tasks left count as not done right.
void TestDoEachStep::stageThreeShownWithShowMe()
{
    reach(3);
    QCOMPARE(status(), QString(messages::step2));
    step();
    answer(0); // d3 = 5000 is positive
    QCOMPARE(status(), QString(messages::step2));
    showMe();
    stageToldInTheWindow();
    QCOMPARE(status(), QString(messages::step3));
    QCOMPARE(window()->score(),
             QString("First inequality: 0 of 3 right; Second inequality: 1 of 3 right"));
    // Step while the tasks are asked shows the stage too, as a presenter's clicker does.
    step();
    waitForTheTask();
    QCOMPARE(window()->question(), redTask);
    step();
    QTRY_COMPARE(status(), QString(messages::step4));
}

// The red rectangle dragged with the mouse, the blue one put from the keys and checked on the
// way; the sketches go when the stage draws the true rectangles.
void TestDoEachStep::theRectanglesDrawnByMouseAndKeys()
{
    const ProgramLanguage english{QString()}; // "1 pixel"
    reach(4);
    step();
    waitForTheTask();
    QCOMPARE(window()->question(), redTask);
    QCOMPARE(focusedControl(), QString("checkRectangle"));
    QCOMPARE(shownAt({180, 148}), red); // where the keys begin
    QCOMPARE(board(*form)->cursor().shape(), Qt::CrossCursor);
    drag({100, 100}, {200, 200});
    QCOMPARE(shownAt({100, 100}), red);
    QCOMPARE(said(*form), QString("Corner 2 at x 200, y 200."));
    clickButton(in<QPushButton>("checkRectangle"));
    QCOMPARE(window()->told(), QString("Right: exact, x 100 to 200 and y 100 to 200."));
    QCOMPARE(window()->question(), blueTask);
    QCOMPARE(shownAt({100, 100}), red); // the red one stays
    QCOMPARE(shownAt({180, 148}), blue);

    backToTheWindow();
    press(Qt::Key_1, 1);
    press(Qt::Key_Left, 13, Qt::ShiftModifier);
    press(Qt::Key_Up, 6, Qt::ShiftModifier);
    press(Qt::Key_Up, 8);
    settle();
    QCOMPARE(said(*form), QString("Corner 1 at x 50, y 80."));
    QCOMPARE(shownAt({50, 80}), blue);
    QCOMPARE(status(), QString(messages::step3)); // the arrows did not step
    press(Qt::Key_Return, 1);
    QCOMPARE(window()->told(), QString("Not so: the right side 30 pixels too far right, the "
                                       "bottom side 72 pixels too high. Try again."));
    press(Qt::Key_2, 1);
    press(Qt::Key_Left, 3, Qt::ShiftModifier);
    press(Qt::Key_Down, 7, Qt::ShiftModifier);
    press(Qt::Key_Down, 1);
    press(Qt::Key_Return, 1);
    QCOMPARE(window()->told(), QString("Not so: the bottom side 1 pixel too high. Try again."));
    press(Qt::Key_Down, 1);
    press(Qt::Key_Return, 1);
    QCOMPARE(window()->told(), QString("Right: exact, x 50 to 150 and y 80 to 220."));
    answer(0); // the x ranges overlap
    answer(0); // and the y ranges
    stageToldInTheWindow();
    QCOMPARE(status(), QString(messages::step4));
    QCOMPARE(window()->score(), QString("First inequality: 0 of 3 right; Second inequality: 0 of 3 "
                                        "right; Rectangles: 3 of 4 right"));
    QVERIFY(isWhite(boardPixels(*form), {180, 148})); // the sketches gone
    QCOMPARE(board(*form)->cursor().shape(), Qt::ArrowCursor);
}

void TestDoEachStep::aRectangleDraggedOffTheBoardIsKeptToIt()
{
    reach(4);
    step();
    waitForTheTask();
    drag({300, 250}, {500, 400});
    QCOMPARE(said(*form), QString("Corner 2 at x 360, y 296."));
    clickButton(in<QPushButton>("checkRectangle"));
    QCOMPARE(window()->told(),
             QString("Not so: the left side 200 pixels too far right, the right side 160 pixels "
                     "too far right, the top side 150 pixels too low, the bottom side 96 pixels "
                     "too low. Try again."));
}

void TestDoEachStep::theVerdictTriedAgain()
{
    reach(5);
    QCOMPARE(status(), QString(messages::step4));
    step();
    waitForTheTask();
    QCOMPARE(window()->question(), QString("Do the segments cross?"));
    answer(1);
    QCOMPARE(window()->told(), QString("Not so. Both inequalities hold and the bounding rectangles "
                                       "overlap. Try again."));
    answer(0);
    stageToldInTheWindow();
    QCOMPARE(status(), QString(messages::step5));
}

// Step back from inside the task window takes the task and its sketch away.
void TestDoEachStep::steppingBackTakesTheTaskAway()
{
    reach(4);
    step();
    waitForTheTask();
    QCOMPARE(shownAt({180, 148}), red);
    pressKey(Qt::Key_Backspace);
    QTRY_VERIFY(!window()->isVisible());
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(status(), QString(messages::step2));
    QVERIFY(isWhite(boardPixels(*form), {180, 148}));
    step();
    waitForTheTask();
    QCOMPARE(window()->question(), "d3 = (p1-p3)x(p4-p3): is it positive, negative or zero?");
}

// What the stage works out is not shown before the learner has worked it out.
void TestDoEachStep::theNumbersWaitForTheLearner()
{
    reach(2);
    step();
    waitForTheTask();
    QVERIFY2(!numbers().contains("-17000"), qPrintable(numbers()));
    showMe();
    QTRY_VERIFY(numbers().contains("d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100) = -17000"));
}

// The next pair of a lesson takes the open task away; its own stages are then done in turn.
void TestDoEachStep::aLessonsPairsAreDoneInTurn()
{
    QTemporaryDir folder;
    QFile lesson(folder.filePath("lesson.txt"));
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.write("100 100 200 200 50 220 150 80 Crossing\n10 10 20 20 30 10 40 20 Side by side\n");
    lesson.close();
    form->startWithLesson(lesson.fileName());
    doEachStep();
    step();
    step();
    waitForTheTask();
    QCOMPARE(window()->question(), d1Task);
    pressKey(Qt::CTRL | Qt::Key_PageDown);
    QTRY_VERIFY(!window()->isVisible());
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(form->state().pair, parallel);
    step();
    step();
    answer(1); // d1 = 200 is not negative
    QCOMPARE(window()->told(),
             QString("Not so. Work it out: d1 = (p3-p1)x(p2-p1) = (20, 0)x(10, 10). Try again."));
}

QTEST_MAIN(TestDoEachStep)
#include "test_do_each_step.moc"
