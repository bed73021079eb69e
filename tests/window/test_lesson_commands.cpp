// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "numbers_window.h"
#include "presentation_window.h"
#include "question_window.h"
#include "spin_edit.h"
#include "start_up.h"

#include <QAbstractButton>
#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <QTextEdit>

namespace {

// Three cases, with a title, a comment and a pair without a name.
const QByteArray threeCases = "Title: Three cases\n"
                              "# typed by the teacher\n"
                              "100 100 200 200 50 220 150 80 Crossing\n"
                              "10 10 20 20 30 10 40 20 Side by side\n"
                              "10 10 20 20 30 30 40 40\n";
// Must equal the second line of threeCases, 10 10 20 20 30 10 40 20, because the tests compare it
// with the form's state after a step to that line.
const SegmentPair sideBySide = pairs::parallel;

// A file that does not open gives a text of its own rather than an empty array, so a failed
// comparison shows why. The file is opened without QIODevice::Text, so CRLF line ends reach the
// comparison unchanged.
QByteArray contentsOf(const QString& path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("(unreadable)");
}

} // namespace

// Lessons from the teacher's files: each pair defined as an example is, its place in the lesson
// in the numbers window's title and said to a screen reader, the next and the previous pair from
// the keys a clicker can send, and the lesson written back with the pairs the class added.
class TestLessonCommands : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void opensALessonAtItsFirstPair();
    // Qt Test finds the rows for a test in the slot of the same name with _data added and runs the
    // test once a row, so the two names must change together.
    void opensInTheRoomTheLessonSets_data();
    void opensInTheRoomTheLessonSets();
    void walksToTheNextAndThePreviousPair();
    void writesBackWhatItOpened();
    void addsAPairOfTheClassAfterTheOneShown();
    void opensTheGoodLinesAndTellsTheBadOnes();
    void countsThePairsOpenNotTheLinesRefused();
    void tellsWhyAFileIsNoLesson_data();
    void tellsWhyAFileIsNoLesson();
    void offersSeveralPastedPairsAsALesson();
    void savesThePairsOfTheSessionWithoutALesson();
    void aSaveCancelledOrFailedSaysNothingSaved();
    void startsWithALessonFromTheCommandLine();
    void asksBeforeAnotherLessonReplacesAddedPairs_data();
    void asksBeforeAnotherLessonReplacesAddedPairs();

private:
    // Writes the contents into the shared folder and returns the full path. A second call with the
    // same name replaces the first file, so two lessons needed side by side take different names.
    QString lessonFile(const QByteArray& contents, const char* name = "lesson.txt");
    void openLesson(const QString& path);
    QString numbersWindowTitle();
    QString statusDescription() const;
    QString messageText() const;

    // Lives as long as the test object, so files written by one test are still there in the next.
    // No test may write missing.txt, which tellsWhyAFileIsNoLesson needs absent.
    QTemporaryDir folder;
};

// The modes named on and the others off, the challenge chosen, the title above the pair in the
// presentation view; a bad setting is told as a bad line is. F3 and F6 are on before each lesson.
void TestLessonCommands::opensInTheRoomTheLessonSets_data()
{
    QTest::addColumn<QByteArray>("settings");
    // The actions that must be checked once the lesson is open; the test requires the rest of its
    // five modes to be off.
    QTest::addColumn<QStringList>("on");
    QTest::addColumn<QString>("challenge"); // in the challenge window; empty: none chosen
    QTest::addColumn<QString>("problem");
    // Without a Modes line the two modes switched on by F3 and F6 stay as they were.
    QTest::newRow("no settings") << QByteArray() << QStringList{"namesAndVectors", "predict"} << ""
                                 << "";
    QTest::newRow("names") << QByteArray("Modes: names\n") << QStringList{"namesAndVectors"} << ""
                           << "";
    QTest::newRow("numbers") << QByteArray("Modes: numbers\n") << QStringList{"numbersWindow"} << ""
                             << "";
    QTest::newRow("do") << QByteArray("Modes: do\n") << QStringList{"doEachStep"} << ""
                        << "";
    QTest::newRow("presentation") << QByteArray("Modes: presentation, predict\n")
                                  << QStringList{"presentation", "predict"} << ""
                                  << "";
    // An empty Modes line differs from none at all: it switches off what the keys had switched on.
    QTest::newRow("all off") << QByteArray("Modes:\n") << QStringList{} << ""
                             << "";
    // A challenge alone leaves the modes untouched, so both from the keys are still on.
    QTest::newRow("a challenge") << QByteArray("Challenge: t\n")
                                 << QStringList{"namesAndVectors", "predict"}
                                 << "A T: one end on the other segment"
                                 << "";
    QTest::newRow("a mode that is none")
        << QByteArray("Modes: colour\n") << QStringList{"namesAndVectors", "predict"} << ""
        << "Line 2: \"colour\" is not a mode; the modes are names, numbers, predict, do and "
           "presentation.";
}

