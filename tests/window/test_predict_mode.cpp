// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "numbers_window.h"
#include "question_window.h"

#include <QAction>
#include <QDialog>
#include <QScreen>
#include <QTest>
#include <QTextEdit>

using namespace pairs;

namespace {

// Compared with the window's text letter for letter. eachStageAsksFirst also tells by the first
// two which questions have three answers: different sides, the same side, or on the line.
const QString firstQuestion =
    "Do p3 and p4 lie on different sides of the line through p1 and p2, or on it?";
const QString secondQuestion =
    "Do p1 and p2 lie on different sides of the line through p3 and p4, or on it?";
const QString rectanglesQuestion = "Do the two bounding rectangles overlap?";
const QString crossingQuestion = "Do the segments cross?";

} // namespace

// With predicting on, a step that would perform a stage opens a question instead, and the answer,
// right or wrong, performs the stage. The tests work mostly by keys: F6 turns predicting on and
// off, Page Down steps, Page Up and Home go back, F2 goes to the numbers window and 1 to 3 answer.
// The focus moves between the windows, and Qt may activate a window late, so the tests wait for
// the right one to be active before they go on.
class TestPredictMode : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void offAtStartStepTellsAtOnce();
    void eachStageAsksFirst_data();
    void eachStageAsksFirst();
    void theAnswerIsToldWithItsReason();
    void nothingGivesTheAnswerAwayBeforeIt();
    void steppingBackForgetsTheAnswers();
    void turnedOffWithAQuestionOpen();
    void whatTheWindowShowsTakenBackTakesItAway_data();
    void whatTheWindowShowsTakenBackTakesItAway();
    void standsApartFromTheNumbersWindow();
    void aKeyBeyondTheAnswersAnswersNothing();

private:
    // A toggle: pressed a second time it turns predicting off.
    void predict() { pressKey(Qt::Key_F6); }
    void step() { pressKey(Qt::Key_PageDown); }
    // Null until the first question is asked. Afterwards the window is hidden rather than
    // destroyed, so its question and score can still be read.
    QuestionWindow* window() const { return form->findChild<QuestionWindow*>("predictWindow"); }
    // Waits for the question, which takes the focus, and gives an answer by its key; what the
    // answer is told takes the focus in the window.
    void answer(int key)
    {
        QTRY_VERIFY(window() != nullptr && window()->isActiveWindow());
        // Answers count from 0 and keys from 1: answer(2) presses 3.
        pressKey(Qt::Key(Qt::Key_1 + key));
        QVERIFY(window()->isActiveWindow());
    }
    QString status() const { return labelText(*form, "Label16"); }
    // The worked numbers are kept in the status line's tool tip.
    QString numbers() const { return control<QWidget>(*form, "Label16")->toolTip(); }
};

// The first step says what is checked and the second performs the first inequality, with no window
// made at all.
void TestPredictMode::offAtStartStepTellsAtOnce()
{
    QVERIFY(!action(*form, "predict")->isChecked());
    clickButton(button(*form, buttons::construct));
    step();
    step();
    QCOMPARE(status(), QString(messages::step2));
    QVERIFY(window() == nullptr);
}

// Each pair ends its explanation at a different stage, and the lists stop there: one question, one
// right answer and one message for each stage performed. Each pair is run twice, answered right
// throughout and wrong throughout.
void TestPredictMode::eachStageAsksFirst_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<QStringList>("questions");
    QTest::addColumn<QList<int>>("rightAnswers"); // 0 the first answer
    QTest::addColumn<QStringList>("messagesAfter");
    QTest::addColumn<bool>("answeredRight");
    const QStringList all{firstQuestion, secondQuestion, rectanglesQuestion, crossingQuestion};
    for (const bool right : {true, false}) {
        const char* how = right ? ", answered right" : ", answered wrong";
        QTest::newRow(qPrintable(QStringLiteral("typed defaults") + how))
            << typedDefaults << all << QList<int>{0, 0, 0, 0}
            << QStringList{messages::step2, messages::step3, messages::step4, messages::step5}
            << right;
        // Both points lie on the same side, answer 1, so the first inequality fails and no more is
        // asked.
        QTest::newRow(qPrintable(QStringLiteral("parallel") + how))
            << parallel << QStringList{firstQuestion} << QList<int>{1}
            << QStringList{messages::step2Fails} << right;
        QTest::newRow(qPrintable(QStringLiteral("second fails") + how))
            << secondFails << QStringList{firstQuestion, secondQuestion} << QList<int>{0, 1}
            << QStringList{messages::step2, messages::step3Fails} << right;
        // All four points are on one line, so both side questions have answer 2, "on it". The
        // products are zero and still satisfy <= 0, which leaves the rectangles, answer 1, to rule
        // the crossing out.
        QTest::newRow(qPrintable(QStringLiteral("collinear apart") + how))
            << collinearApart << QStringList{firstQuestion, secondQuestion, rectanglesQuestion}
            << QList<int>{2, 2, 1}
            << QStringList{messages::step2, messages::step3, messages::step4Fails} << right;
    }
}

