// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "spin_edit.h"

#include <QAction>
#include <QClipboard>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QXmlStreamReader>
#include <unistd.h>

namespace {

// What a user sees of the explanation between two presses of Step.
struct Seen
{
    // The status line's message, what a screen reader reads as the name of that line.
    QString status;
    // The status line's tooltip, one number or remark to a text line.
    QString numbers;
    // Label1: whether the two segments cross.
    QString verdict;
    // StepState, the stage that the next press of Step explains. It is 1 for a newly begun
    // explanation, and 1 again once a conclusion is reached, where only stepEnabled and the texts
    // tell the two apart.
    int stage = 0;
    bool stepEnabled = false;
    QImage board;

    // Equal only if the board matches pixel for pixel as well, so a leftover rectangle or dot
    // fails a comparison even where the texts agree.
    bool operator==(const Seen& other) const
    {
        return status == other.status && numbers == other.numbers && verdict == other.verdict &&
               stage == other.stage && stepEnabled == other.stepEnabled && board == other.board;
    }
};

// QCOMPARE finds this function by the argument's type and prints its result when two values
// differ. Qt Test frees the string with delete[], so it has to come from qstrdup. The numbers, the
// verdict and the board are left out: if both printed sides look alike, the difference is in one
// of those.
char* toString(const Seen& seen)
{
    return qstrdup(QStringLiteral("stage %1, Step %2, \"%3\"")
                       .arg(seen.stage)
                       .arg(seen.stepEnabled ? "on" : "off", seen.status)
                       .toUtf8()
                       .constData());
}

} // namespace

// Tests of moving back through an explanation, of defining pairs from examples and the clipboard,
// of saving the figure, and of the menu. They drive *form by clicks, keys and menu actions and
// mostly compare what a user sees, taken by seen(), before and after. A slot ending in _data gives
// the rows for the slot of the same name, which then runs once for each row.
class TestTeaching : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void stepBackRetracesEachPress_data();
    void stepBackRetracesEachPress();
    void restartGoesBackToTheDefinedPair();
    void stepBackKeepsAPairThatClicksDefined();
    void restartBeginsAPairPutInTheMiddle();
    void examplesAndPasteBeginAtStepOne_data();
    void examplesAndPasteBeginAtStepOne();
    void aFieldKeepsBackspaceAndPaste();
    void examplesDefineTheirPair();
    void pasteDefinesWhatCopyCopied_data();
    void pasteDefinesWhatCopyCopied();
    void pasteTellsWhyNothingWasPasted();
    void examplesAndPasteWaitForPointEntry();
    void saveWritesThePixelsAsPng();
    void saveWritesTheStrokesAsSvg();
    void saveForTactilePrinting();
    void aFigureThatCannotBeWrittenIsReported();
    void theSaveDialogsNameTellsTheFormat_data();
    void theSaveDialogsNameTellsTheFormat();
    void aFullDiskIsReportedAndLeavesNothing_data();
    void aFullDiskIsReportedAndLeavesNothing();
    void aMessageLeavesTheWindowWorking();
    void theMenuOpensWithTheMouseAndTheKeyboard();
    void aRightClickOnTheBoardFixesNoPoint();

private:
    // The values are listed in the order of Seen's fields, since the struct is filled by position.
    // They are copies, so a Seen kept from earlier doesn't change with the window.
    Seen seen() const
    {
        const auto* statusLine = control<QLabel>(*form, "Label16");
        return {statusLine->text(),
                statusLine->toolTip(),
                labelText(*form, "Label1"),
                form->state().StepState,
                button(*form, buttons::step)->isEnabled(),
                boardPixels(*form)};
    }
    void step() { clickButton(button(*form, buttons::step)); }
    // Goes by the keyboard, so it depends on the focus: a coordinate field that has it takes
    // Backspace as an edit, as aFieldKeepsBackspaceAndPaste shows.
    void stepBack() { pressKey(Qt::Key_Backspace); }
    // Null as long as no message box hangs below the form, which the tests use to tell that
    // nothing was reported.
    QMessageBox* message() const { return form->findChild<QMessageBox*>(); }
};