void TestLessonCommands::opensInTheRoomTheLessonSets()
{
    QFETCH(QByteArray, settings);
    QFETCH(QStringList, on);
    QFETCH(QString, challenge);
    QFETCH(QString, problem);
    // With two modes on beforehand, a row can show both effects: a Modes line turns off what it
    // does not name, and a lesson without one changes nothing.
    pressKey(Qt::Key_F3);
    pressKey(Qt::Key_F6);
    openLesson(lessonFile("Title: The T\n" + settings +
                          "100 100 200 100 150 100 150 200 A T\n"
                          "60 200 160 100 160 100 300 180 Touching\n"));
    // A row without a problem expects an empty string, which messageText() gives when the form has
    // no message box. Otherwise the heading counts both pairs, since a bad setting costs no pair.
    QCOMPARE(messageText(), problem.isEmpty()
                                ? QString()
                                : "Of " + folder.filePath("lesson.txt") +
                                      ", 2 pairs are open; these lines give none:\n" + problem);
    for (const char* mode :
         {"namesAndVectors", "numbersWindow", "predict", "doEachStep", "presentation"}) {
        QVERIFY2(action(*form, mode)->isChecked() == on.contains(mode), mode);
    }
    // A challenge window that exists but is hidden counts the same as none, so both give an empty
    // question.
    const auto* chosen = form->findChild<QuestionWindow*>("challengeWindow");
    QCOMPARE(chosen != nullptr && chosen->isVisible() ? chosen->question() : QString(), challenge);
    if (const auto* view = form->findChild<PresentationWindow*>(); view && view->isVisible()) {
        // Labels nested deeper in the view are left out, and the list follows the order in which
        // the children were added, so the title must be the first label directly under the view.
        const QList<QLabel*> labels =
            view->findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly);
        QCOMPARE(labels.front()->text(), QString("The T, 1 of 2: A T")); // above the board
        // The action was found checked in the loop above, so triggering it again leaves the mode
        // before the row ends.
        action(*form, "presentation")->trigger();
    }
}

// The QFile closes when the function returns, so the contents are written out before the caller
// hands the path to the form.
QString TestLessonCommands::lessonFile(const QByteArray& contents, const char* name)
{
    QString path = folder.filePath(QString::fromLatin1(name));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size()) {
        // A failed QVERIFY in a helper would return from the helper alone and let the test go on
        // without its file; qFatal ends the run instead.
        qFatal("cannot write %s", qPrintable(path));
    }
    return path;
}

// Gives the form a function that returns the path where a user would pick a file, then presses the
// Open shortcut. The path is captured by value because the function stays with the form after this
// call, until another is set.
void TestLessonCommands::openLesson(const QString& path)
{
    form->setOpenFileNameSource([path] { return path; });
    pressKey(Qt::CTRL | Qt::Key_O);
}

// Triggers the action only while no numbers window exists, so a repeated call reads the title
// without toggling the window. The first call has a side effect: the new window takes the focus,
// and keys pressed afterwards go there.
QString TestLessonCommands::numbersWindowTitle()
{
    if (form->findChild<NumbersWindow*>() == nullptr) {
        action(*form, "numbersWindow")->trigger();
    }
    return form->findChild<NumbersWindow*>()->windowTitle();
}

// The place in the lesson is in the label's accessible description, not its text, which stays
// empty when a lesson opens.
QString TestLessonCommands::statusDescription() const
{
    return control<QLabel>(*form, "Label16")->accessibleDescription();
}

