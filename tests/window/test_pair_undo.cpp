// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "spin_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

using namespace pairs;

namespace {

using Change = std::function<void(TForm1&)>;

// What the window shows of the pair and its explanation.
struct Shown
{
    QImage board;
    QString status;
    int stage;
    SegmentPair fields;
};

SegmentPair pairInFields(const TForm1& form)
{
    const auto at = [&form](const char* name) { return field(form, name)->value(); };
    return {{at("SpinEdit1"), at("SpinEdit5")},
            {at("SpinEdit2"), at("SpinEdit6")},
            {at("SpinEdit3"), at("SpinEdit7")},
            {at("SpinEdit4"), at("SpinEdit8")}};
}

Shown shownOn(TForm1& form)
{
    return {board(form)->shownPicture(), labelText(form, "Label16"), form.state().StepState,
            pairInFields(form)};
}

// A lesson of the typed defaults, then the pair side by side, opened in the window.
void openTwoPairLesson(TForm1& form, const QTemporaryDir& folder)
{
    QFile lesson(folder.filePath("lesson.txt"));
    lesson.open(QIODevice::WriteOnly);
    lesson.write("100 100 200 200 50 220 150 80 Crossing\n10 10 20 20 30 10 40 20 Side by side\n");
    lesson.close();
    form.startWithLesson(lesson.fileName());
}

void undo()
{
    pressKey(Qt::CTRL | Qt::Key_Z);
}

void redo()
{
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
}

} // namespace

Q_DECLARE_METATYPE(Change)

class TestPairUndo : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void eachWayOfDefiningIsTakenBackAndRedone_data();
    void eachWayOfDefiningIsTakenBackAndRedone();
    void aDragIsOneStepAndArrowsOnOneEndAnother();
    void fourClicksGoBackToTheClearedBoard();
    void stepBackStaysTheExplanations();
    void offeredJustWhenThereIsSomethingToTakeBack();

private:
    // The fields show the pair shown again, even where they had kept other numbers (Random).
    void compareShown(const Shown& expected) const
    {
        const Shown now = shownOn(*form);
        QCOMPARE(now.status, expected.status);
        QCOMPARE(now.stage, expected.stage);
        QCOMPARE(now.fields, form->state().pair);
        QVERIFY(now.board == expected.board);
    }
};

// Each change made after the typed defaults' Step 1 and Step 2: undo shows them at Step 3 again,
// the board, the status line and the fields as they were; redo shows the change again.
void TestPairUndo::eachWayOfDefiningIsTakenBackAndRedone_data()
{
    QTest::addColumn<bool>("inALesson");
    QTest::addColumn<Change>("change");
    QTest::newRow("Construct") << false
                               << Change([](TForm1& form) { constructPair(form, parallel); });
    QTest::newRow("Random") << false << Change([](TForm1& form) {
        form.setRandomPairSource([] { return secondFails; });
        clickButton(button(form, buttons::random));
    });
    QTest::newRow("Clear") << false << Change([](TForm1& form) {
        clickButton(button(form, buttons::clear));
    });
    QTest::newRow("an example") << false << Change([](TForm1& form) {
        submenuEntries(form, "examples").at(3)->trigger();
    });
    QTest::newRow("a paste") << false << Change([](TForm1& form) {
        QGuiApplication::clipboard()->setText("10 10 20 20 30 30 40 40");
        action(form, "pastePair")->trigger();
    });
    QTest::newRow("a move of an end") << false << Change([](TForm1& form) {
        pressKey(Qt::Key_F4);
        boardDrag(form, {50, 220}, {80, 190});
    });
    QTest::newRow("a lesson's next pair")
        << true << Change([](TForm1& form) { action(form, "nextPair")->trigger(); });
    QTest::newRow("a lesson's previous pair") << true << Change([](TForm1& form) {
        action(form, "nextPair")->trigger();
        action(form, "previousPair")->trigger();
        undo(); // back to the second pair, from which the previous one is the change
        action(form, "previousPair")->trigger();
    });
}