// Step 1 only says what it checks; every later stage asks first, and is performed once answered.
void TestPredictMode::eachStageAsksFirst()
{
    QFETCH(SegmentPair, pair);
    QFETCH(QStringList, questions);
    QFETCH(QList<int>, rightAnswers);
    QFETCH(QStringList, messagesAfter);
    QFETCH(bool, answeredRight);
    constructPair(*form, pair);
    predict();
    step();
    QCOMPARE(status(), QString(messages::step1));
    for (int index = 0; index < questions.size(); ++index) {
        const QString before = status();
        step();
        QTRY_VERIFY(window() != nullptr && window()->isVisible());
        QCOMPARE(window()->question(), questions[index]);
        // An open question must not perform its stage, so the status line still shows the message
        // of the stage before.
        QCOMPARE(status(), before);
        settle();
        // Read once, by the window as it takes the focus, with the answers and their keys.
        QVERIFY2(readAsItOpens(*window()).startsWith(questions[index] + " 1: "),
                 qPrintable(readAsItOpens(*window())));
        QVERIFY2(!said(*form).contains(questions[index]), qPrintable(said(*form)));
        const int count =
            questions[index] == firstQuestion || questions[index] == secondQuestion ? 3 : 2;
        // A wrong answer is the one after the right one, wrapped round: with three answers 2
        // becomes 0, with two answers 1 becomes 0.
        answer(answeredRight ? rightAnswers[index] : (rightAnswers[index] + 1) % count);
        QVERIFY(window()->told().startsWith(answeredRight ? "Right. " : "Not so: "));
        // The score counts the questions answered so far. After the third it is "3 of 3 right" or
        // "0 of 3 right".
        QCOMPARE(
            window()->score(),
            QStringLiteral("%1 of %2 right").arg(answeredRight ? index + 1 : 0).arg(index + 1));
        QCOMPARE(status(), messagesAfter[index]);
    }
    QVERIFY(!button(*form, buttons::step)->isEnabled()); // concluded
}

void TestPredictMode::theAnswerIsToldWithItsReason()
{
    clickButton(button(*form, buttons::construct));
    predict();
    step();
    step();
    // Wrong on purpose: the signs of d1 and d2 differ, so the right answer is 0. What is told
    // names that answer before the reason.
    answer(1);
    const QString reason = "d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on "
                           "opposite sides of the line through p1 and p2.";
    QCOMPARE(window()->told(), "Not so: on different sides. " + reason);
    // Read first, as it takes the focus, before the stage that the answer performs is said.
    QCOMPARE(readOnFocus(), QStringLiteral("Not so: on different sides. d1 equals minus 17000 and "
                                           "d2 equals 7000 have opposite signs: p3 and p4 lie on "
                                           "opposite sides of the line through p1 and p2. 0 of 1 "
                                           "right."));
    step();
    answer(0);
    QCOMPARE(window()->told(), QStringLiteral("Right. d3 = 5000 and d4 = -19000 have opposite "
                                              "signs: p1 and p2 lie on opposite sides of the "
                                              "line through p3 and p4."));
    step();
    answer(0);
    // The shared parts are x 100 to 150 and y 100 to 200.
    QCOMPARE(window()->told(), QStringLiteral("Right. The rectangles' ranges: x 100 to 200 and 50 "
                                              "to 150 overlap, y 100 to 200 and 80 to 220 "
                                              "overlap."));
}