// An empty result means that there is no message box, so a comparison with QString() checks that
// nothing was reported.
QString TestLessonCommands::messageText() const
{
    const auto* message = form->findChild<QMessageBox*>();
    return message != nullptr ? message->text() : QString();
}

void TestLessonCommands::opensALessonAtItsFirstPair()
{
    clickButton(button(*form, buttons::step)); // an explanation begun on the typed pair
    openLesson(lessonFile(threeCases));

    // The lesson's first line holds the same eight numbers as pairs::typedDefaults, so this
    // comparison says little by itself; the title, the description and the announcement below show
    // that the lesson is open.
    QCOMPARE(form->state().pair, pairs::typedDefaults);
    QCOMPARE(form->state().StepState, 1);
    QCOMPARE(labelText(*form, "Label16"), QString());
    QCOMPARE(numbersWindowTitle(),
             QStringLiteral("Numbers of the test \u2013 Three cases, 1 of 3: Crossing"));
    QVERIFY2(statusDescription().startsWith("1 of 3: Crossing"), qPrintable(statusDescription()));
    settle();
    // The first announcement carries the lesson's title before the place; after a walk to another
    // pair it begins with the place.
    QCOMPARE(said(*form),
             QStringLiteral("Lesson: Three cases. 1 of 3: Crossing: first segment from 100, 100 to "
                            "200, 200; second segment from 50, 220 to 150, 80"));
    QVERIFY(action(*form, "nextPair")->isEnabled());
    QVERIFY(!action(*form, "previousPair")->isEnabled());
    QCOMPARE(messageText(), QString());

    // The place goes with the first step, and the title keeps it.
    clickButton(button(*form, buttons::step));
    QVERIFY(!statusDescription().contains("1 of 3"));
    QCOMPARE(numbersWindowTitle(),
             QStringLiteral("Numbers of the test \u2013 Three cases, 1 of 3: Crossing"));
}

void TestLessonCommands::walksToTheNextAndThePreviousPair()
{
    openLesson(lessonFile(threeCases));
    // A step is taken first so that StepState 1 after the walk shows the explanation starting
    // afresh.
    clickButton(button(*form, buttons::step));
    button(*form, buttons::construct)
        ->setFocus(Qt::TabFocusReason); // the keys work on a button too

    pressKey(Qt::CTRL | Qt::Key_PageDown);
    QCOMPARE(form->state().pair, sideBySide);
    QCOMPARE(form->state().StepState, 1);
    // In 10 10 20 20 30 10 40 20 the number 30 occurs only as x3, and the dot looked for next is
    // the fourth point, (40, 20).
    QCOMPARE(field(*form, "SpinEdit3")->value(), 30);
    QVERIFY(hasDotAt(boardPixels(*form), {40, 20}));
    QCOMPARE(numbersWindowTitle(),
             QStringLiteral("Numbers of the test \u2013 Three cases, 2 of 3: Side by side"));
    settle();
    QVERIFY(said(*form).startsWith("2 of 3: Side by side: first segment from 10, 10"));

    // The numbers window, opened above, has the focus: its text keeps Page Down, not Ctrl+Page
    // Down.
    QVERIFY(qobject_cast<QTextEdit*>(QApplication::focusWidget()) != nullptr);
    pressKey(Qt::CTRL | Qt::Key_PageDown);
    QCOMPARE(form->state().pair, pairs::collinearApart);
    // The third line has no name, so the title ends after the place, without a colon.
    QCOMPARE(numbersWindowTitle(),
             QStringLiteral("Numbers of the test \u2013 Three cases, 3 of 3"));
    QVERIFY(!action(*form, "nextPair")->isEnabled());
    pressKey(Qt::CTRL | Qt::Key_PageDown); // at the end: nothing
    QCOMPARE(form->state().pair, pairs::collinearApart);

    // Gives the focus back to the main window, as the numbers window still holds it.
    showAndActivate(*form);
    field(*form, "SpinEdit1")->setFocus(Qt::TabFocusReason); // and in a field
    // Two presses lead from 3 of 3 to 1 of 3.
    pressKey(Qt::CTRL | Qt::Key_PageUp);
    pressKey(Qt::CTRL | Qt::Key_PageUp);
    QCOMPARE(form->state().pair, pairs::typedDefaults);
    QCOMPARE(field(*form, "SpinEdit1")->value(), 100);
    QVERIFY(!action(*form, "previousPair")->isEnabled());

    // During point entry a pair waits, as an example does.
    clickButton(button(*form, buttons::clear));
    // One of four points is set, so the entry is unfinished and nextPair is off, although the
    // lesson stands at its first pair with two more to come.
    boardClickAt(*form, {30, 30});
    QVERIFY(!action(*form, "nextPair")->isEnabled());
}

