// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example_pairs.h"
#include "fixtures.h"
#include "lesson.h"

#include <QFile>
#include <QTest>

namespace {

// Tests lessons as text: reading lines into pairs, names, settings and problems, refusing input
// that is no text, and writing a lesson back byte for byte. Most slots go through read, then
// compare the lesson by way of pairsOf and problemsOf, which flatten it into lists of strings that
// show well when a comparison fails. A bad line yields a problem and the rest is still read,
// whereas a refusal leaves neither pairs nor problems. Insertions are checked in the written text
// and by reading that text again.
const QString order = QStringLiteral("in the order x1 y1 x2 y2 x3 y3 x4 y4.");

// Each pair as the tests write it, with its name after a bar.
QStringList pairsOf(const Lesson& lesson)
{
    QStringList pairs;
    for (std::size_t i = 0; i < lesson.size(); ++i) {
        pairs << QString::fromUtf8(toByteArray(lesson.at(i).pair)) + " | " +
                     QString::fromStdString(lesson.at(i).name);
    }
    return pairs;
}

// Gives "line: reason". Lines count from 1 and include those that were read well, so a good fifth
// line leaves a gap between 4 and 6.
QStringList problemsOf(const LessonReading& reading)
{
    QStringList problems;
    for (const LessonProblem& problem : reading.problems) {
        problems << QString::number(problem.line) + ": " + QString::fromStdString(problem.reason);
    }
    return problems;
}

LessonReading read(const QByteArray& text)
{
    // The size is passed along so that a NUL byte does not cut the text short. The view points
    // into the caller's bytes, often a temporary, so the lesson that comes back must hold its own
    // text.
    return lessonFromText(
        std::string_view(text.constData(), static_cast<std::size_t>(text.size())));
}

} // namespace

class TestLessonRules : public QObject
{
    Q_OBJECT

private slots:
    void readsItsLines_data();
    void readsItsLines();
    void refusesWhatIsNoText_data();
    void refusesWhatIsNoText();
    void writesBackWhatItRead_data();
    void writesBackWhatItRead();
    void addsAPairAfterTheOneShown();
    void beginsALessonOfItsOwn();
    void saysThePlace();
    void theExampleLessonHoldsTheExamples();
    void readsTheRoomItSets_data();
    void readsTheRoomItSets();
};

void TestLessonRules::readsItsLines_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("title");
    QTest::addColumn<QStringList>("pairs");
    QTest::addColumn<QStringList>("problems");

    // Ends with the bar, so it is also the full expected entry for a pair without a name.
    const QString typed = "(100, 100)-(200, 200) / (50, 220)-(150, 80) | ";
    QTest::newRow("a title, comments, blank lines, names")
        << QByteArray("# For Monday\n"
                      "Title: Four cases\n"
                      "\n"
                      "100 100 200 200 50 220 150 80 Crossing\n"
                      "  # the next two touch\n"
                      "40,60,140,40,200,200,320,260, Apart\n"
                      "(100, 100) (200, 100) (150, 100) (150, 200) One end on the other (a T)\n"
                      "60 200 160 100 160 100 300 180\n")
        << "Four cases"
        << QStringList{typed + "Crossing", "(40, 60)-(140, 40) / (200, 200)-(320, 260) | Apart",
                       "(100, 100)-(200, 100) / (150, 100)-(150, 200) | One end on the other (a T)",
                       "(60, 200)-(160, 100) / (160, 100)-(300, 180) | "}
        << QStringList{};
    // The key is matched in lower case too, and neither the spaces around a value nor the carriage
    // return end up in the title or the name.
    QTest::newRow("CRLF and a byte order mark")
        << QByteArray("\xEF\xBB\xBFtitle:  Ends \r\n100 100 200 200 50 220 150 80 Crossing \r\n")
        << "Ends" << QStringList{typed + "Crossing"} << QStringList{};
    QTest::newRow("spreadsheet rows under a header row")
        << QByteArray("X1\tY1\tX2\tY2\tX3\tY3\tX4\tY4\tName\n"
                      "100\t100\t200\t200\t50\t220\t150\t80\tthe T, typed\n"
                      "100\t100\t200\t200\t50\t220\t150\t80\t\t\n")
        << "" << QStringList{typed + "the T, typed", typed} << QStringList{};
    QTest::newRow("no line break at the end, a name in Cyrillic")
        << QByteArray("100 100 200 200 50 220 150 80 \xD0\xA2") << ""
        << QStringList{typed + QString::fromUtf8("\xD0\xA2")} << QStringList{};

    QTest::newRow("every kind of bad line, the good ones still read")
        << QByteArray("100 100 200 200 50 220 150\n"
                      "100 100 200 200 50 220 150 80 9 the ninth\n"
                      "400 100 200 200 50 220 150 80 far right\n"
                      "100 100 200 abc 50 220 150 80\n"
                      "100 100 200 200 50 220 150 80 Crossing\n"
                      "100\t100,5\t200\t200\t50\t220\t150\t80\n"
                      "x1 y1 x2 y2 x3 y3 x4 y4\n")
        << "" << QStringList{typed + "Crossing"}
        << QStringList{
               "1: Found 7 numbers; a pair takes eight, " + order,
               "2: Found 9 numbers; a pair takes eight, " + order,
               "3: x1 is 400, outside its range 5 to 350.",
               "4: \"abc\" is not a whole number; a pair takes eight whole numbers, " + order,
               "6: \"100,5\" looks like a number with a decimal comma; a pair takes eight "
               "whole numbers, " +
                   order,
               "7: \"x1\" is not a whole number; a pair takes eight whole numbers, " + order};
    // With seven numbers the first word of the name stands where y4 should be, so that word is
    // what gets reported.
    QTest::newRow("a name in place of a number")
        << QByteArray("100 100 200 200 50 220 150 the T\n") << "" << QStringList{}
        << QStringList{"1: \"the\" is not a whole number; a pair takes eight whole numbers, " +
                       order};
    QTest::newRow("empty") << QByteArray() << "" << QStringList{} << QStringList{};
}