// After Step 1 the first inequality's vectors are drawn, but its numbers, its signs and the sides
// wait until the question before Step 2 is answered; then the second's wait.
void TestPredictMode::nothingGivesTheAnswerAwayBeforeIt()
{
    clickButton(button(*form, buttons::construct));
    predict();
    pressKey(Qt::Key_F3);
    step();
    pressKey(Qt::Key_F2);
    QTRY_VERIFY(form->findChild<QDialog*>("") != nullptr);
    // The question window may be among the form's dialogs too, so the numbers window is found as
    // the one that holds a text edit. The text is null if there is none.
    const auto numbersWindowText = [this] {
        for (auto* dialog : form->findChildren<QDialog*>()) {
            if (auto* text = dialog->findChild<QTextEdit*>()) {
                return text->toPlainText();
            }
        }
        return QString();
    };
    // A note that gives a sign is known by the colon in its text; the other labels have none.
    const auto signsShown = [this] {
        for (const NoteLabel& label : board(*form)->notes().labels) {
            if (label.text.find(':') != std::string::npos) {
                return true;
            }
        }
        return false;
    };
    const QWidget* statusLine = control<QWidget>(*form, "Label16");
    pressKey(Qt::Key_F2); // back to the main window
    step();               // the question before Step 2, open
    // The places that could give the answer away: the tool tip, the numbers window, the status
    // line's description for screen readers and the figure's own description.
    for (const QString& shown :
         {numbers(), numbersWindowText(), statusLine->accessibleDescription(),
          QString::fromStdString(board(*form)->figure().description)}) {
        QVERIFY2(!shown.contains("d1 =") && !shown.contains("sides"), qPrintable(shown));
    }
    QVERIFY(!board(*form)->notes().arrows.empty());
    QVERIFY(!signsShown());

    answer(0);
    // The cross product is -50 * 100 - 120 * 100 = -17000. Only the first inequality is answered,
    // so d3 has to stay hidden.
    QVERIFY(numbers().contains("d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100) = -17000"));
    QVERIFY(!numbers().contains("d3 ="));
    QVERIFY(!signsShown()); // the second inequality's, now drawn, wait
    QVERIFY(QString::fromStdString(board(*form)->figure().description)
                .contains("p3 and p4 lie on opposite sides"));
}

void TestPredictMode::steppingBackForgetsTheAnswers()
{
    clickButton(button(*form, buttons::construct));
    predict();
    step();
    step();
    answer(0);
    step();
    // Wrong, so that the score becomes 1 of 2. Stepping back then has to take away the question as
    // well as its result, which leaves 1 of 1.
    answer(2);
    QCOMPARE(window()->score(), QStringLiteral("1 of 2 right"));
    pressKey(Qt::Key_PageUp); // in the window, whose answer it takes back
    QCOMPARE(status(), QString(messages::step2));
    QCOMPARE(window()->score(), QStringLiteral("1 of 1 right"));
    // The next key goes to the active window, so the step has to wait until the main window has
    // the focus again.
    QTRY_VERIFY(form->isActiveWindow()); // the window gone, the focus back
    step();
    answer(0);
    QCOMPARE(window()->score(), QStringLiteral("2 of 2 right"));
    // Back to the start: no answer is left, so the score is empty rather than "0 of 0".
    pressKey(Qt::Key_Home);
    QCOMPARE(window()->score(), QString());
    QTRY_VERIFY(form->isActiveWindow());
    step();
    step();
    QTRY_VERIFY(window()->isActiveWindow());
    QCOMPARE(window()->question(), firstQuestion);
    clickButton(button(*form, buttons::construct)); // a new pair takes the question back
    QCOMPARE(window()->question(), QString());
}

void TestPredictMode::turnedOffWithAQuestionOpen()
{
    clickButton(button(*form, buttons::construct));
    predict();
    step();
    step();
    QTRY_VERIFY(window() != nullptr && window()->isActiveWindow());
    // Sent while the question window is active, so the key has to work from there too.
    pressKey(Qt::Key_F6);
    QVERIFY(!window()->isVisible());
    QTRY_VERIFY(form->isActiveWindow()); // the focus back where it was
    QVERIFY(numbers().contains("d1 ="));
    // The open question's stage was not performed by turning predicting off. This step performs
    // it, now without asking.
    step();
    QCOMPARE(status(), QString(messages::step2));
}