void TestLessonCommands::writesBackWhatItOpened()
{
    // Gathers what a rewrite could tidy away: a byte order mark, CRLF, a trailing space, an empty
    // line, brackets, semicolons, a line that gives no pair and a missing last line end. A hex
    // escape runs on through hex digits; the T of Title ends the last one, where a letter from A
    // to F would be taken into it.
    const QByteArray untidy = "\xEF\xBB\xBFTitle: CRLF \r\n\r\n# a, b\r\n"
                              "(100, 100) (200, 200) (50, 220) (150, 80)   Crossing\r\n"
                              "10;10;20;20;30;10;40;20\r\n1 2 3";
    openLesson(lessonFile(untidy));
    pressKey(Qt::CTRL | Qt::Key_PageDown);
    pressKey(Qt::CTRL | Qt::Key_PageUp);
    clickButton(button(*form, buttons::construct)); // the same pair again adds nothing
    QString saved = folder.filePath("saved.txt");
    form->setSaveFileNameSource([saved] { return saved; });
    action(*form, "saveLesson")->trigger();
    QCOMPARE(contentsOf(saved), untidy);
    settle();
    // The announcement gives the file's name without its folder.
    QCOMPARE(said(*form), QStringLiteral("Saved to saved.txt."));
}

void TestLessonCommands::addsAPairOfTheClassAfterTheOneShown()
{
    QString path = lessonFile(threeCases);
    openLesson(path);
    // The lesson stands at 1 of 3, so the new pair goes in behind Crossing and becomes 2 of 4. It
    // has no name, so the title shows the place alone.
    constructPair(*form, {{60, 200}, {160, 100}, {160, 100}, {300, 180}}); // from the class
    QCOMPARE(numbersWindowTitle(),
             QStringLiteral("Numbers of the test \u2013 Three cases, 2 of 4"));
    // The former second pair now follows the added one, as 3 of 4.
    pressKey(Qt::CTRL | Qt::Key_PageDown);
    QCOMPARE(form->state().pair, sideBySide);
    QCOMPARE(numbersWindowTitle(),
             QStringLiteral("Numbers of the test \u2013 Three cases, 3 of 4: Side by side"));

    // A moved end makes a pair that is not the lesson's: its place goes.
    action(*form, "moveEnds")->trigger();
    board(*form)->setFocus(Qt::TabFocusReason);
    pressKey(Qt::Key_1);
    pressKey(Qt::Key_Right);
    QCOMPARE(numbersWindowTitle(), QStringLiteral("Numbers of the test"));

    form->setSaveFileNameSource([path] { return path; });
    action(*form, "saveLesson")->trigger();
    // The added pair stands in the file where it stands in the lesson, directly below Crossing.
    // The pair made by moving an end is not written, and the title, the comment and the names are
    // unchanged.
    QCOMPARE(contentsOf(path), QByteArray("Title: Three cases\n"
                                          "# typed by the teacher\n"
                                          "100 100 200 200 50 220 150 80 Crossing\n"
                                          "60 200 160 100 160 100 300 180\n"
                                          "10 10 20 20 30 10 40 20 Side by side\n"
                                          "10 10 20 20 30 30 40 40\n"));
}

