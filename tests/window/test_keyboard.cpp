// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "spin_edit.h"
#include "tform1.h"
#include "tform2.h"

#include <QAccessible>
#include <QLineEdit>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

void press(Qt::Key key, Qt::KeyboardModifiers modifiers = {})
{
    QTest::keyClick(QApplication::focusWidget(), key, modifiers);
}

} // namespace

class TestKeyboard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void aButtonThatDisablesItselfKeepsTheFocusFromOtherCommands_data();
    void aButtonThatDisablesItselfKeepsTheFocusFromOtherCommands();
    void aButtonThatDisablesItselfBehindAnotherWindowKeepsTheFocus_data();
    void aButtonThatDisablesItselfBehindAnotherWindowKeepsTheFocus();
    void goingBackFromAConclusionGivesStepTheFocus_data();
    void goingBackFromAConclusionGivesStepTheFocus();
    void aPairToStartWithGivesStepTheFocus();
    void aClickerStepsWhereNoFieldHasTheFocus_data();
    void aClickerStepsWhereNoFieldHasTheFocus();
    void inAFieldTheClickersKeysEditIt();
    void theKeypadsReviewKeysLeaveTheExplanation_data();
    void theKeypadsReviewKeysLeaveTheExplanation();
    void f1OpensTheHelpWindowFromEitherWindow();
    void ctrlQEndsTheProgramFromEitherWindow_data();
    void ctrlQEndsTheProgramFromEitherWindow();

private:
    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> helpWindow;
};

void TestKeyboard::init()
{
    form = std::make_unique<TForm1>();
    helpWindow = std::make_unique<TForm2>();
    form->setHelpWindowSource([this]() -> QWidget& { return *helpWindow; });
    showAndActivate(*form);
}

void TestKeyboard::cleanup()
{
    helpWindow.reset();
    form.reset();
}

void TestKeyboard::aButtonThatDisablesItselfKeepsTheFocusFromOtherCommands_data()
{
    QTest::addColumn<QString>("scenario");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("tabGoesTo");

    // Tab order: Clear, Exit, Random, Step, the eight fields, Construct, Help.
    QTest::newRow("Clear, then Tab") << "clear" << true << buttons::exit;
    QTest::newRow("Clear, then Shift+Tab") << "clear" << false << buttons::help;
    QTest::newRow("Step at the crossing conclusion, then Tab") << "crossing" << true << "SpinEdit1";
    QTest::newRow("Step at the first inequality's conclusion, then Shift+Tab")
        << "parallel" << false << buttons::random;
    QTest::newRow("first board click with the focus on Random, then Tab")
        << "click from Random" << true << "SpinEdit1";
    QTest::newRow("first board click with the focus on Construct, then Tab")
        << "click from Construct" << true << buttons::help;
}

void TestKeyboard::aButtonThatDisablesItselfKeepsTheFocusFromOtherCommands()
{
    QFETCH(QString, scenario);
    QFETCH(bool, forward);
    QFETCH(QString, tabGoesTo);

    if (scenario == "clear") {
        constructPair(*form, pairs::typedDefaults);
        button(*form, buttons::clear)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Space);
        QVERIFY(!button(*form, buttons::clear)->isEnabled());
    } else if (scenario == "crossing" || scenario == "parallel") {
        const bool crossing = scenario == "crossing";
        constructPair(*form, crossing ? pairs::typedDefaults : pairs::parallel);
        button(*form, buttons::step)->setFocus(Qt::TabFocusReason);
        for (int stage = 0; stage < (crossing ? 5 : 2); ++stage) {
            press(Qt::Key_Space);
        }
        QVERIFY(!button(*form, buttons::step)->isEnabled());
    } else {
        const char* focused =
            scenario == "click from Random" ? buttons::random : buttons::construct;
        button(*form, focused)->setFocus(Qt::TabFocusReason);
        boardClickAt(*form, {40, 50});
        QVERIFY(!button(*form, focused)->isEnabled());
    }

    // The next Space or Enter presses nothing.
    std::vector<std::unique_ptr<QSignalSpy>> presses;
    for (QPushButton* each : form->findChildren<QPushButton*>()) {
        presses.push_back(std::make_unique<QSignalSpy>(each, &QPushButton::clicked));
    }
    const QString status = labelText(*form, "Label16");
    press(Qt::Key_Space);
    press(Qt::Key_Return);
    for (const auto& spy : presses) {
        QCOMPARE(spy->count(), 0);
    }
    QCOMPARE(labelText(*form, "Label16"), status);
    QVERIFY(field(*form, "SpinEdit1")->findChild<QLineEdit*>()->selectedText().isEmpty());

    press(forward ? Qt::Key_Tab : Qt::Key_Backtab);
    QCOMPARE(focusedControl(), tabGoesTo);
}