// Four commands, each tried with the question open and with the answer told, make eight rows.
void TestPredictMode::whatTheWindowShowsTakenBackTakesItAway_data()
{
    QTest::addColumn<bool>("answered"); // the window tells the answer rather than asking
    QTest::addColumn<QString>("command");
    for (const bool answered : {false, true}) {
        for (const char* command : {"stepBack", "restartExplanation", "previousPair", "clear"}) {
            QTest::newRow(qPrintable(QStringLiteral("%1, %2").arg(
                answered ? "the answer told" : "the question open", command)))
                << answered << QString::fromLatin1(command);
        }
    }
}

void TestPredictMode::whatTheWindowShowsTakenBackTakesItAway()
{
    QFETCH(bool, answered);
    QFETCH(QString, command);
    form->definePair(secondFails); // so that Previous pair has a pair to go back to
    constructPair(*form, typedDefaults);
    predict();
    step();
    step();
    // Both branches leave the question window showing, the first with an answer told and the
    // second with the question still open.
    if (answered) {
        answer(0);
        QVERIFY(window()->isVisible());
        QVERIFY(!window()->told().isEmpty());
    } else {
        QTRY_VERIFY(window() != nullptr && window()->isActiveWindow());
    }
    if (command == "clear") {
        clickButton(button(*form, buttons::clear));
    } else {
        // Triggered directly rather than by key, so it does not matter which window has the focus.
        action(*form, qPrintable(command))->trigger();
    }
    // The window must be gone as soon as the command returns; only the main window's activation is
    // waited for.
    QVERIFY(!window()->isVisible());
    QTRY_VERIFY(form->isActiveWindow());
}

void TestPredictMode::standsApartFromTheNumbersWindow()
{
    clickButton(button(*form, buttons::construct));
    pressKey(Qt::Key_F2);
    auto* numbersWindow = form->findChild<NumbersWindow*>();
    QVERIFY(numbersWindow != nullptr);
    QTRY_VERIFY(numbersWindow->isActiveWindow());
    // F2 gave the focus to the numbers window. The main window takes it back, so that F6 and Page
    // Down are pressed there.
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    predict();
    step();
    step();
    QTRY_VERIFY(window() != nullptr && window()->isActiveWindow());
    QVERIFY(numbersWindow->isVisible());
    // Frame geometry includes the title bar and borders, so the windows may not overlap even by
    // those, and the question must fit into the part of the screen that panels leave free.
    QVERIFY(!window()->frameGeometry().intersects(numbersWindow->frameGeometry()));
    QVERIFY(!window()->frameGeometry().intersects(form->frameGeometry()));
    QVERIFY(form->screen()->availableGeometry().contains(window()->frameGeometry()));
}

// The rectangles and the crossing have two answers: 3 is none of them.
void TestPredictMode::aKeyBeyondTheAnswersAnswersNothing()
{
    clickButton(button(*form, buttons::construct));
    predict();
    step();
    step();
    answer(0);
    step();
    answer(0);
    step();
    QTRY_VERIFY(window()->isActiveWindow());
    QCOMPARE(window()->question(), rectanglesQuestion);
    pressKey(Qt::Key_3);
    QCOMPARE(window()->question(), rectanglesQuestion); // still open
    QVERIFY(window()->isActiveWindow());
    QCOMPARE(window()->score(), QStringLiteral("2 of 2 right")); // nothing counted
    // Still the message from before the question: the key has performed no stage.
    QCOMPARE(status(), QString(messages::step3));
    // A valid key still works after the ignored one, and leads on to the other question with two
    // answers.
    answer(0);
    step();
    QTRY_VERIFY(window()->isActiveWindow());
    QCOMPARE(window()->question(), crossingQuestion);
    pressKey(Qt::Key_3);
    QCOMPARE(window()->question(), crossingQuestion);
    QCOMPARE(window()->score(), QStringLiteral("3 of 3 right"));
}

QTEST_MAIN(TestPredictMode)
#include "test_predict_mode.moc"
