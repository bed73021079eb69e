// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "predictions.h"

#include <QTest>

using namespace pairs;

// Checks the questions put to a learner before the steps of an explanation: which question a step
// asks, which answer is right for a pair, and the reason given for it. rightAnswer yields an index
// into the list from answersTo, so the first test compares the text found there and catches a
// reordering of either one. The metatype lets Question be a test column.
Q_DECLARE_METATYPE(Question)

class TestPredictionRules : public QObject
{
    Q_OBJECT

private slots:
    void eachAnswerWithItsReason_data();
    void eachAnswerWithItsReason();
    void noQuestionWhereTheStageTellsNothing();
};

void TestPredictionRules::eachAnswerWithItsReason_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<Question>("question");
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("reason");
    QTest::newRow("the same side") << parallel << Question::FirstSides << "On the same side"
                                   << "d1 = 200 and d2 = 200 have the same sign: p3 and p4 lie "
                                      "on the same side of the line through p1 and p2.";
    // p3 equals p1, so d1 = 0, while d2 = 200*50 - 0*100 = 10000. One zero is enough for "On the
    // line", and the reason names only the end that lies there.
    QTest::newRow("an end on the line")
        << SegmentPair{{100, 100}, {200, 150}, {100, 100}, {300, 100}} << Question::FirstSides
        << "On the line"
        << "d1 = 0 and d2 = 10000 include 0: p3 lies on the line through p1 and p2.";
    QTest::newRow("both on the line")
        << collinearApart << Question::SecondSides << "On the line"
        << "d3 = 0 and d4 = 0 include 0: p1 and p2 both lie on the line through p3 and p4.";
    QTest::newRow("rectangles apart")
        << collinearApart << Question::Rectangles << "They do not overlap"
        << "The rectangles' ranges: x 10 to 20 and 30 to 40 do not overlap, y 10 to 20 and 30 to "
           "40 do not overlap.";
    // Here d1 = -17000 and d2 = 7000 differ in sign, as the first inequality needs.
    QTest::newRow("crossing") << typedDefaults << Question::Crossing << "They cross"
                              << "Both inequalities hold and the bounding rectangles overlap.";
}

void TestPredictionRules::eachAnswerWithItsReason()
{
    QFETCH(SegmentPair, pair);
    QFETCH(Question, question);
    QFETCH(QString, answer);
    QFETCH(QString, reason);
    QCOMPARE(QString::fromStdString(answersTo(question).at(rightAnswer(question, pair))), answer);
    QCOMPARE(QString::fromStdString(reasonFor(question, pair)), reason);
}

// Step 1 says only what it checks; a stage that a pair put in the middle of an explanation does
// not reach does nothing.
void TestPredictionRules::noQuestionWhereTheStageTellsNothing()
{
    QCOMPARE(questionBefore(1, typedDefaults), std::nullopt);
    QCOMPARE(questionBefore(2, typedDefaults), std::optional(Question::FirstSides));
    // With d1 and d2 both 200, this pair already fails the first inequality, so the later stage
    // has nothing to ask.
    QCOMPARE(questionBefore(4, parallel), std::nullopt);
    // The rectangles of this pair lie apart, which leaves no question for this stage.
    QCOMPARE(questionBefore(5, collinearApart), std::nullopt);
}

QTEST_APPLESS_MAIN(TestPredictionRules)
#include "test_prediction_rules.moc"
