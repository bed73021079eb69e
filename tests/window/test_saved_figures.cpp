// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"

#include <QAbstractButton>
#include <QAction>
#include <QFile>
#include <QImage>
#include <QMenu>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <functional>

namespace {

using Steps = std::function<void(TForm1&, const QTemporaryDir&)>;

// What an SVG file says of itself, and what it draws.
struct SvgFile
{
    QString title;
    QString description;
    QStringList rectangles; // each one's colour
    int texts = 0;          // the names and vectors' labels
};

// Reads the file as a stream and keeps the first title and description that are not empty, the
// stroke of each rectangle and the number of texts. On malformed XML the reader reports its end,
// so the result holds what was read up to there.
SvgFile readSvg(const QString& path)
{
    SvgFile read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        // The placeholder makes a title comparison fail with a telling value, where an empty title
        // could be taken for a file that has none.
        read.title = "(unreadable)";
        return read;
    }
    QXmlStreamReader svg(&file);
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (svg.name() == QLatin1String("title") && read.title.isEmpty()) {
            read.title = svg.readElementText();
        } else if (svg.name() == QLatin1String("desc") && read.description.isEmpty()) {
            read.description = svg.readElementText();
        } else if (svg.name() == QLatin1String("rect")) {
            // A rectangle without a stroke adds an empty string, so the list has one entry for
            // each rect element.
            read.rectangles << svg.attributes().value(QLatin1String("stroke")).toString();
        } else if (svg.name() == QLatin1String("text")) {
            ++read.texts;
        }
    }
    return read;
}

void step(TForm1& form)
{
    clickButton(button(form, buttons::step));
}

QString statusLine(const TForm1& form)
{
    return labelText(form, "Label16");
}

} // namespace

// Qt Test keeps column values in its own table by metatype, so a function type has to be declared
// before it can be a column. The macro belongs at global scope, hence its place after the unnamed
// namespace.
Q_DECLARE_METATYPE(Steps)

// A saved figure says which case it shows and at which stage, and Save all stages writes every
// stage of the explanation for a worksheet without changing what the window shows.
class TestSavedFigures : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void theFigureSaysWhatItShows_data();
    void theFigureSaysWhatItShows();
    void savesEveryStage_data();
    void savesEveryStage();
    void asksBeforeReplacingStages();
    void aSetSavedOverALongerOneIsOnePairs();

private:
    // One folder serves the whole test object, so files stay from one test or row to the next.
    // Tests that check for missing files need base names of their own, or a folder of their own as
    // in savesEveryStage.
    QTemporaryDir folder;
};

void TestSavedFigures::theFigureSaysWhatItShows_data()
{
    // Each row carries the actions that bring the window to its stage. The test runs them after it
    // has constructed the typed defaults.
    QTest::addColumn<Steps>("done");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QString>("descriptionStart");

    QTest::newRow("an example after Step 1") << Steps([](TForm1& form, const QTemporaryDir&) {
        submenuEntries(form, "examples").at(3)->trigger(); // "Parallel"
        step(form);
    }) << "Parallel, after Step 1"
                                             << QString("Parallel, after Step 1. ") +
                                                    messages::step1 +
                                                    " Two segments: the first from x 50, y 50";
    QTest::newRow("a lesson's pair before Step 1")
        << Steps([](TForm1& form, const QTemporaryDir& folder) {
               // The line holds eight coordinates and then the pair's name, which becomes the
               // figure's title. The name has a dash beyond ASCII and the characters <, & and >,
               // which SVG must escape, so the title read back shows that the text survives both
               // encodings.
               QString path = folder.filePath("lesson.txt");
               QFile file(path);
               file.open(QIODevice::WriteOnly);
               file.write("10 10 20 20 30 10 40 20 Side by side \xE2\x80\x93 \"<&>\"\n");
               // Closing flushes the line to disk before the form opens the file.
               file.close();
               // Captured by value, because the form keeps this function after the local path is
               // gone.
               form.setOpenFileNameSource([path] { return path; });
               action(form, "openLesson")->trigger();
           })
        << QString::fromUtf8("Side by side \xE2\x80\x93 \"<&>\", before Step 1")
        << QString::fromUtf8("Side by side \xE2\x80\x93 \"<&>\", before Step 1. Two segments");
    // A typed pair has no name of its own, so the title falls back to the general one. For
    // parallel segments Step 2 is the conclusion, and its message is the one for a failed step.
    QTest::newRow("a typed pair at its conclusion")
        << Steps([](TForm1& form, const QTemporaryDir&) {
               constructPair(form, pairs::parallel);
               step(form);
               step(form);
           })
        << "Vantrel figure, after Step 2"
        << QString("Vantrel figure, after Step 2. ") + messages::step2Fails + " Two segments";
    // With no pair on the board the title names no stage. The test compares only the start of the
    // description, here the title and a full stop.
    QTest::newRow("an empty board") << Steps([](TForm1& form, const QTemporaryDir&) {
        clickButton(button(form, buttons::clear));
    }) << "Vantrel figure"
                                    << "Vantrel figure. ";
}

