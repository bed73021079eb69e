// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told beyond what the window shows, as the notifications it speaks
// wherever the focus is.

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "spin_edit.h"
#include "tform1.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QGuiApplication>
#include <QMenu>
#include <QTemporaryDir>
#include <QTest>
#include <functional>

namespace {

using Doing = std::function<void(TForm1&)>;

} // namespace

// A test table column must have a type that Qt's meta-type system knows, or addColumn and QFETCH
// will not compile. The macro specialises a template of the global namespace, so it stands outside
// the unnamed one.
Q_DECLARE_METATYPE(Doing)

class TestAnnouncements : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void eachDefinedPairIsSaid_data();
    void eachDefinedPairIsSaid();
    void commandsThatShowLittleSayWhatTheyDid_data();
    void commandsThatShowLittleSayWhatTheyDid();
    void theBoardIsAFigureToWalk();
    void aFieldAfterRandomSaysThatTheBoardShowsAnotherPair();
};

// Each row pairs one way to put a pair on the board with the sentence it must cause. The functions
// get the form as a parameter, since the table is filled before any of them runs.
void TestAnnouncements::eachDefinedPairIsSaid_data()
{
    QTest::addColumn<Doing>("define");
    QTest::addColumn<QString>("words");

    QTest::newRow("Construct") << Doing([](TForm1& form) {
        clickButton(button(form, buttons::construct));
    }) << "first segment from 100, 100 to 200, 200; second segment from 50, 220 to 150, 80";
    QTest::newRow("Random") << Doing([](TForm1& form) {
        // A fixed source makes Random predictable. Its eight numbers all differ, so two
        // coordinates swapped on the way to the sentence would show.
        form.setRandomPairSource([] {
            return SegmentPair{{11, 12}, {13, 14}, {15, 16}, {17, 18}};
        });
        clickButton(button(form, buttons::random));
    }) << "first segment from 11, 12 to 13, 14; second segment from 15, 16 to 17, 18";
    // The menu is counted from 0, so at(1) is its second entry. Its name, "Apart", leads the
    // sentence.
    QTest::newRow("an example, with its name")
        << Doing([](TForm1& form) { submenuEntries(form, "examples").at(1)->trigger(); })
        << "Apart: first segment from 40, 60 to 140, 40; second segment from 200, 200 to 320, 260";
    QTest::newRow("a paste") << Doing([](TForm1&) {
        // Eight numbers are read as x and y of p1, p2, p3 and p4 in turn: 60 200 is where the
        // first segment starts, 160 100 where it ends. The second starts at that same point.
        QGuiApplication::clipboard()->setText(QStringLiteral("60 200 160 100 160 100 300 180"));
        pressKey(Qt::CTRL | Qt::Key_V);
    }) << "first segment from 60, 200 to 160, 100; second segment from 160, 100 to 300, 180";
    QTest::newRow("the fourth click") << Doing([](TForm1& form) {
        // The order of the clicks decides the ends: the first two make the first segment, the last
        // two the second.
        for (const QPoint end :
             {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250), QPoint(300, 50)}) {
            boardClickAt(form, end);
        }
    }) << "first segment from 40, 50 to 300, 250; second segment from 40, 250 to 300, 50";
    QTest::newRow("the command line") << Doing([](TForm1& form) {
        form.startWith({{5, 6}, {7, 8}, {9, 10}, {11, 12}});
    }) << "first segment from 5, 6 to 7, 8; second segment from 9, 10 to 11, 12";
}

void TestAnnouncements::eachDefinedPairIsSaid()
{
    QFETCH(Doing, define);
    QFETCH(QString, words);
    define(*form);
    // Retried with the event loop running until the words match or the time is up, so an
    // announcement may arrive a little after the command.
    QTRY_COMPARE(said(*form), words);
}