void TestLessonCommands::opensTheGoodLinesAndTellsTheBadOnes()
{
    const QByteArray mixed = "100 100 200 200 50 220 150 80 Crossing\n"
                             "100 100 200 200 50 220\n"
                             "10 10 20 20 30 10 40 400 Side by side\n"
                             "10 10 20 20 30 30 40 40\n";
    // The %1 would be taken for a placeholder if the path were put into the message before a
    // further QString::arg() call.
    const QString path = lessonFile(mixed, "lesson %1.txt"); // a name the message must keep
    openLesson(path);
    QCOMPARE(messageText(),
             "Of " + path +
                 ", 2 pairs are open; these lines give none:\n"
                 "Line 2: Found 6 numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 "
                 "y4.\n"
                 "Line 3: y4 is 400, outside its range 5 to 290.");
    QCOMPARE(form->state().pair, pairs::typedDefaults);
    // These contents have no Title line, so the place follows the window's own title directly.
    QCOMPARE(numbersWindowTitle(), QStringLiteral("Numbers of the test \u2013 1 of 2: Crossing"));
    pressKey(Qt::CTRL | Qt::Key_PageDown);
    QCOMPARE(form->state().pair, pairs::collinearApart);
    QCOMPARE(contentsOf(path), mixed);
}

// Three good lines and one bad: the message counts the three pairs open.
void TestLessonCommands::countsThePairsOpenNotTheLinesRefused()
{
    // With two good and two bad lines, as in the test before, a count of the refused lines would
    // read the same. Three against one tells the counts apart.
    const QString path = lessonFile("100 100 200 200 50 220 150 80 Crossing\n"
                                    "100 100 200 200 50 220\n"
                                    "10 10 20 20 30 10 40 20 Side by side\n"
                                    "10 10 20 20 30 30 40 40\n");
    openLesson(path);
    QCOMPARE(messageText(),
             "Of " + path +
                 ", 3 pairs are open; these lines give none:\n"
                 "Line 2: Found 6 numbers; a pair takes eight, in the order x1 y1 x2 y2 x3 y3 x4 "
                 "y4.");
}

void TestLessonCommands::tellsWhyAFileIsNoLesson_data()
{
    QTest::addColumn<QByteArray>("contents");
    QTest::addColumn<QString>("reason"); // after the file's name

    // The length is given because the bytes include zeros, at which a plain string would end. The
    // first byte, 0x89, cannot begin a character in UTF-8.
    QTest::newRow("a picture") << QByteArray("\x89PNG\r\n\x1a\n\0\0\0\rIHDR", 16)
                               << " is no lesson. It is not a text file in UTF-8.";
    // Line ends alone are valid text, so size is the sole reason to refuse: 3072 KiB against the
    // limit of 1024.
    QTest::newRow("far too large")
        << QByteArray(qsizetype{3} * 1024 * 1024, '\n')
        << " is no lesson. It is larger than a lesson can be (1024 KiB).";
    QTest::newRow("no good line")
        << QByteArray("# nothing yet\n1 2 3\n")
        << " gives no pair, so no lesson was opened.\nLine 2: Found 3 numbers; a pair takes "
           "eight, in the order x1 y1 x2 y2 x3 y3 x4 y4.";
    // Empty contents mean that no file is written; the test chooses the path for this row and the
    // next by the row's name.
    QTest::newRow("missing") << QByteArray() << " could not be opened: No such file or directory.";
    QTest::newRow("a folder") << QByteArray() << " could not be opened: it is a folder.";
}

void TestLessonCommands::tellsWhyAFileIsNoLesson()
{
    QFETCH(QByteArray, contents);
    QFETCH(QString, reason);

    // A pair is defined first, so that the end of the test can show that a refused file leaves it
    // in place.
    constructPair(*form, sideBySide);
    QString path = folder.filePath("missing.txt");
    if (QByteArray(QTest::currentDataTag()) == "a folder") {
        path = folder.path();
    } else if (!contents.isEmpty()) {
        path = lessonFile(contents);
    }
    openLesson(path);
    QCOMPARE(messageText(), path + reason);
    QCOMPARE(form->state().pair, sideBySide);
    QCOMPARE(numbersWindowTitle(), QStringLiteral("Numbers of the test"));
}