void TestSavedFigures::theFigureSaysWhatItShows()
{
    QFETCH(Steps, done);
    QFETCH(QString, title);
    QFETCH(QString, descriptionStart);

    constructPair(*form, pairs::typedDefaults);
    done(*form, folder);
    // The same state is saved in both formats, and both must carry the same title and description:
    // the SVG in its elements, the PNG in its text entries.
    for (const char* name : {"figure.svg", "figure.png"}) {
        QString path = folder.filePath(name);
        form->setSaveFileNameSource([path] { return path; });
        action(*form, "saveFigure")->trigger();
        const bool svg = QByteArray(name).endsWith(".svg");
        const SvgFile read = svg ? readSvg(path) : SvgFile{};
        // An image that failed to load has no texts, so its empty title fails the comparison, as
        // no row expects an empty one.
        const QImage png = svg ? QImage() : QImage(path);
        const QString savedTitle = svg ? read.title : png.text("Title");
        const QString savedDescription = svg ? read.description : png.text("Description");
        QCOMPARE(savedTitle, title);
        QVERIFY2(savedDescription.startsWith(descriptionStart), qPrintable(savedDescription));
    }
}

void TestSavedFigures::savesEveryStage_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<bool>("namesShown");
    // The index is the step number and entry 0 is the pair before any step, so the list's size is
    // also the number of files expected: six for the crossing pair, three for the parallel one.
    QTest::addColumn<QStringList>("messages"); // a file's each, from the pair alone on

    QTest::newRow("crossing, names and vectors shown")
        << pairs::typedDefaults << true << QStringList{"",
                                                       messages::step1,
                                                       messages::step2,
                                                       messages::step3,
                                                       messages::step4,
                                                       messages::step5};
    QTest::newRow("side by side") << pairs::parallel << false
                                  << QStringList{"", messages::step1, messages::step2Fails};
}

void TestSavedFigures::savesEveryStage()
{
    QFETCH(SegmentPair, pair);
    QFETCH(bool, namesShown);
    QFETCH(QStringList, messages);

    constructPair(*form, pair);
    step(*form);
    // Set before the status line and the board are recorded, so that the later comparison sees
    // only what saving changed.
    action(*form, "namesAndVectors")->setChecked(namesShown);
    const QString shownStatus = statusLine(*form);
    const QImage shownBoard = boardPixels(*form);

    const QTemporaryDir sheets; // a folder of each case's own
    // The chosen name is only a pattern: sheet.svg leads to sheet-pair.svg, sheet-step1.svg and so
    // on, and no file is written under the name itself.
    QString chosen = sheets.filePath("sheet.svg");
    form->setSaveFileNameSource([chosen] { return chosen; });
    action(*form, "saveAllStages")->trigger();

    for (int done = 0; done < messages.size(); ++done) {
        const QString name = done == 0 ? "sheet-pair.svg" : QString("sheet-step%1.svg").arg(done);
        const SvgFile read = readSvg(sheets.filePath(name));
        const QString title = done == 0 ? "Vantrel figure, before Step 1"
                                        : QString("Vantrel figure, after Step %1").arg(done);
        QCOMPARE(read.title, title);
        // Before Step 1 there is no message, so the description goes straight from the title to
        // the segments: "Vantrel figure, before Step 1. Two segments". This local hides the
        // function said inside the loop only.
        const QString said = messages[done].isEmpty() ? QString() : messages[done] + ' ';
        QVERIFY2(read.description.startsWith(title + ". " + said + "Two segments"),
                 qPrintable(read.description));
        // The rectangles from Step 4 on, and the notes only where they are shown.
        QCOMPARE(read.rectangles.contains("#ff0000"), done >= 4);
        // Checked in both directions: texts must be there when names are shown and absent when
        // they are not.
        QCOMPARE(read.texts > 0, namesShown);
    }
    // The size is the number of the first step that must not exist: 6 for the crossing pair and 3
    // for the parallel one.
    QVERIFY(!QFile::exists(sheets.filePath(
        QString("sheet-step%1.svg").arg(messages.size())))); // nothing beyond the conclusion
    QVERIFY(!QFile::exists(chosen));
    settle();
    // The message names the first file and counts the others, so six files give "and 5 more
    // files".
    QCOMPARE(said(*form),
             QString("Saved to sheet-pair.svg and %1 more files.").arg(messages.size() - 1));

    // The window shows what it showed.
    QCOMPARE(form->state().StepState, 2);
    // The board is compared by its pixels as well, so a stage drawn for a file and left on the
    // board would show up here.
    QCOMPARE(statusLine(*form), shownStatus);
    QCOMPARE(boardPixels(*form), shownBoard);
}

