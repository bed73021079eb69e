// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "results.h"

#include <QTest>

using namespace pairs;

namespace {

// Checks the record of a learner's answers: how an answer is built, written to a comma-separated
// file, read back and summed up. The answers come from session(), where stamped() puts a fixed
// time and case on each, so that two calls give equal lists and a test can compare a file read
// back with a second call. The same four answers feed the summary, whose expected counts therefore
// change with any change to them.
GivenAnswer stamped(GivenAnswer given, const char* time, const char* pairCase)
{
    given.time = time;
    given.pairCase = pairCase;
    return given;
}

// A session's answers: a prediction right, a sign wrong, a rectangle off, a challenge met.
std::vector<GivenAnswer> session()
{
    // The last argument of predictionGiven and taskGiven is the index of the chosen answer. Index
    // 0 is right for the prediction but means "Positive" for the sign of d1, which is -50*100 -
    // 120*100 = -17000.
    return {stamped(predictionGiven(Question::FirstSides, typedDefaults, 0), "2027-01-02T09:00:00",
                    "1 of 2: Crossing"),
            stamped(taskGiven(Task::SignOfD1, typedDefaults, 0), "2027-01-02T09:01:00",
                    "1 of 2: Crossing"),
            stamped(rectangleGiven(Task::BlueRectangle, typedDefaults, {53, 80, 150, 220}),
                    "2027-01-02T09:02:00", ""),
            stamped(challengeGiven(Challenge::ParallelApart, parallel), "2027-01-02T09:03:00",
                    "Side, by \"side\"\nand more")};
}

} // namespace

class TestResults : public QObject
{
    Q_OBJECT

private slots:
    void eachAnswerKeepsWhatWasAskedAndAnswered();
    void aFileIsReadBackColumnByColumn();
    void aFileThatIsNoneIsNamedByItsLine_data();
    void aFileThatIsNoneIsNamedByItsLine();
    void aSummaryCountsEachPartAndThePairsMostOftenWrong();
};

void TestResults::eachAnswerKeepsWhatWasAskedAndAnswered()
{
    const std::vector<GivenAnswer> answers = session();
    // The answers are picked by their place in session(), so its order has to stay: prediction,
    // sign, rectangle, challenge.
    const GivenAnswer& sign = answers[1];
    QCOMPARE(sign.part, TestPart::FirstInequality);
    QCOMPARE(QString::fromStdString(sign.kind), QString("task"));
    QCOMPARE(QString::fromStdString(sign.question),
             QString("d1 = (p3-p1)x(p2-p1): is it positive, negative or zero?"));
    QCOMPARE(QString::fromStdString(sign.answer + "/" + sign.answerKey),
             QString("Positive/positive"));
    QCOMPARE(QString::fromStdString(sign.rightAnswer + "/" + sign.rightKey),
             QString("Negative/negative"));
    QVERIFY(!sign.right);
    // The rectangle was given as left 53, top 80, right 150, bottom 220. Its left side should be
    // 50, and the key records only that it is off.
    const GivenAnswer& rectangle = answers[2];
    QCOMPARE(QString::fromStdString(rectangle.answer), QString("x 53 to 150, y 80 to 220"));
    QCOMPARE(QString::fromStdString(rectangle.rightAnswer), QString("x 50 to 150, y 80 to 220"));
    QCOMPARE(QString::fromStdString(rectangle.answerKey), QString("off"));
    QVERIFY(answers[0].right && answers[3].right);
    QCOMPARE(answers[3].part, TestPart::Challenges);
}

// A name and a case with a comma, quotes and a line break come back as they went.
void TestResults::aFileIsReadBackColumnByColumn()
{
    const std::string file = resultsFile(session(), "Ana, \"the\" learner\nof 9b");
    // A field with a comma, a quote or a line break is put in quotes and its own quotes are
    // doubled. The break inside the name stays a bare \n, while the header ends in \r\n.
    QVERIFY(QString::fromStdString(file).startsWith(
        "time,learner,pair,case,part,kind,question,answer,right_answer,right,answer_key,"
        "right_answer_key\r\n2027-01-02T09:00:00,\"Ana, \"\"the\"\" learner\nof 9b\",100 100 200 "
        "200 50 220 150 80,1 of 2: Crossing,first-inequality,prediction,"));
    const ResultsReading reading = resultsFromFile(file);
    // A badLine of 0 means the whole file was read, since lines count from 1.
    QCOMPARE(reading.badLine, 0);
    const std::vector<GivenAnswer> written = session();
    // Checked before the loop, because a shorter list would be indexed past its end.
    QCOMPARE(reading.answers.size(), written.size());
    for (std::size_t index = 0; index < written.size(); ++index) {
        const GivenAnswer& a = reading.answers[index];
        const GivenAnswer& b = written[index];
        QCOMPARE(a.time, b.time);
        QCOMPARE(a.pair, b.pair);
        QCOMPARE(a.pairCase, b.pairCase);
        QCOMPARE(a.part, b.part);
        QCOMPARE(a.kind, b.kind);
        QCOMPARE(a.question, b.question);
        QCOMPARE(a.answer, b.answer);
        QCOMPARE(a.answerKey, b.answerKey);
        QCOMPARE(a.rightAnswer, b.rightAnswer);
        QCOMPARE(a.rightKey, b.rightKey);
        QCOMPARE(a.right, b.right);
    }
}