// The presses of the first four rows run up to the pair's conclusion, where Step is disabled: 5
// for a crossing pair, 2, 3 and 4 for those that fail earlier. A non-zero "before" leaves the
// window at stage before + 1 when the row's own pair comes in, so 3 presses mean stage 4.
void TestTeaching::stepBackRetracesEachPress_data()
{
    QTest::addColumn<int>("before");       // presses on the typed crossing pair first
    QTest::addColumn<SegmentPair>("pair"); // then defined, and explained with
    QTest::addColumn<int>("presses");
    QTest::addColumn<bool>("byRandom"); // the pair comes from Random rather than Construct

    QTest::newRow("crossing, to its conclusion") << 0 << pairs::typedDefaults << 5 << false;
    QTest::newRow("parallel, concluded at Step 2") << 0 << pairs::parallel << 2 << false;
    QTest::newRow("the second fails, at Step 3") << 0 << pairs::secondFails << 3 << false;
    QTest::newRow("collinear apart, at Step 4") << 0 << pairs::collinearApart << 4 << false;
    QTest::newRow("crossing, part way") << 0 << pairs::typedDefaults << 3 << false;
    QTest::newRow("a random pair") << 0 << pairs::typedDefaults << 5 << true;
    // A new pair in the middle of an explanation: the stage stays, with an empty status line.
    QTest::newRow("parallel put in at stage 4, waiting") << 3 << pairs::parallel << 2 << false;
    QTest::newRow("crossing put in at stage 4, going on")
        << 3 << pairs::typedDefaults << 2 << false;
    QTest::newRow("a random parallel pair at stage 3") << 2 << pairs::parallel << 2 << true;
    // Four presses lead to stage 5, so one more reaches the conclusion.
    QTest::newRow("a random crossing pair at stage 5") << 4 << pairs::typedDefaults << 1 << true;
}

// Each Step back shows exactly what the window showed one press earlier, down to the pair as
// it was defined, and no further; Step then shows the same again.
void TestTeaching::stepBackRetracesEachPress()
{
    QFETCH(int, before);
    QFETCH(SegmentPair, pair);
    QFETCH(int, presses);
    QFETCH(bool, byRandom);

    // Every row starts from the same explained pair, so that with before = 0 the row's pair still
    // replaces one that was there.
    constructPair(*form, pairs::typedDefaults);
    for (int press = 0; press < before; ++press) {
        step();
    }
    if (byRandom) {
        // The lambda holds its own copy of the pair, as the form keeps the source after this block
        // has ended.
        form->setRandomPairSource([pair] { return pair; });
        clickButton(button(*form, buttons::random));
    } else {
        constructPair(*form, pair);
    }
    // forward[n] is the window after n presses, and forward[0] the pair as defined. With 5 presses
    // the list has 6 entries; going back compares with forward[4] down to forward[0], and going on
    // again with forward[1] up to forward[5].
    QList<Seen> forward{seen()};
    for (int press = 0; press < presses; ++press) {
        step();
        forward.append(seen());
    }
    // Exit is no text field, so Backspace isn't used up as an edit, and unlike Step it can keep
    // the focus when a conclusion disables Step.
    button(*form, buttons::exit)->setFocus(Qt::TabFocusReason);
    for (int press = presses - 1; press >= 0; --press) {
        stepBack();
        QCOMPARE(seen(), forward[press]);
    }
    stepBack(); // before the first Step of the pair: nothing
    QCOMPARE(seen(), forward[0]);
    for (int press = 1; press <= presses; ++press) {
        step();
        QCOMPARE(seen(), forward[press]);
    }
}

void TestTeaching::restartGoesBackToTheDefinedPair()
{
    QAction* restart = action(*form, "restartExplanation");
    QAction* back = action(*form, "stepBack");
    constructPair(*form, pairs::typedDefaults);
    // At the first stage with nothing explained there is nothing to go back to, so both actions
    // are off.
    QVERIFY(!restart->isEnabled());
    QVERIFY(!back->isEnabled());
    const Seen defined = seen();
    for (int press = 0; press < 4; ++press) {
        step();
    }
    QVERIFY(restart->isEnabled());
    restart->trigger();
    // One trigger undoes four presses: the texts, the stage and the board, from which the
    // rectangles drawn at Step4 have to go.
    QCOMPARE(seen(), defined);
    QVERIFY(!back->isEnabled());

    step();
    clickButton(button(*form, buttons::clear)); // Clear starts again too
    QVERIFY(!back->isEnabled());
}