void TestAnnouncements::commandsThatShowLittleSayWhatTheyDid_data()
{
    QTest::addColumn<Doing>("doing");
    QTest::addColumn<QString>("words");

    // Constructs the pair that the fields hold, then presses Step the given number of times; 0
    // leaves the explanation at its start. The rows below capture this by copy because they run
    // after this function has returned, when a reference to it would dangle.
    const auto steps = [](TForm1& form, int presses) {
        clickButton(button(form, buttons::construct));
        for (; presses > 0; --presses) {
            clickButton(button(form, buttons::step));
        }
    };
    QTest::newRow("Clear") << Doing([steps](TForm1& form) {
        steps(form, 0);
        clickButton(button(form, buttons::clear));
    })
                           << "Board cleared. Type a pair into the fields and press Construct, or "
                              "press Random, or click four points on the board.";
    // Two steps and one back leave Step 1's message showing, so it is spoken again, with its
    // formula in words instead of signs.
    QTest::newRow("Step back to a message")
        << Doing([steps](TForm1& form) {
               steps(form, 2);
               pressKey(Qt::Key_Backspace);
           })
        << "Stepped back to Step 1. Step1: Checking if the cross product of p3 minus p1 and p2 "
           "minus p1 times the cross product of p4 minus p1 and p2 minus p1 is at most zero.";
    // One step back from the first leaves no message to repeat, so the words name the step to
    // come.
    QTest::newRow("Step back to the start") << Doing([steps](TForm1& form) {
        steps(form, 1);
        pressKey(Qt::Key_Backspace);
    }) << "Stepped back: Step1 comes next.";
    QTest::newRow("Restart") << Doing([steps](TForm1& form) {
        steps(form, 3);
        action(form, "restartExplanation")->trigger();
    }) << "Explanation restarted: Step1 comes next.";
    QTest::newRow("names and vectors on")
        << Doing([](TForm1&) { pressKey(Qt::Key_F3); }) << "Names and vectors shown.";
    // F3 toggles, and the comparison sees the latest announcement: the second press must replace
    // "shown" with "hidden".
    QTest::newRow("names and vectors off") << Doing([](TForm1&) {
        pressKey(Qt::Key_F3);
        pressKey(Qt::Key_F3);
    }) << "Names and vectors hidden.";
    QTest::newRow("Save, with the file's name") << Doing([](TForm1& form) {
        // The folder is deleted when this function returns, and the source refers to it, so the
        // saving has to be finished within pressKey. The words give the file's name without its
        // folder.
        const QTemporaryDir folder;
        form.setSaveFileNameSource(
            [&folder] { return folder.filePath(QStringLiteral("figure.svg")); });
        pressKey(Qt::CTRL | Qt::Key_S);
    }) << "Saved to figure.svg.";
    // Five presses bring this pair to its conclusion. The key pressed after that must still get an
    // answer, although there is no further step to show.
    QTest::newRow("Step at a conclusion") << Doing([steps](TForm1& form) {
        steps(form, 5);
        pressKey(Qt::Key_PageDown);
    }) << "The explanation is complete: Home restarts it.";
    const auto twoPairLesson = [](TForm1& form, const QTemporaryDir& folder) {
        QFile lesson(folder.filePath(QStringLiteral("lesson.txt")));
        // A failing QVERIFY returns from this lambda alone; its caller goes on to press its keys,
        // but the row is already marked as failed.
        QVERIFY(lesson.open(QIODevice::WriteOnly));
        lesson.write("100 100 200 200 50 220 150 80\n10 10 20 20 30 10 40 20\n");
        // Closing writes out what is buffered, so the lesson is complete on disk before the form
        // opens it by name.
        lesson.close();
        form.startWithLesson(lesson.fileName());
    };
    // The lesson starts on its first pair: the first key press moves to the second, and the next
    // finds nothing after it.
    QTest::newRow("Next pair on a lesson's last") << Doing([twoPairLesson](TForm1& form) {
        const QTemporaryDir folder;
        twoPairLesson(form, folder);
        pressKey(Qt::CTRL | Qt::Key_PageDown);
        pressKey(Qt::CTRL | Qt::Key_PageDown);
    }) << "This is the last pair of the lesson.";
    QTest::newRow("Previous pair on a lesson's first") << Doing([twoPairLesson](TForm1& form) {
        const QTemporaryDir folder;
        twoPairLesson(form, folder);
        pressKey(Qt::CTRL | Qt::Key_PageUp);
    }) << "This is the first pair of the lesson.";
    const QString orientation = "Vantrel shows whether two segments cross and explains the test "
                                "step by step. Press Random, or type a pair and press Construct, "
                                "then press Step. Shift+F10 opens the menu with every command and "
                                "its key; Shift+F1 opens an introduction to the test.";
    QTest::newRow("start-up") << Doing([](TForm1&) {}) << orientation;
    // Nothing said since the start-up's orientation.
    QTest::newRow("Save where nothing can be written says no success") << Doing([](TForm1& form) {
        // The folder in this path does not exist, so the file cannot be opened. A wrong "Saved to
        // figure.png." would take the orientation's place.
        form.setSaveFileNameSource([] { return QStringLiteral("/nonexistent/figure.png"); });
        pressKey(Qt::CTRL | Qt::Key_S);
    }) << orientation;
}