void TestKeyboard::aButtonThatDisablesItselfBehindAnotherWindowKeepsTheFocus_data()
{
    QTest::addColumn<bool>("byScreenReader");
    QTest::newRow("pressed by a click() from a script") << false;
    QTest::newRow("pressed by a screen reader through its action") << true;
}

// Step concludes while the help window is in front; when the main window comes back, the focus is
// still parked in it, not passed on to another command.
void TestKeyboard::aButtonThatDisablesItselfBehindAnotherWindowKeepsTheFocus()
{
    QFETCH(bool, byScreenReader);
    QPushButton* step = button(*form, buttons::step);
    constructPair(*form, pairs::parallel);
    step->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space); // Step1; the next press concludes
    press(Qt::Key_F1);
    QVERIFY(QTest::qWaitForWindowActive(helpWindow.get()));

    if (byScreenReader) {
        QAccessibleActionInterface* actions =
            QAccessible::queryAccessibleInterface(step)->actionInterface();
        actions->doAction(QAccessibleActionInterface::pressAction());
    } else {
        step->click();
    }
    // A screen reader's press shows the button going down and comes a moment later.
    QTRY_COMPARE(labelText(*form, "Label16"), messages::step2Fails);
    QVERIFY(!step->isEnabled());

    showAndActivate(*form);
    QCOMPARE(focusedControl(), QStringLiteral("TForm1"));
    QSignalSpy exits(button(*form, buttons::exit), &QPushButton::clicked);
    press(Qt::Key_Space);
    QCOMPARE(exits.count(), 0);
    press(Qt::Key_Tab);
    QCOMPARE(focusedControl(), QStringLiteral("SpinEdit1"));
}

void TestKeyboard::goingBackFromAConclusionGivesStepTheFocus_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<QString>("stepShows");
    QTest::newRow("Step back") << "stepBack"
                               << "Step2: The first inequality is not true. Segments are not "
                                  "crossing.";
    QTest::newRow("Restart the explanation")
        << "restartExplanation"
        << "Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true.";
}

// The focus parked at a conclusion goes back to Step, which the explanation now waits for: the
// next Space presses it.
void TestKeyboard::goingBackFromAConclusionGivesStepTheFocus()
{
    QFETCH(QString, command);
    QFETCH(QString, stepShows);
    constructPair(*form, pairs::parallel);
    button(*form, buttons::step)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    QCOMPARE(focusedControl(), QStringLiteral("TForm1"));

    action(*form, qPrintable(command))->trigger();
    QCOMPARE(focusedControl(), QString(buttons::step));
    press(Qt::Key_Space);
    QCOMPARE(labelText(*form, "Label16"), stepShows);
}

// A pair on the command line: the first Space explains it rather than wiping it with Clear.
void TestKeyboard::aPairToStartWithGivesStepTheFocus()
{
    form = std::make_unique<TForm1>();
    form->startWith(pairs::typedDefaults);
    showAndActivate(*form);
    QCOMPARE(focusedControl(), QString(buttons::step));
    press(Qt::Key_Space);
    QCOMPARE(labelText(*form, "Label16"),
             QStringLiteral("Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true."));
}

void TestKeyboard::aClickerStepsWhereNoFieldHasTheFocus_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<Qt::Key>("forward");
    QTest::addColumn<Qt::Key>("back");
    QTest::newRow("Page Down and Page Up on Step")
        << buttons::step << Qt::Key_PageDown << Qt::Key_PageUp;
    QTest::newRow("arrows on Step") << buttons::step << Qt::Key_Right << Qt::Key_Left;
    QTest::newRow("Page Down and Page Up on Clear")
        << buttons::clear << Qt::Key_PageDown << Qt::Key_PageUp;
    QTest::newRow("arrows on Random") << buttons::random << Qt::Key_Right << Qt::Key_Left;
}