// Going back never goes past the fourth click: the pair stays as the clicks left it, on the board,
// in the labels, and the fields keep what was typed.
void TestTeaching::stepBackKeepsAPairThatClicksDefined()
{
    // The clicks fix p1, p2, p3 and p4 in this order, as the pair compared at the end shows.
    for (const QPoint end : {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250), QPoint(300, 50)}) {
        boardClickAt(*form, end);
    }
    // Seen holds neither the coordinate labels nor the fields, so they are noted separately.
    // SpinEdit1 and SpinEdit8 are the first and the last coordinate, x1 and y4.
    const auto shown = [this] {
        return QStringList{labelText(*form, "Label4"), labelText(*form, "Label5"),
                           QString::number(field(*form, "SpinEdit1")->value()),
                           QString::number(field(*form, "SpinEdit8")->value())};
    };
    const Seen defined = seen();
    const QStringList texts = shown();
    step();
    step();
    // Three times back for two presses: the third would be the one to undo a click.
    for (int back = 0; back < 3; ++back) {
        stepBack();
    }
    QCOMPARE(seen(), defined);
    QCOMPARE(shown(), texts);
    // The extra parentheses keep the commas within the braces from splitting the macro's
    // arguments.
    QCOMPARE(form->state().pair, (SegmentPair{{40, 50}, {300, 250}, {40, 250}, {300, 50}}));
    QVERIFY(form->state().EntryComplete);
}

// Construct keeps the stage; a pair that does not reach it leaves Step waiting, and Restart
// begins the pair's own explanation.
void TestTeaching::restartBeginsAPairPutInTheMiddle()
{
    constructPair(*form, pairs::typedDefaults);
    // Three presses bring the typed pair to stage 4. The parallel pair fails already at Step2, so
    // it can't go on from there.
    for (int press = 0; press < 3; ++press) {
        step();
    }
    constructPair(*form, pairs::parallel);
    QAction* restart = action(*form, "restartExplanation");
    // The two actions differ here. Restart is on because the stage isn't the first, while Step
    // back is off because Step has not been pressed since this pair was defined.
    QVERIFY(restart->isEnabled());
    QVERIFY(!action(*form, "stepBack")->isEnabled());
    restart->trigger();
    QCOMPARE(form->state().StepState, 1);
    QVERIFY(!restart->isEnabled());
    // The tooltip of a waiting pair says "Step waits at Step4"; after the restart that remark has
    // to be gone.
    QVERIFY(!seen().numbers.contains(QStringLiteral("waits")));
    step();
    QCOMPARE(seen().status, QString(messages::step1));
}

void TestTeaching::examplesAndPasteBeginAtStepOne_data()
{
    QTest::addColumn<bool>("pasted"); // else the example "Apart"
    QTest::newRow("an example") << false;
    QTest::newRow("a paste") << true;
}

// An example or a pasted pair in the middle of an explanation begins its own at Step1.
void TestTeaching::examplesAndPasteBeginAtStepOne()
{
    QFETCH(bool, pasted);
    constructPair(*form, pairs::typedDefaults);
    step();
    step();
    if (pasted) {
        // The same coordinates as the example "Apart", so that one expected pair serves both rows.
        QGuiApplication::clipboard()->setText(QStringLiteral("40 60 140 40 200 200 320 260"));
        pressKey(Qt::CTRL | Qt::Key_V);
    } else {
        // Entry 1 is "Apart", counted from 0 in the order that examplesDefineTheirPair checks.
        submenuEntries(*form, "examples").at(1)->trigger();
    }
    QCOMPARE(form->state().pair, (SegmentPair{{40, 60}, {140, 40}, {200, 200}, {320, 260}}));
    // Unlike Construct, which would have left the stage at 3 after the two presses above.
    QCOMPARE(form->state().StepState, 1);
    QVERIFY(!action(*form, "stepBack")->isEnabled());
    step();
    QCOMPARE(seen().status, QString(messages::step1));
    step();
    // A pair that waits keeps its status line empty at each press, so any message here shows that
    // the explanation goes on.
    QVERIFY(!seen().status.isEmpty());
}

void TestTeaching::aFieldKeepsBackspaceAndPaste()
{
    constructPair(*form, pairs::typedDefaults);
    step();
    step();
    const Seen before = seen();
    SpinEdit* x1 = field(*form, "SpinEdit1");
    x1->setFocus(Qt::TabFocusReason);
    // Puts the cursor behind the last digit and drops any selection. Focus by Tab may select the
    // whole text, and Backspace would then clear it. From "100", Backspace leaves "10" and pasting
    // "3" gives "103".
    x1->findChild<QLineEdit*>()->end(false);
    stepBack();
    QCOMPARE(x1->findChild<QLineEdit*>()->text(), QStringLiteral("10"));
    QGuiApplication::clipboard()->setText(QStringLiteral("3"));
    pressKey(Qt::CTRL | Qt::Key_V);
    QCOMPARE(x1->findChild<QLineEdit*>()->text(), QStringLiteral("103"));
    // Neither key reached the window's own shortcuts: no step back, no pair pasted, and the typed
    // digits alone change nothing in the explanation.
    QCOMPARE(seen(), before);
}