void TestAnnouncements::commandsThatShowLittleSayWhatTheyDid()
{
    QFETCH(Doing, doing);
    QFETCH(QString, words);
    doing(*form);
    // Pending events are handled before a single comparison. Retrying would prove nothing in the
    // rows that expect the orientation: it has been said already, so the comparison would pass
    // before a wrong announcement could arrive.
    settle();
    QCOMPARE(said(*form), words);
}

// Its parts one by one, each where it lies on the screen, and the whole in words.
void TestAnnouncements::theBoardIsAFigureToWalk()
{
    Board* shown = board(*form);
    // Qt owns the interface, so it is not deleted here. The same one is asked throughout and must
    // follow the board as it changes.
    QAccessibleInterface* figure = QAccessible::queryAccessibleInterface(shown);
    QCOMPARE(figure->role(), QAccessible::Canvas);
    QCOMPARE(figure->childCount(), 0);

    clickButton(button(*form, buttons::construct));
    // Four ends come first and the two segments after them, so p3 is child 2 and the second
    // segment child 5.
    QCOMPARE(figure->childCount(), 6);
    QAccessibleInterface* p3 = figure->child(2);
    QCOMPARE(p3->text(QAccessible::Name),
             QStringLiteral("p3, second segment's first end, x 50, y 220"));
    // An end is a 7 by 7 square around its point: 50 - 3 = 47 and 220 - 3 = 217.
    QCOMPARE(p3->rect(), QRect(shown->mapToGlobal(QPoint(47, 217)), QSize(7, 7)));
    QCOMPARE(p3->parent(), figure);
    QCOMPARE(figure->indexOfChild(p3), 2);
    // The centre, 50, 220, is also a corner of the second segment's rectangle, so an end must be
    // found before the segment it belongs to.
    QCOMPARE(figure->childAt(p3->rect().center().x(), p3->rect().center().y()), p3);
    QCOMPARE(figure->child(5)->rect(),
             QRect(shown->mapToGlobal(QPoint(50, 80)), shown->mapToGlobal(QPoint(150, 220))));
    QCOMPARE(figure->text(QAccessible::Description),
             QStringLiteral("Two segments: the first from x 100, y 100 to x 200, y 200, the second "
                            "from x 50, y 220 to x 150, y 80."));

    for (int press = 0; press < 4; ++press) {
        clickButton(button(*form, buttons::step));
    }
    // The fourth step brings in the two bounding rectangles, added after the six parts so that the
    // earlier indexes stay as they were.
    QCOMPARE(figure->childCount(), 8);
    QCOMPARE(figure->child(6)->text(QAccessible::Name),
             QStringLiteral("first segment's bounding rectangle, x 100 to 200, y 100 to 200"));
    QCOMPARE(figure->child(6)->rect(),
             QRect(shown->mapToGlobal(QPoint(100, 100)), shown->mapToGlobal(QPoint(200, 200))));
    QVERIFY(figure->text(QAccessible::Description).endsWith("The bounding rectangles overlap."));

    clickButton(button(*form, buttons::clear));
    QCOMPARE(figure->childCount(), 0);
    // A screen reader may still hold a part that Clear removed. The object must therefore outlive
    // the part and answer that it is no longer valid.
    QVERIFY(!p3->isValid());
}

// Once for each pair that the fields do not hold, as a field takes the focus; not for a pair they
// hold.
void TestAnnouncements::aFieldAfterRandomSaysThatTheBoardShowsAnotherPair()
{
    const QString apart = "The fields do not show the pair on the board: Construct would draw "
                          "theirs instead.";
    clickButton(button(*form, buttons::construct));
    field(*form, "SpinEdit1")->setFocus(Qt::TabFocusReason);
    settle();
    QVERIFY(said(*form) != apart); // the fields' own pair
    form->setRandomPairSource([] { return pairs::parallel; });
    // Random changes the board but leaves the fields with the pair constructed before, so the two
    // now differ.
    clickButton(button(*form, buttons::random));
    field(*form, "SpinEdit2")->setFocus(Qt::TabFocusReason);
    settle();
    QCOMPARE(said(*form), apart);
    // F3 puts another announcement last. Had the next field repeated the warning, the warning
    // would be last instead.
    pressKey(Qt::Key_F3);
    field(*form, "SpinEdit3")->setFocus(Qt::TabFocusReason);
    settle();
    QCOMPARE(said(*form), QString("Names and vectors shown.")); // said once for the pair
}

QTEST_MAIN(TestAnnouncements)
#include "test_announcements.moc"