void TestLessonRules::readsItsLines()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, title);
    QFETCH(QStringList, pairs);
    QFETCH(QStringList, problems);

    const LessonReading reading = read(text);
    // Checked first, so that a refused text cannot pass a row that expects empty lists.
    QCOMPARE(QString::fromStdString(reading.refused), QString());
    QCOMPARE(QString::fromStdString(reading.lesson.title()), title);
    QCOMPARE(pairsOf(reading.lesson), pairs);
    QCOMPARE(problemsOf(reading), problems);
}

void TestLessonRules::refusesWhatIsNoText_data()
{
    QTest::addColumn<QByteArray>("text");
    QTest::addColumn<QString>("reason");

    const QString notText = "It is not a text file in UTF-8.";
    // The length is given because the constructor would otherwise stop at the NUL: 15 characters,
    // the NUL, 14 more and the line break make 31. The space after \0 also ends the escape, which
    // would swallow a digit.
    QTest::newRow("a NUL byte") << QByteArray("100 100 200 200\0 50 220 150 80\n", 31) << notText;
    QTest::newRow("a PNG's first bytes") << QByteArray("\x89PNG\r\n\x1a\n") << notText;
    // In UTF-8 the byte E9 opens a sequence of three, and the line break after it cannot continue
    // one.
    QTest::newRow("Latin-1") << QByteArray("100 100 200 200 50 220 150 80 caf\xE9\n") << notText;
    QTest::newRow("a cut sequence") << QByteArray("100 100 200 200 50 220 150 80 \xD0") << notText;
    // These three bytes would give U+D800, a surrogate, which UTF-8 does not allow; the two rows
    // below are a longer form than needed and U+110000.
    QTest::newRow("a surrogate") << QByteArray("\xED\xA0\x80") << notText;
    QTest::newRow("an overlong slash") << QByteArray("\xC0\xAF") << notText;
    QTest::newRow("beyond U+10FFFF") << QByteArray("\xF4\x90\x80\x80") << notText;
    // One byte over the limit; a text of exactly the limit is read and written back in a later
    // slot.
    QTest::newRow("one byte too large") << QByteArray(static_cast<int>(lessonSizeLimit) + 1, '\n')
                                        << "It is larger than a lesson can be (1024 KiB).";
}

void TestLessonRules::refusesWhatIsNoText()
{
    QFETCH(QByteArray, text);
    QFETCH(QString, reason);

    const LessonReading reading = read(text);
    QCOMPARE(QString::fromStdString(reading.refused), reason);
    QVERIFY(reading.lesson.empty());
    QVERIFY(reading.problems.empty());
}