void TestTeaching::examplesDefineTheirPair()
{
    auto* examples = action(*form, "examples")->menu<QMenu*>();
    QVERIFY(examples != nullptr);
    QCOMPARE(examples->title(), QStringLiteral("Examples"));
    QStringList names;
    for (QAction* example : submenuEntries(*form, "examples")) {
        names << example->text();
    }
    // The order matters as much as the names, since tests pick the examples by their position.
    QCOMPARE(names, (QStringList{"Crossing", "Apart", "Apart, across the first's line", "Parallel",
                                 "Touching at an end", "One end on the other segment (a T)",
                                 "Collinear and overlapping", "Collinear and apart"}));

    examples->actions().at(7)->trigger();
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(40; 40)  (100; 100)"));
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(160; 160)  (250; 250)"));
    // SpinEdit4 and SpinEdit8 are x4 and y4: an example fills in the fields too, not just the
    // labels and the board.
    QCOMPARE(field(*form, "SpinEdit4")->value(), 250);
    QCOMPARE(field(*form, "SpinEdit8")->value(), 250);
    QVERIFY(form->state().BoardLocked);
    QVERIFY(button(*form, buttons::step)->isEnabled());
    QVERIFY(hasDotAt(boardPixels(*form), {250, 250}));
    // Collinear segments pass both inequalities, their cross products being zero, so only the
    // rectangles at Step4 tell that these two lie apart.
    for (int press = 0; press < 4; ++press) {
        step();
    }
    QCOMPARE(labelText(*form, "Label16"), messages::step4Fails);
}

void TestTeaching::pasteDefinesWhatCopyCopied_data()
{
    QTest::addColumn<bool>("copied"); // else spreadsheet cells
    QTest::newRow("what Ctrl+C copied") << true;
    QTest::newRow("spreadsheet cells") << false;
}

void TestTeaching::pasteDefinesWhatCopyCopied()
{
    QFETCH(bool, copied);
    const SegmentPair pasted = pairs::secondFails;
    if (copied) {
        constructPair(*form, pasted);
        pressKey(Qt::CTRL | Qt::Key_C);
        // Puts another pair in place after the copy. Without it the checks below would hold even
        // if the paste did nothing.
        constructPair(*form, pairs::typedDefaults);
    } else {
        // Tabs part the cells and newlines the rows, one segment to a row: x and y of its first
        // end, then of its second.
        QGuiApplication::clipboard()->setText(
            QStringLiteral("100\t100\t200\t100\n300\t50\t300\t150\n"));
    }
    pressKey(Qt::CTRL | Qt::Key_V);
    QCOMPARE(form->state().pair, pasted);
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(100; 100)  (200; 100)"));
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(300; 50)  (300; 150)"));
    QCOMPARE(field(*form, "SpinEdit3")->value(), 300);
    QCOMPARE(field(*form, "SpinEdit7")->value(), 50);
    QVERIFY(hasDotAt(boardPixels(*form), {300, 150}));
    QVERIFY(message() == nullptr);
}

void TestTeaching::pasteTellsWhyNothingWasPasted()
{
    constructPair(*form, pairs::typedDefaults);
    step();
    const Seen before = seen();
    // The eighth number is y4. The other seven are in range and the first six are those of the
    // pair on show, so this one value has to stop the whole paste.
    QGuiApplication::clipboard()->setText(QStringLiteral("100 100 200 200 50 220 150 300"));
    pressKey(Qt::CTRL | Qt::Key_V);
    QVERIFY(message() != nullptr);
    QCOMPARE(message()->text(),
             QStringLiteral("Nothing was pasted. y4 is 300, outside its range 5 to 290."));
    QCOMPARE(seen(), before);
    // The fields aren't part of Seen. This one keeps the typed pair's y4 of 80, so no refused
    // value was left in it.
    QCOMPARE(field(*form, "SpinEdit8")->value(), 80);
}

void TestTeaching::examplesAndPasteWaitForPointEntry()
{
    // A pair that could be pasted at any other time, so that only the point entry under way can
    // hold it back.
    QGuiApplication::clipboard()->setText(QStringLiteral("100 100 200 200 50 220 150 80"));
    boardClickAt(*form, {40, 50}); // entry has begun: Construct waits for the fourth click
    QVERIFY(!action(*form, "pastePair")->isEnabled());
    pressKey(Qt::CTRL | Qt::Key_V);
    // Still the phase after the first click: the key neither ended the entry nor moved it on.
    QCOMPARE(form->state().EntryPhase, 2);
    QVERIFY(labelText(*form, "Label5").isEmpty());
}

