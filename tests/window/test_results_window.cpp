// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "program_language.h"
#include "question_window.h"
#include "results.h"
#include "tform1.h"

#include <QAction>
#include <QDateTime>
#include <QFile>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QSettings>
#include <QTemporaryDir>
#include <QTest>

using namespace pairs;

namespace {

// Predicting on the typed defaults: before Step 2 the right answer (1, on different sides), before
// Step 3 a wrong one (3, on the line).
void predictTwoSteps(TForm1& form)
{
    // The later keys act on this pair, so its coordinates are the ones that the window's text and
    // the saved rows are checked against.
    constructPair(form, typedDefaults);
    pressKey(Qt::Key_F6);
    pressKey(Qt::Key_PageDown);
    // The first pass answers with key 1 and the second with key 3. That leaves one right and one
    // wrong answer, which the counts and the list of wrong answers in the tests below rely on.
    for (const Qt::Key answer : {Qt::Key_1, Qt::Key_3}) {
        pressKey(Qt::Key_PageDown);
        // The window is looked up once on each pass, so it has to exist by the time the key press
        // returns. The macro that follows waits only for it to become active.
        const auto* asked = form.findChild<QuestionWindow*>("predictWindow");
        QTRY_VERIFY(asked != nullptr && asked->isActiveWindow());
        pressKey(answer);
        QVERIFY(asked->isActiveWindow()); // on what the answer was told
    }
}

QString readWhole(const QString& path)
{
    // A file that cannot be opened reads as an empty string, so a caller that looks for some text
    // in it fails its check instead of stopping here.
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? QString::fromUtf8(file.readAll()) : QString();
}

} // namespace

// Each test drives a TForm1 of its own through keys and actions. Where a save would need a file
// name or the learner's name, the test supplies a function that returns it, so that nothing waits
// for a dialog.
class TestResultsWindow : public QObject
{
    Q_OBJECT

private slots:
    void theWindowShowsTheCountsAndTheWrongAnswers();
    void savedInTheLearnersLanguageWithTheSameColumns_data();
    void savedInTheLearnersLanguageWithTheSameColumns();
    void aSaveThatFailsSaysSoAndWritesNothing();
    // This test redirects the settings path for the whole process, so a slot declared after it
    // would run with that path too.
    void theNameRememberedIsNotAskedAgain();
};

void TestResultsWindow::theWindowShowsTheCountsAndTheWrongAnswers()
{
    TForm1 form;
    showAndActivate(form);
    QVERIFY(!action(form, "saveResults")->isEnabled()); // no answer yet
    predictTwoSteps(form);
    QVERIFY(action(form, "saveResults")->isEnabled());
    action(form, "showResults")->trigger();
    const auto* shown = form.findChild<QPlainTextEdit*>();
    QVERIFY(shown != nullptr);
    QTRY_VERIFY(shown->isVisible());
    // The whole text is compared, so the parts without an answer must be listed as 0 of 0. The
    // question answered with key 1 appears only in the counts. The one answered with key 3 is also
    // listed, after the eight coordinates of its pair.
    QCOMPARE(shown->toPlainText(),
             QString("First inequality: 1 of 1 right\n"
                     "Second inequality: 0 of 1 right\n"
                     "Rectangles: 0 of 0 right\n"
                     "Verdict: 0 of 0 right\n"
                     "Challenges: 0 of 0 right\n"
                     "\n"
                     "The answers that were wrong:\n"
                     "100 100 200 200 50 220 150 80: Do p1 and p2 lie on different sides of the "
                     "line through p3 and p4, or on it? Answered: On the line. Right: On different "
                     "sides.\n"));
}

void TestResultsWindow::savedInTheLearnersLanguageWithTheSameColumns_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QString>("firstAnswer"); // as the learner read it
    QTest::newRow("English") << ""
                             << "On different sides";
    QTest::newRow("German") << "de"
                            << "Auf verschiedenen Seiten";
}