void TestLessonRules::writesBackWhatItRead_data()
{
    QTest::addColumn<QByteArray>("text");

    // The comment, the doubled space before the name and the line with too few numbers all have to
    // survive, so the lesson must keep its lines as they came and not rebuild them from the pairs.
    QTest::newRow("comments, a title, a bad line")
        << QByteArray("# For Monday\nTitle: Cases\n\n100 100 200 200 50 220 150 80  Crossing\n"
                      "1 2 3\n");
    QTest::newRow("CRLF, a byte order mark, no break at the end")
        << QByteArray("\xEF\xBB\xBF# a\r\n 40,60,140,40,200,200,320,260 \r\n\r\nx");
    QTest::newRow("a lone carriage return in a line") << QByteArray("a\rb\n\n");
    QTest::newRow("the largest") << QByteArray(static_cast<int>(lessonSizeLimit), '\n');
}

void TestLessonRules::writesBackWhatItRead()
{
    QFETCH(QByteArray, text);
    QCOMPARE(QByteArray::fromStdString(read(text).lesson.text()), text);
}

void TestLessonRules::addsAPairAfterTheOneShown()
{
    Lesson lesson =
        read("Title: Cases\r\n100 100 200 200 50 220 150 80 Crossing\r\n# end\r\n5 5 6 6 7 7 8 8")
            .lesson;
    // The new line goes straight after the line of pair 0, ahead of the comment, and the result is
    // the new pair's own index.
    QCOMPARE(lesson.insertAfter(0, {pairs::parallel, "side by side"}), std::size_t{1});
    // Without a place the pair goes to the end. Three pairs are there by now, so its index is 3.
    QCOMPARE(lesson.insertAfter(std::nullopt, {pairs::collinearApart, ""}), std::size_t{3});
    // The last line had no break and gets one before the new line is added. New lines take the
    // CRLF of the text, and an empty name leaves no space behind the numbers.
    QCOMPARE(QByteArray::fromStdString(lesson.text()),
             QByteArray("Title: Cases\r\n100 100 200 200 50 220 150 80 Crossing\r\n"
                        "10 10 20 20 30 10 40 20 side by side\r\n# end\r\n5 5 6 6 7 7 8 8\r\n"
                        "10 10 20 20 30 30 40 40\r\n"));
    QCOMPARE(pairsOf(lesson).at(1), "(10, 10)-(20, 20) / (30, 10)-(40, 20) | side by side");
    QCOMPARE(pairsOf(lesson).at(2), "(5, 5)-(6, 6) / (7, 7)-(8, 8) | ");

    const Lesson again = read(QByteArray::fromStdString(lesson.text())).lesson;
    QCOMPARE(pairsOf(again), pairsOf(lesson));
}

void TestLessonRules::beginsALessonOfItsOwn()
{
    Lesson lesson = Lesson::begun();
    lesson.insertAfter(std::nullopt, {pairs::typedDefaults, "Crossing"});
    const QByteArray text = QByteArray::fromStdString(lesson.text());
    // A new lesson opens with a comment that explains the format; the reading below shows that it
    // is not taken for a bad pair.
    QCOMPARE(text, "# A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 and its name.\n"
                   "100 100 200 200 50 220 150 80 Crossing\n");
    const LessonReading reading = read(text);
    QCOMPARE(pairsOf(reading.lesson), pairsOf(lesson));
    QVERIFY(reading.problems.empty());
}

void TestLessonRules::saysThePlace()
{
    // The index counts from 0 and the words from 1. An empty name drops the colon as well.
    QCOMPARE(QString::fromStdString(placeInLesson(2, 8, "the T")), "3 of 8: the T");
    QCOMPARE(QString::fromStdString(placeInLesson(0, 1, "")), "1 of 1");
}

// The lesson installed for teachers to begin with: every example, in the menu's order and names.
void TestLessonRules::theExampleLessonHoldsTheExamples()
{
    // CASES_FILE has to be a string literal set by the build, since QStringLiteral takes nothing
    // else.
    QFile file(QStringLiteral(CASES_FILE));
    QVERIFY(file.open(QIODevice::ReadOnly));
    const LessonReading reading = read(file.readAll());
    QVERIFY(reading.problems.empty());
    QCOMPARE(QString::fromStdString(reading.lesson.title()),
             QStringLiteral("The cases the test must get right"));
    // A difference in size ends the slot here, so at(i) below stays within the lesson.
    QCOMPARE(reading.lesson.size(), examplePairs.size());
    for (std::size_t i = 0; i < examplePairs.size(); ++i) {
        QCOMPARE(reading.lesson.at(i).pair, examplePairs[i].pair);
        QCOMPARE(QString::fromStdString(reading.lesson.at(i).name),
                 QString::fromLatin1(examplePairs[i].name));
    }
}