void TestTeaching::saveWritesThePixelsAsPng()
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("figure.png"));
    // Stands in for the save dialog, which would otherwise wait for an answer. The lambda refers
    // to the local path, so the save has to happen within this test.
    form->setSaveFileNameSource([&path] { return path; });
    constructPair(*form, pairs::typedDefaults);
    // Step4 draws the bounding rectangles, so the picture has every kind of mark in it.
    for (int press = 0; press < 4; ++press) {
        step();
    }
    pressKey(Qt::CTRL | Qt::Key_S);
    const QImage saved(path);
    QCOMPARE(saved.size(), QSize(361, 297));
    // Images in different pixel formats never compare equal, and a PNG may be read back in another
    // format than the board's.
    QCOMPARE(saved.convertToFormat(QImage::Format_RGB32), boardPixels(*form));
    QVERIFY(message() == nullptr);
}

void TestTeaching::saveWritesTheStrokesAsSvg()
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("figure.svg"));
    form->setSaveFileNameSource([&path] { return path; });
    constructPair(*form, pairs::typedDefaults);
    for (int press = 0; press < 4; ++press) {
        step();
    }
    action(*form, "saveFigure")->trigger();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QStringList lines;
    QStringList rectangles;
    QString title;
    QString description;
    // Visits start tags only. Lines and rectangles are gathered in the order of the file, which is
    // the order they are painted in, so the comparisons also check what lies on top.
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes a = svg.attributes();
        const auto at = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
        if (svg.name() == QLatin1String("title")) {
            title = svg.readElementText();
        } else if (svg.name() == QLatin1String("desc")) {
            description = svg.readElementText();
        } else if (svg.name() == QLatin1String("line")) {
            lines << QStringList{at("x1"), at("y1"), at("x2"), at("y2"), at("stroke")}.join(' ');
        } else if (svg.name() == QLatin1String("rect") && !at("stroke").isEmpty()) {
            // Only rectangles with a stroke get here; a plain filled area is passed over.
            rectangles << QStringList{at("x"),      at("y"),      at("width"),
                                      at("height"), at("stroke"), at("stroke-width"),
                                      at("fill")}
                              .join(' ');
        }
    }
    // The loop also ends at a malformed place in the file, so without this check a broken file
    // could pass for a short one.
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    // Each line and border along the middle of the pixels the board sets for it.
    QCOMPARE(lines,
             (QStringList{"100.5 100.5 200.5 200.5 #000000", "50.5 220.5 150.5 80.5 #000000"}));
    // The red rectangle sets the pixels 100 to 199, so its border runs from 100.5 to 199.5 and is
    // 99 wide. The dot of p4 at (150; 80) is a 1 by 1 square from 149.5 with a stroke of 3, which
    // reaches 1.5 outwards: it covers x 148 to 152 and y 78 to 82, a block of 4 by 4 pixels.
    QCOMPARE(rectangles, (QStringList{
                             "1.5 1.5 358 294 #000000 1 #ffffff", // the frame
                             "149.5 79.5 1 1 #000000 3 #ffffff",  // the dots: p4, p1, p2, p3
                             "99.5 99.5 1 1 #000000 3 #ffffff",
                             "199.5 199.5 1 1 #000000 3 #ffffff",
                             "49.5 219.5 1 1 #000000 3 #ffffff",
                             "100.5 100.5 99 99 #ff0000 1 none", // the bounding rectangles
                             "50.5 80.5 99 139 #0000ff 1 none",
                         }));
    // Described in words, for a reader of the picture who cannot see it, with the stage it shows.
    QCOMPARE(title, QStringLiteral("Vantrel figure, after Step 4"));
    // The sides follow from the signs of the cross products: d1 = -17000 and d2 = 7000 put p3 and
    // p4 apart, d3 = 5000 and d4 = -19000 do so for p1 and p2. The rectangles share x 100 to 150
    // and y 100 to 200.
    QCOMPARE(description,
             QStringLiteral("Vantrel figure, after Step 4. Step4: Rectangles are crossing. "
                            "Two segments: the first from x 100, y 100 to x 200, y 200, the second "
                            "from x 50, y 220 to x 150, y 80. p3 and p4 lie on opposite sides of "
                            "the line through p1 and p2. p1 and p2 lie on opposite sides of the "
                            "line through p3 and p4. The bounding rectangles overlap."));
}

