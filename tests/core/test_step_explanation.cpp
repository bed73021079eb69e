// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "step_explanation.h"

#include <QTest>

using namespace messages;
using namespace pairs;

// Checks what explainStage reports for a stage and a pair: the message for the status line, the
// stage that follows, whether the rectangles are drawn and whether the test is concluded. The rows
// take each of the five stages with pairs that pass it, fail at it or never get that far, and the
// slot compares the outcome field by field.
class TestStepExplanation : public QObject
{
    Q_OBJECT

private slots:
    void explainStage_data();
    void explainStage();
};

// Three patterns run through the rows. A stage that is passed leads to the next one, a stage that
// concludes leads back to 1, and a stage the pair cannot reach keeps the status line and returns
// its own number.
void TestStepExplanation::explainStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<QString>("status"); // null: the status line is kept
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("drawsRectangles");
    QTest::addColumn<bool>("concludes");

    // The parallel pair fails the first inequality, but stage 1 only announces it, so the outcome
    // is still to go on to 2.
    QTest::newRow("1 announces the first inequality")
        << 1 << parallel << QString(step1) << 2 << false << false;
    QTest::newRow("2, first holds") << 2 << secondFails << QString(step2) << 3 << false << false;
    QTest::newRow("2, first fails") << 2 << parallel << QString(step2Fails) << 1 << false << true;
    QTest::newRow("3, both hold") << 3 << collinearApart << QString(step3) << 4 << false << false;
    QTest::newRow("3, second fails")
        << 3 << secondFails << QString(step3Fails) << 1 << false << true;
    QTest::newRow("3, first fails") << 3 << parallel << QString() << 3 << false << false;
    QTest::newRow("4, rectangles cross")
        << 4 << typedDefaults << QString(step4) << 5 << true << false;
    // The rectangles are drawn when they lie apart too, since they are the reason for the
    // conclusion.
    QTest::newRow("4, rectangles apart")
        << 4 << collinearApart << QString(step4Fails) << 1 << true << true;
    QTest::newRow("4, first fails") << 4 << parallel << QString() << 4 << false << false;
    QTest::newRow("4, second fails") << 4 << secondFails << QString() << 4 << false << false;
    QTest::newRow("5, crossing") << 5 << typedDefaults << QString(step5) << 1 << false << true;
    // Both inequalities hold for this pair, so stage 5 has to look at the rectangles as well
    // before it says that the segments cross.
    QTest::newRow("5, collinear apart") << 5 << collinearApart << QString() << 5 << false << false;
    QTest::newRow("5, first fails") << 5 << parallel << QString() << 5 << false << false;
}

void TestStepExplanation::explainStage()
{
    QFETCH(int, stage);
    QFETCH(SegmentPair, pair);
    QFETCH(QString, status);
    QFETCH(int, next);
    QFETCH(bool, drawsRectangles);
    QFETCH(bool, concludes);

    const StepOutcome outcome = ::explainStage(stage, pair);
    // A null QString stands for no message, which an empty string would not. Comparing this first
    // means that a missing message fails here and is not passed over by the if below.
    QCOMPARE(outcome.status.has_value(), !status.isNull());
    if (outcome.status) {
        QCOMPARE(QString::fromStdString(*outcome.status), status);
    }
    QCOMPARE(outcome.nextStage, next);
    QCOMPARE(outcome.drawsRectangles, drawsRectangles);
    QCOMPARE(outcome.concludes(), concludes);
}

QTEST_APPLESS_MAIN(TestStepExplanation)
#include "test_step_explanation.moc"