void TestLessonCommands::offersSeveralPastedPairsAsALesson()
{
    // The form a spreadsheet copies: tabs between the cells and a row of headings, which is not
    // counted among the pairs.
    QGuiApplication::clipboard()->setText("x1\ty1\tx2\ty2\tx3\ty3\tx4\ty4\tname\n"
                                          "100\t100\t200\t200\t50\t220\t150\t80\tCrossing\n"
                                          "10\t10\t20\t20\t30\t10\t40\t20\tSide by side\n");
    action(*form, "pastePair")->trigger();
    auto* offer = form->findChild<QMessageBox*>();
    QVERIFY(offer != nullptr);
    QCOMPARE(offer->text(), QStringLiteral("The pasted text gives 2 pairs, one a line."));
    QCOMPARE(offer->defaultButton()->text(), QStringLiteral("Open as a lesson"));
    QVERIFY(!form->state().BoardLocked); // nothing defined before the answer

    // Answered in the middle of point entry, it waits as an example does.
    boardClickAt(*form, {30, 30});
    clickButton(offer->defaultButton());
    showAndActivate(*form); // as the desktop gives the window back the focus
    QCOMPARE(form->state().pair.p1, Point({30, 30})); // the point entry goes on
    QVERIFY(!form->state().EntryComplete);
    // Three more clicks complete the four points, after which the same paste is accepted.
    for (const QPoint p : {QPoint(300, 250), QPoint(40, 250), QPoint(300, 50)}) {
        boardClickAt(*form, p);
    }

    action(*form, "pastePair")->trigger();
    offer = form->findChild<QMessageBox*>();
    clickButton(offer->defaultButton());
    showAndActivate(*form);
    QCOMPARE(form->state().pair, pairs::typedDefaults);
    QCOMPARE(numbersWindowTitle(), QStringLiteral("Numbers of the test \u2013 1 of 2: Crossing"));
    pressKey(Qt::CTRL | Qt::Key_PageDown);
    QCOMPARE(form->state().pair, sideBySide);
}

void TestLessonCommands::savesThePairsOfTheSessionWithoutALesson()
{
    QVERIFY(!action(*form, "saveLesson")->isEnabled());
    // The same pair constructed twice in a row is kept once, as the saved text below shows.
    constructPair(*form, pairs::typedDefaults);
    constructPair(*form, pairs::typedDefaults);
    submenuEntries(*form, "examples").at(3)->trigger();                    // "Parallel"
    QCOMPARE(numbersWindowTitle(), QStringLiteral("Numbers of the test")); // no lesson opened
    settle();
    QCOMPARE(said(*form).left(10), QStringLiteral("Parallel: "));
    // The previous pair can be reached without a lesson, from the pairs defined in this session.
    pressKey(Qt::CTRL | Qt::Key_PageUp);
    QCOMPARE(form->state().pair, pairs::typedDefaults);

    QString saved = folder.filePath("session.txt");
    form->setSaveFileNameSource([saved] { return saved; });
    action(*form, "saveLesson")->trigger();
    // With no lesson opened, the saved text starts with a comment that explains the format. The
    // constructed pair is written as eight numbers alone, while the example brings its name along.
    QCOMPARE(contentsOf(saved),
             QByteArray("# A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 and its name.\n"
                        "100 100 200 200 50 220 150 80\n"
                        "50 50 150 100 50 150 150 200 Parallel\n"));
}

void TestLessonCommands::startsWithALessonFromTheCommandLine()
{
    // From here on the test works with the window owned by StartUp and no longer uses form.
    cleanup();
    StartUp windows;
    // The lesson's path is the second of the three start values; the other two are left unset.
    windows.showMainWindow({std::nullopt, lessonFile(threeCases), std::nullopt});
    QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
    QCOMPARE(windows.mainWindow.state().pair, pairs::typedDefaults);
    QCOMPARE(labelText(windows.mainWindow, "Label4"), QStringLiteral("(100; 100)  (200; 200)"));
    QCOMPARE(focusedControl(), QString(buttons::step));
    pressKey(Qt::CTRL | Qt::Key_PageDown);
    QCOMPARE(windows.mainWindow.state().pair, sideBySide);
}

void TestLessonCommands::asksBeforeAnotherLessonReplacesAddedPairs_data()
{
    QTest::addColumn<bool>("pasted"); // the other lesson pasted, rather than opened from a file
    QTest::newRow("opened") << false;
    QTest::newRow("pasted") << true;
}