// For swell paper: black on white, thick lines, the segments told apart by their dashes, large
// dots and names, and every thing titled for a talking tablet.
void TestTeaching::saveForTactilePrinting()
{
    QTemporaryDir folder;
    QString path = folder.filePath(QStringLiteral("tactile.svg"));
    form->setSaveFileNameSource([&path] { return path; });
    constructPair(*form, pairs::typedDefaults);
    for (int press = 0; press < 4; ++press) {
        step();
    }
    action(*form, "saveTactileFigure")->trigger();

    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QStringList colours;
    QStringList things; // element: its title
    QStringList segments;
    QStringList dots;
    QStringList names;
    QString element;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        const QXmlStreamAttributes a = svg.attributes();
        const auto at = [&a](const char* name) { return a.value(QLatin1String(name)).toString(); };
        // Gathers the paints of every element, whatever its kind, so that a colour anywhere in the
        // file shows up in the comparison.
        for (const char* paint : {"fill", "stroke"}) {
            if (!at(paint).isEmpty()) {
                colours << at(paint);
            }
        }
        const QString name = svg.name().toString();
        if (name == QLatin1String("title")) {
            // A title is a child of what it names, so it belongs to the start tag read just before
            // it. The continue keeps "title" itself from being stored as the element.
            things << element + ": " + svg.readElementText();
            continue;
        }
        element = name;
        if (name == QLatin1String("line")) {
            // The first segment is solid and has no dash attribute. trimmed() takes off the space
            // that the empty value leaves at the end.
            segments << QStringList{at("x1"), at("y1"),           at("x2"),
                                    at("y2"), at("stroke-width"), at("stroke-dasharray")}
                            .join(' ')
                            .trimmed();
        } else if (name == QLatin1String("circle")) {
            dots << QStringList{at("cx"), at("cy"), at("r")}.join(' ');
        } else if (name == QLatin1String("text")) {
            names << at("font-size") + ' ' + at("font-weight");
        }
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    // With duplicates removed and the rest sorted, the result doesn't depend on how often or in
    // which order the paints are used.
    colours.removeDuplicates();
    colours.sort();
    QCOMPARE(colours, (QStringList{"#000000", "#ffffff", "none"}));
    // Whole coordinates here, not the pixel middles of the ordinary SVG. Both lines are 4 wide and
    // only the second has a dash pattern, 14 10.
    QCOMPARE(segments, (QStringList{"100 100 200 200 4", "50 220 150 80 4 14 10"}));
    QCOMPARE(dots, (QStringList{"100 100 6", "200 200 6", "50 220 6", "150 80 6"}));
    QCOMPARE(names, QStringList(4, QStringLiteral("24 bold")));
    QCOMPARE(things.first(), QStringLiteral("svg: Vantrel figure for tactile printing"));
    QVERIFY(
        things.contains("rect: first segment's bounding rectangle, x 100 to 200, y 100 to 200"));
    QVERIFY(things.contains("line: second segment, from p3 to p4"));
    QVERIFY(things.contains("circle: p3, second segment's first end, x 50, y 220"));
    QVERIFY(things.contains("text: p3, second segment's first end, x 50, y 220"));
    // The drawing as a whole, two rectangles, two lines, four dots and four names: 13 titles, so
    // nothing is titled twice and no other element has one.
    QCOMPARE(things.size(), 1 + 2 + 2 + 4 + 4);
}