// Has to stand outside any namespace and before the first use; it lets QTest carry LessonMode, and
// with it QList<LessonMode>, in a column.
Q_DECLARE_METATYPE(LessonMode)

// Lines of settings, each kept as it came; a bad one is reported by its line and sets nothing.
void TestLessonRules::readsTheRoomItSets_data()
{
    QTest::addColumn<QString>("settings");
    QTest::addColumn<bool>("modesNamed");
    QTest::addColumn<QList<LessonMode>>("modes");
    QTest::addColumn<int>("challenge");   // -1: none
    QTest::addColumn<QString>("problem"); // on line 2, after the title
    QTest::newRow("none") << "" << false << QList<LessonMode>{} << -1 << "";
    QTest::newRow("modes") << "Modes: names, numbers, predict, presentation\n"
                           << true
                           << QList<LessonMode>{LessonMode::NamesAndVectors,
                                                LessonMode::NumbersWindow, LessonMode::Predict,
                                                LessonMode::Presentation}
                           << -1 << "";
    QTest::newRow("modes in capitals")
        << "MODES:  Do ,Names\n"
        << true << QList<LessonMode>{LessonMode::DoEachStep, LessonMode::NamesAndVectors} << -1
        << "";
    // An empty list is still a setting: modes holds a value with nothing in it, unlike the first
    // row, where the lesson says nothing about modes.
    QTest::newRow("every mode off") << "Modes:\n" << true << QList<LessonMode>{} << -1 << "";
    // One unknown name voids the whole line, so "names" is not kept either.
    QTest::newRow("an unknown mode")
        << "Modes: names, colour\n"
        << false << QList<LessonMode>{} << -1
        << "\"colour\" is not a mode; the modes are names, numbers, predict, do and presentation.";
    QTest::newRow("predict and do") << "Modes: predict, do\n"
                                    << false << QList<LessonMode>{} << -1
                                    << "predict and do are one at a time: name one of them.";
    QTest::newRow("a challenge") << "Challenge: touching\n"
                                 << false << QList<LessonMode>{} << int(Challenge::TouchingAtAnEnd)
                                 << "";
    QTest::newRow("a T") << "challenge: T\n"
                         << false << QList<LessonMode>{} << int(Challenge::T) << "";
    QTest::newRow("an unknown challenge")
        << "Challenge: square\n"
        << false << QList<LessonMode>{} << -1
        << "\"square\" is not a challenge; the challenges are crossing, first-rules-out, "
           "both-hold-apart, only-second-rules-out, touching, t, collinear-overlapping, "
           "collinear-apart and parallel-apart.";
    QTest::newRow("two challenges") << "Challenge: crossing\nChallenge: t\n"
                                    << false << QList<LessonMode>{} << int(Challenge::Crossing)
                                    << "A lesson sets one challenge; this is a second.";
}

void TestLessonRules::readsTheRoomItSets()
{
    QFETCH(QString, settings);
    QFETCH(bool, modesNamed);
    QFETCH(QList<LessonMode>, modes);
    QFETCH(int, challenge);
    QFETCH(QString, problem);
    const std::string text =
        "Title: Rooms\n" + settings.toStdString() + "100 100 200 200 50 220 150 80 Crossing\n";
    const LessonReading reading = lessonFromText(text);
    // Refers into reading, which has to outlive it. Inside this slot the name also hides the
    // helper read, so the text goes to lessonFromText directly.
    const LessonSettings& read = reading.lesson.settings();
    QCOMPARE(read.modes.has_value(), modesNamed);
    if (read.modes) {
        QCOMPARE(QList<LessonMode>(read.modes->begin(), read.modes->end()), modes);
    }
    QCOMPARE(read.challenge ? int(*read.challenge) : -1, challenge);
    QCOMPARE(reading.lesson.size(), std::size_t(1)); // the pair read all the same
    if (problem.isEmpty()) {
        QVERIFY(reading.problems.empty());
    } else {
        QCOMPARE(reading.problems.size(), std::size_t(1));
        QCOMPARE(QString::fromStdString(reading.problems.front().reason), problem);
        QCOMPARE(reading.problems.front().line, settings.count('\n') + 1);
    }
    QCOMPARE(reading.lesson.text(), text); // Save the lesson writes the settings back
}

QTEST_APPLESS_MAIN(TestLessonRules)
#include "test_lesson_rules.moc"
