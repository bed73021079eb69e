// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QMenu>
#include <QTest>
#include <functional>

namespace {

using Steps = std::function<void(TForm1&)>;

// Presses the button in the window, while the rows below trigger going back and changing pairs
// through the form's actions.
void step(TForm1& form)
{
    clickButton(button(form, buttons::step));
}

} // namespace

// Needed for a table column of functions, and placed outside the unnamed namespace because the
// macro specialises a global template.
Q_DECLARE_METATYPE(Steps)

// Which of the window's commands and controls are offered after what a user did: each follows the
// window's state, however the state was reached.
class TestCommands : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void offeredJustWhenTheyMayBeGiven_data();
    void offeredJustWhenTheyMayBeGiven();
};

void TestCommands::offeredJustWhenTheyMayBeGiven_data()
{
    QTest::addColumn<Steps>("done");
    QTest::addColumn<QStringList>("offered");

    // Enabled in every row, even halfway through entering points. A new command without conditions
    // belongs here, or all rows fail.
    const QStringList always{
        "namesAndVectors", "numbersWindow", "presentation", "moveEnds",   "predict",
        "doEachStep",      "challenges",    "copyFigure",   "saveFigure", "saveTactileFigure",
        "showResults",     "introduction",  "help",         "exit",       "openMenu"};
    // Other ways to bring in a pair. They are withdrawn while points are being entered, so that
    // row builds on the list above instead.
    const QStringList defining = always + QStringList{"examples", "openLesson", "pastePair"};
    // Each pair defined joins the lesson that Save the lesson writes, and can be taken back; a pair
    // shown has stages to save.
    const QStringList defined = defining + QStringList{"saveLesson", "saveAllStages", "undoPair"};
    // What a step taken adds: something to go back to.
    const QStringList goingBack = defined + QStringList{"stepBack", "restartExplanation"};

    QTest::newRow("start") << Steps([](TForm1&) {})
                           << defining + QStringList{"Image1", buttons::random, buttons::construct};
    // After one click the board alone takes the rest of the pair: Random and Construct are
    // withdrawn along with the menu's ways to define one.
    QTest::newRow("point entry begun") << Steps([](TForm1& form) {
        boardClickAt(form, {40, 50});
    }) << always + QStringList{"Image1"};
    // The board stays enabled after a pair entered by clicks, unlike after one put in through the
    // fields, as the next row shows. The button and the action named "step" are listed separately
    // because both are checked.
    QTest::newRow("point entry complete") << Steps([](TForm1& form) {
        for (const QPoint p :
             {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250), QPoint(300, 50)}) {
            boardClickAt(form, p);
        }
    }) << defined + QStringList{"Image1",       buttons::random, buttons::construct,
                                buttons::clear, buttons::step,   "step"};
    QTest::newRow("a pair defined")
        << Steps([](TForm1& form) { constructPair(form, pairs::typedDefaults); })
        << defined + QStringList{buttons::random, buttons::construct, buttons::clear, buttons::step,
                                 "step"};
    QTest::newRow("one step") << Steps([](TForm1& form) {
        constructPair(form, pairs::typedDefaults);
        step(form);
    })
                              << goingBack + QStringList{buttons::random, buttons::construct,
                                                         buttons::clear, buttons::step, "step"};
    // The parallel pair reaches its conclusion in two steps. Both the button and the action for
    // Step then go, while the ways back stay.
    QTest::newRow("a conclusion") << Steps([](TForm1& form) {
        constructPair(form, pairs::parallel);
        step(form);
        step(form);
    }) << goingBack + QStringList{buttons::random, buttons::construct, buttons::clear};
    // Two steps back undo the two taken, so the offer equals that of a pair just defined, without
    // Restart.
    QTest::newRow("stepped back to the start")
        << Steps([](TForm1& form) {
               constructPair(form, pairs::parallel);
               step(form);
               step(form);
               action(form, "stepBack")->trigger();
               action(form, "stepBack")->trigger();
           })
        << defined + QStringList{buttons::random, buttons::construct, buttons::clear, buttons::step,
                                 "step"};
    // The first pair is two steps in when the second replaces it. Restart is offered but Step back
    // is not, and the earlier pair can be returned to.
    QTest::newRow("a pair put in at a stage it does not reach")
        << Steps([](TForm1& form) {
               constructPair(form, pairs::typedDefaults);
               step(form);
               step(form);
               constructPair(form, pairs::parallel);
           })
        << defined + QStringList{
                         "restartExplanation", "previousPair", buttons::random, buttons::construct,
                         buttons::clear,       buttons::step,  "step"};
    // Going back moves within the lesson without removing the later pair: Next pair is offered
    // and, at the first, Previous pair is not.
    QTest::newRow("back to the first of two pairs") << Steps([](TForm1& form) {
        constructPair(form, pairs::typedDefaults);
        constructPair(form, pairs::parallel);
        action(form, "previousPair")->trigger();
    }) << defined + QStringList{"nextPair",     buttons::random, buttons::construct,
                                buttons::clear, buttons::step,   "step"};
    // A challenge is checked on the pair shown, once one is chosen.
    QTest::newRow("a challenge chosen, no pair")
        << Steps([](TForm1& form) { submenuEntries(form, "challenges").front()->trigger(); })
        << defining + QStringList{"Image1", buttons::random, buttons::construct};
    // The same choice as in the row above, but with a pair to check, which is what brings in
    // checkChallenge.
    QTest::newRow("a challenge chosen, a pair shown") << Steps([](TForm1& form) {
        constructPair(form, pairs::typedDefaults);
        submenuEntries(form, "challenges").front()->trigger();
    }) << defined + QStringList{"checkChallenge", buttons::random, buttons::construct,
                                buttons::clear,   buttons::step,   "step"};
    // Clear empties the board but not the lesson, so saving the lesson and undoing remain. Saving
    // all stages goes, as no pair is shown, and the board takes clicks again.
    QTest::newRow("a step, then Clear")
        << Steps([](TForm1& form) {
               constructPair(form, pairs::typedDefaults);
               step(form);
               clickButton(button(form, buttons::clear));
           })
        << defining +
               QStringList{"saveLesson", "undoPair", "Image1", buttons::random, buttons::construct};
}

void TestCommands::offeredJustWhenTheyMayBeGiven()
{
    QFETCH(Steps, done);
    QFETCH(QStringList, offered);
    done(*form);

    // Gathers everything that is enabled instead of asking for the expected names, so a command
    // offered wrongly fails the row as well as one that is missing. An enabled action without a
    // name would add an empty string and fail too.
    QStringList seen;
    for (const QAction* command : form->actions()) {
        if (command->isEnabled()) {
            seen << command->objectName();
        }
    }
    // The controls are widgets and not among the form's actions, so they are asked one by one. A
    // control added to the window is checked once its name is in this list.
    for (const char* name :
         {"Image1", buttons::random, buttons::construct, buttons::clear, buttons::step}) {
        if (control<QWidget>(*form, name)->isEnabled()) {
            seen << QString::fromLatin1(name);
        }
    }
    // The order of the actions and of the rows' lists does not matter, but repeats do: sorting
    // keeps them, so a name listed twice in a row fails.
    seen.sort();
    offered.sort();
    QCOMPARE(seen, offered);
}

QTEST_MAIN(TestCommands)
#include "test_commands.moc"