void TestTeaching::aFigureThatCannotBeWrittenIsReported()
{
    QTemporaryDir folder;
    // A missing folder makes the write fail for every user, whereas a write-protected one would
    // not stop root.
    QString path = folder.filePath(QStringLiteral("no such folder/figure.png"));
    form->setSaveFileNameSource([&path] { return path; });
    constructPair(*form, pairs::typedDefaults);
    const QString status = labelText(*form, "Label16");
    pressKey(Qt::CTRL | Qt::Key_S);
    QVERIFY(message() != nullptr);
    // Only the beginning is compared, as the reason after the colon may differ between systems.
    QVERIFY2(message()->text().startsWith(QStringLiteral("The figure could not be saved as ") +
                                          path + ": "),
             qPrintable(message()->text()));
    QVERIFY(!QFile::exists(path));
    // The missing folder must not have been created either, nor a partly written file left beside
    // it.
    QCOMPARE(QDir(folder.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
    QCOMPARE(labelText(*form, "Label16"), status);
}

// The rule behind the rows: a known ending in the typed name decides the format, in capitals or
// not, and the name stays as typed. Only a name without one takes its ending from the format
// chosen in the dialog.
void TestTeaching::theSaveDialogsNameTellsTheFormat_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("svgChosen"); // the dialog's format, else PNG
    QTest::addColumn<QString>("written");
    QTest::addColumn<QByteArray>("startsWith");

    const QByteArray svg = "<?xml";
    // The first four bytes of the PNG signature. The hexadecimal escape ends before the P, which
    // is no hexadecimal digit.
    const QByteArray png = "\x89PNG";
    QTest::newRow("no ending, SVG chosen") << "figure" << true << "figure.svg" << svg;
    QTest::newRow("no ending, PNG chosen") << "figure" << false << "figure.png" << png;
    QTest::newRow(".SVG in capitals, PNG chosen") << "FIGURE.SVG" << false << "FIGURE.SVG" << svg;
    QTest::newRow(".Png, SVG chosen") << "figure.Png" << true << "figure.Png" << png;
}

// The desktop's file dialog, answered as a user answers it.
void TestTeaching::theSaveDialogsNameTellsTheFormat()
{
    QFETCH(QString, typed);
    QFETCH(bool, svgChosen);
    QFETCH(QString, written);
    QFETCH(QByteArray, startsWith);
    QTemporaryDir folder;
    constructPair(*form, pairs::typedDefaults);
    // The trigger below doesn't return until the dialog is closed, so the answer is queued first
    // and runs inside the dialog's own event loop. The locals it refers to are still alive then.
    QTimer::singleShot(0, this, [&] {
        auto* dialog = qobject_cast<QFileDialog*>(QApplication::activeModalWidget());
        if (dialog == nullptr) {
            // A failed check in here would only leave the lambda, and a dialog that nobody answers
            // would block the test; this ends the program instead.
            qFatal("no file dialog");
        }
        dialog->setDirectory(folder.path());
        const QStringList filters = dialog->nameFilters();
        dialog->selectNameFilter(filters.at(svgChosen ? 1 : 0));
        dialog->selectFile(typed);
        // QFileDialog keeps accept() protected, so it is called by its name through the
        // meta-object.
        QMetaObject::invokeMethod(dialog, "accept");
    });
    action(*form, "saveFigure")->trigger();

    QFile file(folder.filePath(written));
    QVERIFY2(file.open(QIODevice::ReadOnly), qPrintable(written));
    QVERIFY(file.read(startsWith.size()) == startsWith);
    // Exactly one file: nothing is left under the bare typed name or with a second ending.
    QCOMPARE(QDir(folder.path()).entryList(QDir::Files), QStringList{written});
}

void TestTeaching::aFullDiskIsReportedAndLeavesNothing_data()
{
    QTest::addColumn<QString>("name");
    QTest::newRow("PNG") << "figure.png";
    QTest::newRow("SVG") << "figure.svg";
}

// On a disk with no room left the last of a file is written only when it is flushed, which can
// fail after every write seemed to succeed.
void TestTeaching::aFullDiskIsReportedAndLeavesNothing()
{
    QFETCH(QString, name);
    // Mounting needs root, so for other users the test is skipped, not failed.
    if (geteuid() != 0) {
        QSKIP("a full disk is made as a small tmpfs, which only root can mount");
    }
    QTemporaryDir disk;
    if (QProcess::execute(QStringLiteral("mount"),
                          {"-t", "tmpfs", "-o", "size=16k", "tmpfs", disk.path()}) != 0) {
        QSKIP("no tmpfs could be mounted here");
    }
    // Runs on every way out, a failed check included. Being declared after the folder it is
    // destroyed before it, so the disk is unmounted before QTemporaryDir removes the folder; files
    // declared later are closed earlier still.
    const auto unmount =
        qScopeGuard([&disk] { QProcess::execute(QStringLiteral("umount"), {disk.path()}); });
    QFile filler(disk.filePath(QStringLiteral("filler")));
    QVERIFY(filler.open(QIODevice::WriteOnly));
    // The flush after each kilobyte passes the data on to the system. Without it write() would go
    // on succeeding into QFile's buffer and the full disk would show late. The loop stops at the
    // first short write or failed flush.
    while (filler.write(QByteArray(1024, 'x')) == 1024 && filler.flush()) {
    }
    filler.close();

    QString path = disk.filePath(name);
    form->setSaveFileNameSource([&path] { return path; });
    constructPair(*form, pairs::typedDefaults);
    pressKey(Qt::CTRL | Qt::Key_S);
    QVERIFY(message() != nullptr);
    QVERIFY2(message()->text().startsWith(QStringLiteral("The figure could not be saved as ") +
                                          path + ": "),
             qPrintable(message()->text()));
    // Whatever part of the figure was written has to be removed again, leaving only the file that
    // fills the disk.
    QCOMPARE(QDir(disk.path()).entryList(QDir::NoDotAndDotDot | QDir::AllEntries),
             QStringList{"filler"});
}

// Exit ends the program at once, with a message about a paste open or not.
void TestTeaching::aMessageLeavesTheWindowWorking()
{
    QGuiApplication::clipboard()->setText(QStringLiteral("no pair"));
    pressKey(Qt::CTRL | Qt::Key_V);
    QVERIFY(message() != nullptr);
    // The click has to come while the box is really on the screen, where a modal one would hold it
    // back.
    QVERIFY(QTest::qWaitForWindowExposed(message()));
    clickButton(button(*form, buttons::random));
    QVERIFY(form->state().BoardLocked); // Random took the click

    // Queued, because a request to quit has no effect before exec() has started the event loop.
    QTimer::singleShot(0, this, [this] { clickButton(button(*form, buttons::exit)); });
    // The context object of the timer below. It is destroyed at the end of the test, which cancels
    // the timer if it has not fired.
    const QObject fallback;
    // If Exit doesn't end the loop, this does after two seconds. The result is then 7 in place of
    // 0, so the test fails and doesn't hang.
    QTimer::singleShot(2000, &fallback, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 0);
}

void TestTeaching::theMenuOpensWithTheMouseAndTheKeyboard()
{
    QTest::mouseClick(form.get(), Qt::RightButton, {}, {640, 300}); // the window's background
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QStringList entries;
    for (QAction* each : menu->actions()) {
        if (!each->isSeparator()) {
            // trimmed() removes the space left behind by entries without a shortcut, such as
            // "Examples".
            entries << (each->text() + ' ' + each->shortcut().toString()).trimmed();
        }
    }
    QCOMPARE(entries, (QStringList{"Step PgDown",
                                   "Step back Backspace",
                                   "Restart the explanation Home",
                                   "Examples",
                                   "Open a lesson... Ctrl+O",
                                   "Next pair Ctrl+PgDown",
                                   "Previous pair Ctrl+PgUp",
                                   "Undo the pair Ctrl+Z",
                                   "Redo the pair Ctrl+Shift+Z",
                                   "Names and vectors F3",
                                   "Numbers of the test F2",
                                   "Move the ends F4",
                                   "Predict each step F6",
                                   "Do each step yourself F7",
                                   "Challenges",
                                   "Check the challenge F8",
                                   "Presentation view F11",
                                   "Paste a pair Ctrl+V",
                                   "Copy Ctrl+C",
                                   "Save the figure... Ctrl+S",
                                   "Save for tactile printing...",
                                   "Save all stages...",
                                   "Save the lesson...",
                                   "Results...",
                                   "Save the results...",
                                   "Introduction to the test Shift+F1",
                                   "Help F1",
                                   "Exit Ctrl+Q"}));
    menu->close();

    button(*form, buttons::exit)->setFocus(Qt::TabFocusReason);
    pressKey(Qt::SHIFT | Qt::Key_F10);
    // The same menu object as before, so it has to outlive being closed. A menu built anew for
    // each opening would not pass.
    QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) == menu);
    menu->close();
    QCOMPARE(button(*form, buttons::help)->toolTip(), QStringLiteral("Open the help window (F1)"));
    QCOMPARE(button(*form, buttons::exit)->toolTip(), QStringLiteral("End the program (Ctrl+Q)"));
}

void TestTeaching::aRightClickOnTheBoardFixesNoPoint()
{
    // The pointer is brought there before the picture is taken, so anything that the board draws
    // for a mere move is in both images.
    boardMove(*form, {40, 50});
    const QImage before = boardPixels(*form);
    boardPress(*form, {40, 50}, Qt::RightButton);
    boardRelease(*form, {40, 50}, Qt::RightButton);
    QVERIFY(qobject_cast<QMenu*>(QApplication::activePopupWidget()) != nullptr);
    QApplication::activePopupWidget()->close();
    // A first left click at this place would have made it 2.
    QCOMPARE(form->state().EntryPhase, 0);
    QCOMPARE(boardPixels(*form), before);
}

// Provides main() with a QApplication and runs the test slots. The .moc file is included after it
// because a class with Q_OBJECT that is defined in a .cpp file needs its generated code in the
// same file.
QTEST_MAIN(TestTeaching)
#include "test_teaching.moc"