void TestResults::aFileThatIsNoneIsNamedByItsLine_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("line");
    QTest::addColumn<QString>("problem");
    // These lines end in a bare \n, unlike the \r\n that resultsFile puts after the header; the
    // reader has to take both.
    const QString header = "time,learner,pair,case,part,kind,question,answer,right_answer,right,"
                           "answer_key,right_answer_key\n";
    // A correct row with an empty case. Placed ahead of a bad one, it moves the line expected in
    // the report: header, good, bad gives 3.
    const QString good = "t,n,10 10 20 20 30 10 40 20,,verdict,task,q,a,r,yes,k,k\n";
    QTest::newRow("a lesson") << "Title: Two cases\n100 100 200 200 50 220 150 80\n"
                              << 1
                              << "this is not a results file: its first line is not the header of "
                                 "one.";
    QTest::newRow("a field short") << header + good + "t,n,10 10 20 20 30 10 40 20,,verdict\n"
                                   << 3 << "5 fields, where a row of results has 12.";
    QTest::newRow("no pair") << header + "t,n,10 10 20,,verdict,task,q,a,r,yes,k,k\n"
                             << 2 << "\"10 10 20\" is not a pair.";
    // One message covers both columns, so it quotes the "yes" too, although only the part is wrong
    // here.
    QTest::newRow("an unknown part")
        << header + good + good + "t,n,10 10 20 20 30 10 40 20,,the end,task,q,a,r,yes,k,k\n"
        << 4 << "\"the end\" is not a part of the test, or \"yes\" not yes or no.";
    // The open quote swallows the line break and the rest of the file, so the report has to name
    // the line where it began.
    QTest::newRow("a quote never closed") << header + good + "t,\"n,10 10 20 20\n"
                                          << 3 << "a quote here is never closed.";
}

void TestResults::aFileThatIsNoneIsNamedByItsLine()
{
    QFETCH(QString, text);
    QFETCH(int, line);
    QFETCH(QString, problem);
    const ResultsReading reading = resultsFromFile(text.toStdString());
    QCOMPARE(reading.badLine, line);
    QCOMPARE(QString::fromStdString(reading.problem), problem);
}

// Pairs as often wrong come in the order of their numbers.
void TestResults::aSummaryCountsEachPartAndThePairsMostOftenWrong()
{
    std::vector<GivenAnswer> answers = session();
    const std::vector<GivenAnswer> more = session();
    answers.insert(answers.end(), more.begin(), more.end());
    // Two parallel segments do not cross, so answer 0 is wrong and gives the verdict its only
    // entry. It is not stamped, so its pair is listed without a case.
    answers.push_back(predictionGiven(Question::Crossing, parallel, 0));
    // Two sessions give the first inequality four answers, two of them right. Wrong answers are
    // counted by pair and case together: the rectangle has no case and the sign has one, so the
    // same numbers fill two lines of 2 instead of one of 4. A part without answers is still
    // listed, as 0 of 0.
    QCOMPARE(QString::fromStdString(resultsSummary(answers)),
             QString("First inequality: 2 of 4 right\n"
                     "Second inequality: 0 of 0 right\n"
                     "Rectangles: 0 of 2 right\n"
                     "Verdict: 0 of 1 right\n"
                     "Challenges: 2 of 2 right\n"
                     "The pairs most often answered wrong:\n"
                     "  2 times wrong: 100 100 200 200 50 220 150 80\n"
                     "  2 times wrong: 100 100 200 200 50 220 150 80 (1 of 2: Crossing)\n"
                     "  1 times wrong: 10 10 20 20 30 10 40 20\n"));
}

QTEST_APPLESS_MAIN(TestResults)
#include "test_results.moc"