void TestPairUndo::eachWayOfDefiningIsTakenBackAndRedone()
{
    QFETCH(bool, inALesson);
    QFETCH(Change, change);
    const QTemporaryDir folder;
    if (inALesson) {
        openTwoPairLesson(*form, folder);
    } else {
        constructPair(*form, typedDefaults);
    }
    clickButton(button(*form, buttons::step));
    clickButton(button(*form, buttons::step));
    form->setFocus();
    const Shown before = shownOn(*form);
    change(*form);
    settle();
    const Shown after = shownOn(*form);
    QVERIFY(!(after.board == before.board) || after.status != before.status);
    form->setFocus();
    undo();
    compareShown(before);
    settle();
    QVERIFY2(said(*form).startsWith("Undone: ") &&
                 said(*form).contains("first segment from 100, 100 to 200, 200"),
             qPrintable(said(*form)));
    redo();
    compareShown(after);
    settle();
    QVERIFY2(said(*form).startsWith("Redone: "), qPrintable(said(*form)));
}

void TestPairUndo::aDragIsOneStepAndArrowsOnOneEndAnother()
{
    constructPair(*form, typedDefaults); // p3 at (50, 220)
    pressKey(Qt::Key_F4);
    boardDrag(*form, {50, 220}, {80, 190});
    QCOMPARE(form->state().pair.p3, (Point{80, 190}));
    board(*form)->setFocus();
    pressKey(Qt::Key_3);
    for (int press = 0; press < 5; ++press) {
        pressKey(Qt::Key_Right);
    }
    QCOMPARE(form->state().pair.p3, (Point{85, 190}));
    pressKey(Qt::Key_4);
    pressKey(Qt::Key_Down); // p4 from (150, 80)
    QCOMPARE(form->state().pair.p4, (Point{150, 81}));
    undo();
    QCOMPARE(form->state().pair.p4, (Point{150, 80}));
    QCOMPARE(form->state().pair.p3, (Point{85, 190}));
    undo();
    QCOMPARE(form->state().pair.p3, (Point{80, 190})); // the five presses at once
    undo();
    QCOMPARE(form->state().pair, typedDefaults); // the whole drag at once
    QCOMPARE(field(*form, "SpinEdit3")->value(), 50);
    redo();
    redo();
    QCOMPARE(form->state().pair.p3, (Point{85, 190}));
}

void TestPairUndo::fourClicksGoBackToTheClearedBoard()
{
    constructPair(*form, typedDefaults);
    clickButton(button(*form, buttons::clear));
    const QImage cleared = board(*form)->shownPicture();
    for (const QPoint p : {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250), QPoint(300, 50)}) {
        boardClickAt(*form, p);
    }
    const SegmentPair clicked = form->state().pair;
    form->setFocus();
    undo();
    QVERIFY(board(*form)->shownPicture() == cleared);
    QVERIFY(!form->state().BoardLocked); // ready for four clicks again
    settle();
    QCOMPARE(said(*form), QString("Undone: the board cleared for four clicks."));
    undo();
    QCOMPARE(form->state().pair, typedDefaults);
    redo();
    redo();
    QCOMPARE(form->state().pair, clicked);
}

// Step back takes back a stage, not a pair; undo takes back the pair, whatever the stage.
void TestPairUndo::stepBackStaysTheExplanations()
{
    QCOMPARE(action(*form, "undoPair")->text(), QString("Undo the pair"));
    QCOMPARE(action(*form, "stepBack")->text(), QString("Step back"));
    constructPair(*form, typedDefaults);
    constructPair(*form, parallel);
    clickButton(button(*form, buttons::step));
    form->setFocus();
    pressKey(Qt::Key_Backspace);
    QCOMPARE(form->state().pair, parallel);
    QCOMPARE(form->state().StepState, 1);
    undo();
    QCOMPARE(form->state().pair, typedDefaults);
    redo();
    QCOMPARE(form->state().pair, parallel);
    QCOMPARE(form->state().StepState, 1); // as it stood, stepped back
}

void TestPairUndo::offeredJustWhenThereIsSomethingToTakeBack()
{
    QAction* undoing = action(*form, "undoPair");
    QAction* redoing = action(*form, "redoPair");
    QVERIFY(!undoing->isEnabled());
    QVERIFY(!redoing->isEnabled());
    constructPair(*form, typedDefaults);
    QVERIFY(undoing->isEnabled());
    form->setFocus();
    undo();
    QVERIFY(!undoing->isEnabled()); // back to the board at start-up
    QVERIFY(redoing->isEnabled());
    boardClickAt(*form, {40, 50}); // point entry begun: a pair is being defined
    QVERIFY(!redoing->isEnabled());
}

QTEST_MAIN(TestPairUndo)
#include "test_pair_undo.moc"