void TestResultsWindow::savedInTheLearnersLanguageWithTheSameColumns()
{
    QFETCH(QString, language);
    QFETCH(QString, firstAnswer);
    // Declared before the form, and so destroyed after it: the language object covers the form's
    // whole life.
    const ProgramLanguage speaking(language);
    TForm1 form;
    showAndActivate(form);
    const QTemporaryDir folder;
    QString path = folder.filePath("results.csv");
    int asked = 0;
    // The function holds path by reference, so the save has to be triggered while path is still in
    // scope.
    form.setSaveFileNameSource([&path] { return path; });
    // The name holds a comma and quotes so that the file has to quote it. The counter shows that
    // one save asks once, although it writes two answers.
    form.setLearnerNameSource([&asked]() -> std::optional<QString> {
        ++asked;
        return QStringLiteral("Jo, \"the\" learner");
    });
    predictTwoSteps(form);
    action(form, "saveResults")->trigger();
    QCOMPARE(asked, 1);
    const ResultsReading reading = resultsFromFile(readWhole(path).toStdString());
    QCOMPARE(reading.badLine, 0);
    QCOMPARE(reading.answers.size(), std::size_t(2));
    const GivenAnswer& first = reading.answers.front();
    QCOMPARE(first.pair, typedDefaults);
    QCOMPARE(first.part, TestPart::FirstInequality);
    // The answer's text follows the language of the row, while the key below is the same for both
    // rows. That is what lets results saved in different languages be compared.
    QCOMPARE(QString::fromStdString(first.answer), firstAnswer);
    QCOMPARE(QString::fromStdString(first.answerKey), QString("different-sides"));
    QVERIFY(first.right);
    QVERIFY(QDateTime::fromString(QString::fromStdString(first.time), Qt::ISODate).isValid());
    // The second answer was wrong, so this key is the right answer's and not the one the learner
    // gave.
    QCOMPARE(QString::fromStdString(reading.answers.back().rightKey), QString("different-sides"));
    // CSV puts a field with a comma or quotes inside quotes and doubles the inner ones: Jo, "the"
    // learner becomes "Jo, ""the"" learner".
    QVERIFY(readWhole(path).contains(",\"Jo, \"\"the\"\" learner\","));
    settle();
    QCOMPARE(said(form), QString(language.isEmpty() ? "Saved to results.csv."
                                                    : "Gespeichert als results.csv."));
}

void TestResultsWindow::aSaveThatFailsSaysSoAndWritesNothing()
{
    TForm1 form;
    showAndActivate(form);
    const QTemporaryDir folder;
    // The folder in this path is never created, so the file cannot be opened for writing.
    QString path = folder.filePath("no such folder/results.csv");
    form.setSaveFileNameSource([&path] { return path; });
    // This is a given name that happens to be empty, not std::nullopt, so the optional still holds
    // a value.
    form.setLearnerNameSource([]() -> std::optional<QString> { return QString(); });
    predictTwoSteps(form);
    action(form, "saveResults")->trigger();
    settle();
    QVERIFY(!QFile::exists(path));
    QVERIFY(!said(form).contains("results.csv"));
    const auto* told = form.findChild<QMessageBox*>();
    QVERIFY(told != nullptr && told->isVisible());
    // Only the start is compared, which leaves the rest of the message free.
    QVERIFY2(told->text().startsWith("The results could not be saved as "),
             qPrintable(told->text()));
}

// With the settings in a folder of the test's own, a name remembered there is the learner's.
void TestResultsWindow::theNameRememberedIsNotAskedAgain()
{
    const QTemporaryDir settingsFolder;
    // The path is set before any QSettings object is made here, because setPath has no effect on
    // objects that exist already.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, settingsFolder.path());
    // The temporary object is destroyed at the end of this statement, which writes the name out
    // before the form is constructed.
    QSettings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel"))
        .setValue(QStringLiteral("learner/name"), QStringLiteral("Remembered Name"));
    TForm1 form;
    showAndActivate(form);
    const QTemporaryDir folder;
    QString path = folder.filePath("results.csv");
    form.setSaveFileNameSource([&path] { return path; });
    predictTwoSteps(form);
    action(form, "saveResults")->trigger(); // no dialog: it would never be answered here
    // This name has no comma or quotes, so it stands unquoted, directly before the column with the
    // pair's coordinates.
    QVERIFY(readWhole(path).contains(",Remembered Name,100 100 200 200 50 220 150 80,"));
}

QTEST_MAIN(TestResultsWindow)
#include "test_results_window.moc"