// As an editor asks before it closes a document: the pairs the class added to the open lesson
// are saved, or discarded, or the other lesson waits.
void TestLessonCommands::asksBeforeAnotherLessonReplacesAddedPairs()
{
    QFETCH(bool, pasted);
    // Needs a name of its own, because threeCases is written to lesson.txt in the same folder.
    const QString other = lessonFile("10 10 20 20 30 30 40 40 Collinear\n", "other.txt");
    // Both ways lead to a lesson whose first pair is 10 10 20 20 30 30 40 40, so the checks on p3
    // at (30, 30) hold for either row. A QVERIFY that fails in here returns from the lambda, not
    // from the test.
    const auto replaceTheLesson = [&] {
        if (pasted) {
            QGuiApplication::clipboard()->setText(QStringLiteral("10 10 20 20 30 30 40 40 A\n"
                                                                 "10 10 20 20 30 10 40 20 B\n"));
            action(*form, "pastePair")->trigger();
            auto* offer = form->findChild<QMessageBox*>();
            QVERIFY(offer != nullptr);
            clickButton(offer->defaultButton());
        } else {
            openLesson(other);
        }
        settle();
        showAndActivate(*form); // as the desktop gives the window back the focus
    };
    // The expected text names 2 pairs, so exactly two must have been added and not saved whenever
    // this is called.
    const auto answer = [this](QMessageBox::StandardButton chosen) {
        auto* question = form->findChild<QMessageBox*>();
        QVERIFY(question != nullptr);
        QCOMPARE(question->text(),
                 QStringLiteral("2 pairs that the class added to this lesson are not saved. Save "
                                "the lesson before another one is opened?"));
        clickButton(qobject_cast<QPushButton*>(question->button(chosen)));
        settle();
        showAndActivate(*form);
    };

    openLesson(lessonFile(threeCases));
    replaceTheLesson(); // nothing added yet: no question
    QVERIFY(form->findChild<QMessageBox*>() == nullptr);
    openLesson(lessonFile(threeCases));
    constructPair(*form, pairs::secondFails);
    // This pair has the same numbers as the lesson's third line, yet it counts as added, which
    // makes two.
    constructPair(*form, pairs::collinearApart);

    replaceTheLesson();
    answer(QMessageBox::Cancel);
    QCOMPARE(form->state().pair, pairs::collinearApart); // the open lesson stays

    QString saved = folder.filePath("saved.txt");
    form->setSaveFileNameSource([saved] { return saved; });
    // After Cancel the same question comes again, still with two pairs, so cancelling neither
    // saved nor dropped them.
    replaceTheLesson();
    answer(QMessageBox::Save);
    QVERIFY(contentsOf(saved).contains("300 50 300 150")); // the added pairs kept
    QVERIFY(contentsOf(saved).contains("Side by side"));
    QCOMPARE(form->state().pair.p3, Point({30, 30})); // the other lesson's first pair

    // Saving cancelled keeps the lesson open.
    constructPair(*form, pairs::secondFails);
    constructPair(*form, pairs::typedDefaults);
    // An empty file name stands for a cancelled save dialog.
    form->setSaveFileNameSource([] { return QString(); });
    replaceTheLesson();
    answer(QMessageBox::Save);
    QCOMPARE(form->state().pair, pairs::typedDefaults);

    // The cancelled save left both pairs unsaved, so the question is asked once more; Discard then
    // lets the other lesson open.
    replaceTheLesson();
    answer(QMessageBox::Discard);
    QCOMPARE(form->state().pair.p3, Point({30, 30}));
}

void TestLessonCommands::aSaveCancelledOrFailedSaysNothingSaved()
{
    constructPair(*form, pairs::typedDefaults);
    form->setSaveFileNameSource([] { return QString(); }); // the dialog cancelled
    action(*form, "saveLesson")->trigger();
    settle();
    QVERIFY2(!said(*form).contains("Saved to"), qPrintable(said(*form)));

    // QFile does not create missing folders, so opening this path for writing fails.
    QString nowhere = folder.filePath("no such folder/lesson.txt");
    form->setSaveFileNameSource([nowhere] { return nowhere; });
    action(*form, "saveLesson")->trigger();
    settle();
    QVERIFY(messageText().startsWith("The lesson could not be saved as "));
    QVERIFY2(!said(*form).contains("Saved to"), qPrintable(said(*form)));
    QVERIFY(!QFile::exists(nowhere));
}

// Supplies main() with a QApplication, which the windows need. The moc file is included below
// because the class with Q_OBJECT is defined in this source file rather than in a header.
QTEST_MAIN(TestLessonCommands)
#include "test_lesson_commands.moc"