void TestSavedFigures::asksBeforeReplacingStages()
{
    // Only one of the names the set will use exists, so the question must list that one alone.
    const QString kept = folder.filePath("kept-step1.svg");
    QFile file(kept);
    QVERIFY(file.open(QIODevice::WriteOnly));
    file.write("mine");
    file.close();
    constructPair(*form, pairs::parallel);
    form->setSaveFileNameSource([this] { return folder.filePath("kept.svg"); });
    action(*form, "saveAllStages")->trigger();

    // The trigger returns while the question is still open, which is why the test can find the box
    // and press its buttons.
    auto* question = form->findChild<QMessageBox*>();
    QVERIFY(question != nullptr);
    QCOMPARE(question->text(),
             QStringLiteral("These files exist already: kept-step1.svg. Replace them?"));
    // Nothing may be written before the answer, not even a file whose name is still free.
    QVERIFY(!QFile::exists(folder.filePath("kept-pair.svg")));
    clickButton(qobject_cast<QPushButton*>(question->button(QMessageBox::Cancel)));
    // The four bytes of "mine" are still there, so Cancel left the old file alone.
    QCOMPARE(QFile(kept).size(), 4);
    QVERIFY(!QFile::exists(folder.filePath("kept-pair.svg")));

    // The question had taken the focus, so the form is made active again before the second
    // attempt.
    showAndActivate(*form);
    action(*form, "saveAllStages")->trigger();
    question = form->findChild<QMessageBox*>();
    QVERIFY(question != nullptr);
    // The default button is the one that agrees, as the replaced file shows next.
    clickButton(qobject_cast<QPushButton*>(question->defaultButton()));
    QCOMPARE(readSvg(kept).title, QStringLiteral("Vantrel figure, after Step 1"));
    QVERIFY(QFile::exists(folder.filePath("kept-step2.svg")));
}

// A set saved over the set of a pair with more stages is still one pair's: the question names the
// files left from the other pair, and they go.
void TestSavedFigures::aSetSavedOverALongerOneIsOnePairs()
{
    // All three saves below use the same base name, so each one meets the files that the earlier
    // ones left.
    form->setSaveFileNameSource([this] { return folder.filePath("sheet.svg"); });
    constructPair(*form, pairs::typedDefaults); // the pair and Steps 1 to 5
    action(*form, "saveAllStages")->trigger();
    QVERIFY(QFile::exists(folder.filePath("sheet-step5.svg")));

    constructPair(*form, pairs::parallel); // the pair and Steps 1 and 2
    action(*form, "saveAllStages")->trigger();
    auto* question = form->findChild<QMessageBox*>();
    QVERIFY(question != nullptr);
    // The question keeps two groups apart: the names this pair writes again, up to Step 2, and
    // those from Step 3 on that it would otherwise leave behind.
    QCOMPARE(question->text(),
             QStringLiteral("These files exist already: sheet-pair.svg, sheet-step1.svg, "
                            "sheet-step2.svg. Replace them, and remove the files of another "
                            "pair's later stages: sheet-step3.svg, sheet-step4.svg, "
                            "sheet-step5.svg?"));
    // One answer covers both parts: the three files are replaced and the three later ones removed.
    clickButton(qobject_cast<QPushButton*>(question->defaultButton()));
    QVERIFY(QFile::exists(folder.filePath("sheet-step2.svg")));
    for (const char* gone : {"sheet-step3.svg", "sheet-step4.svg", "sheet-step5.svg"}) {
        QVERIFY2(!QFile::exists(folder.filePath(gone)), gone);
    }
    QCOMPARE(readSvg(folder.filePath("sheet-step2.svg")).title,
             QStringLiteral("Vantrel figure, after Step 2"));

    // Only the later stages of another pair left: they are named, and go once the user says so.
    QVERIFY(QFile::remove(folder.filePath("sheet-pair.svg")));
    QVERIFY(QFile::remove(folder.filePath("sheet-step1.svg")));
    QVERIFY(QFile::remove(folder.filePath("sheet-step2.svg")));
    // An empty file is enough, so a leftover is recognised by its name and not by its content.
    QFile left(folder.filePath("sheet-step4.svg"));
    QVERIFY(left.open(QIODevice::WriteOnly));
    left.close();
    showAndActivate(*form);
    action(*form, "saveAllStages")->trigger();
    question = form->findChild<QMessageBox*>();
    QVERIFY(question != nullptr);
    // None of this pair's own files exist now, so the question speaks of removal alone.
    QCOMPARE(question->text(),
             QStringLiteral("Remove the files of another pair's later stages, which this pair's "
                            "explanation does not reach: sheet-step4.svg?"));
    clickButton(qobject_cast<QPushButton*>(question->defaultButton()));
    // Agreeing removes the leftover and still writes the new set.
    QVERIFY(!QFile::exists(folder.filePath("sheet-step4.svg")));
    QVERIFY(QFile::exists(folder.filePath("sheet-step2.svg")));
}

QTEST_MAIN(TestSavedFigures)
#include "test_saved_figures.moc"