// Through to the conclusion, which parks the focus in the window, and back; Home restarts.
void TestKeyboard::aClickerStepsWhereNoFieldHasTheFocus()
{
    QFETCH(QString, focused);
    QFETCH(Qt::Key, forward);
    QFETCH(Qt::Key, back);
    constructPair(*form, pairs::secondFails);
    control<QWidget>(*form, qPrintable(focused))->setFocus(Qt::TabFocusReason);
    press(forward);
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step1));
    press(forward);
    press(forward);
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step3Fails));
    QVERIFY(!button(*form, buttons::step)->isEnabled());
    QVERIFY(!action(*form, "step")->isEnabled());
    press(forward); // Step waits at the conclusion, the focus where it was
    QCOMPARE(focusedControl(), focused == buttons::step ? QStringLiteral("TForm1") : focused);
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step3Fails));

    press(back);
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step2));
    QCOMPARE(focusedControl(), focused); // Step's, parked at the conclusion, given back
    press(Qt::Key_Home);
    QCOMPARE(labelText(*form, "Label16"), QString());
    press(forward);
    QCOMPARE(labelText(*form, "Label16"), QString(messages::step1));
}

// The field's own keys: Page Up and Page Down step its number, the arrows move its cursor, Home
// goes to its start; the explanation stays where it was.
void TestKeyboard::inAFieldTheClickersKeysEditIt()
{
    clickButton(button(*form, buttons::construct));
    SpinEdit* x1 = field(*form, "SpinEdit1");
    x1->setFocus(Qt::TabFocusReason);
    const int before = x1->value();
    press(Qt::Key_PageUp);
    QCOMPARE(x1->value(), before + 10);
    press(Qt::Key_PageDown);
    press(Qt::Key_PageDown);
    QCOMPARE(x1->value(), before - 10);
    auto* text = x1->findChild<QLineEdit*>();
    text->setCursorPosition(1);
    press(Qt::Key_Right);
    QCOMPARE(text->cursorPosition(), 2);
    press(Qt::Key_Left);
    press(Qt::Key_Home);
    QCOMPARE(text->cursorPosition(), 0);
    QCOMPARE(labelText(*form, "Label16"), QString());
    QCOMPARE(focusedControl(), QStringLiteral("SpinEdit1"));
}

void TestKeyboard::theKeypadsReviewKeysLeaveTheExplanation_data()
{
    QTest::addColumn<bool>("predicting"); // the keys pressed in the predict window
    QTest::newRow("on Step") << false;
    QTest::newRow("in the predict window") << true;
}

// Orca's review keys (the keypad's with Num Lock off) are the clicker's keys on the keypad: they
// leave the explanation and the question where they are. The same keys of the main block still
// step, and a keypad digit still answers.
void TestKeyboard::theKeypadsReviewKeysLeaveTheExplanation()
{
    QFETCH(bool, predicting);
    constructPair(*form, pairs::typedDefaults);
    button(*form, buttons::step)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageDown);
    if (predicting) {
        press(Qt::Key_F6);
        press(Qt::Key_PageDown);
        QTRY_VERIFY(QApplication::activeWindow() != form.get());
    }
    for (const Qt::Key key : {Qt::Key_Home, Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Left,
                              Qt::Key_Right, Qt::Key_Up, Qt::Key_Down, Qt::Key_End}) {
        press(key, Qt::KeypadModifier);
        QCOMPARE(labelText(*form, "Label16"), QString(messages::step1));
    }
    if (predicting) {
        QVERIFY(QApplication::activeWindow() != form.get()); // the question still asked
        press(Qt::Key_1, Qt::KeypadModifier);
    } else {
        press(Qt::Key_PageDown);
    }
    QTRY_COMPARE(labelText(*form, "Label16"), QString(messages::step2));
}

void TestKeyboard::f1OpensTheHelpWindowFromEitherWindow()
{
    press(Qt::Key_F1);
    QVERIFY(helpWindow->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(helpWindow.get()));
    press(Qt::Key_F1); // already shown: nothing happens
    QVERIFY(helpWindow->isVisible());

    helpWindow->hide();
    showAndActivate(*form);
    field(*form, "SpinEdit3")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_F1); // a field does not keep F1 for itself
    QVERIFY(helpWindow->isVisible());
}

void TestKeyboard::ctrlQEndsTheProgramFromEitherWindow_data()
{
    QTest::addColumn<bool>("fromHelp");
    QTest::newRow("main window") << false;
    QTest::newRow("help window") << true;
}

void TestKeyboard::ctrlQEndsTheProgramFromEitherWindow()
{
    QFETCH(bool, fromHelp);
    if (fromHelp) {
        clickButton(button(*form, buttons::help));
        QVERIFY(QTest::qWaitForWindowActive(helpWindow.get()));
    }
    QTimer::singleShot(0, this, [] { press(Qt::Key_Q, Qt::ControlModifier); });
    const QObject fallback;
    QTimer::singleShot(2000, &fallback, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestKeyboard)
#include "test_keyboard.moc"
