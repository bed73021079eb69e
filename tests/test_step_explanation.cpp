/*
 * Calls explainStage directly, without a window, and compares the whole outcome for chosen stages
 * and pairs: the message, the next stage, whether rectangles are drawn and whether the explanation
 * ends. Each row is one call, so no state passes between rows, and a stage can be given a pair
 * that would not have reached it by itself.
 */
#include "step_explanation.h"

#include <QTest>

Q_DECLARE_METATYPE(SegmentPair)

namespace {

// Each pair stops at a different point: this one passes everything, firstFails and secondFails
// break one inequality each, and collinearApart passes both inequalities but has separate
// rectangles.
const SegmentPair crossing{{100, 100}, {200, 200}, {50, 220}, {150, 80}};
const SegmentPair firstFails{{10, 10}, {20, 20}, {30, 10}, {40, 20}};
const SegmentPair secondFails{{100, 100}, {200, 100}, {300, 50}, {300, 150}};
const SegmentPair collinearApart{{10, 10}, {20, 20}, {30, 30}, {40, 40}};

const QString step1 = "Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true.";
const QString step2 =
    "Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 is true.";
const QString step2Fails = "Step2: The first inequality is not true. Segments are not crossing.";
const QString step3 = "Step3: Both of inequalities are true. Checking if rectangles are crossing.";
const QString step3Fails = "Step3: The second inequality is not true. Segments are not crossing.";
const QString step4 = "Step4: Rectangles are crossing.";
const QString step4Fails = "Step4: Rectangles are not crossing. Segments are not crossing.";
const QString step5 = "Step5: Rectangles are crossing, the first and second inequalities are "
                      "true. Segments are crossing.";

} // namespace

class TestStepExplanation : public QObject
{
    Q_OBJECT

private slots:
    void explainStage_data();
    void explainStage();
};

void TestStepExplanation::explainStage_data()
{
    QTest::addColumn<int>("stage");
    QTest::addColumn<SegmentPair>("pair");
    // A null QString stands for an outcome without a message, which is not the same as an empty
    // message.
    QTest::addColumn<QString>("status"); // null: the status line is kept
    QTest::addColumn<int>("next");
    QTest::addColumn<bool>("drawsRectangles");
    QTest::addColumn<bool>("concludes");

    // Stage 1 only announces the check, so even a pair that fails it goes on to stage 2.
    QTest::newRow("1 announces the first inequality")
        << 1 << firstFails << step1 << 2 << false << false;
    // The second inequality fails for this pair, but stage 2 looks at the first only.
    QTest::newRow("2, first holds") << 2 << secondFails << step2 << 3 << false << false;
    QTest::newRow("2, first fails") << 2 << firstFails << step2Fails << 1 << false << true;
    QTest::newRow("3, both hold") << 3 << collinearApart << step3 << 4 << false << false;
    QTest::newRow("3, second fails") << 3 << secondFails << step3Fails << 1 << false << true;
    // The pair was already ruled out by an earlier stage. Such rows expect no message, no
    // conclusion and the same stage again, so the explanation waits for a pair that fits.
    QTest::newRow("3, first fails") << 3 << firstFails << QString() << 3 << false << false;
    QTest::newRow("4, rectangles cross") << 4 << crossing << step4 << 5 << true << false;
    // Rectangles are drawn at stage 4 whether they meet or not; a conclusion returns to stage 1,
    // as it does in the other concluding rows.
    QTest::newRow("4, rectangles apart") << 4 << collinearApart << step4Fails << 1 << true << true;
    QTest::newRow("4, first fails") << 4 << firstFails << QString() << 4 << false << false;
    QTest::newRow("4, second fails") << 4 << secondFails << QString() << 4 << false << false;
    // Stage 5 does not ask for the rectangles again, although it concludes from them.
    QTest::newRow("5, crossing") << 5 << crossing << step5 << 1 << false << true;
    QTest::newRow("5, collinear apart") << 5 << collinearApart << QString() << 5 << false << false;
    QTest::newRow("5, first fails") << 5 << firstFails << QString() << 5 << false << false;
}

void TestStepExplanation::explainStage()
{
    QFETCH(int, stage);
    QFETCH(SegmentPair, pair);
    QFETCH(QString, status);
    QFETCH(int, next);
    QFETCH(bool, drawsRectangles);
    QFETCH(bool, concludes);

    // The leading :: is needed because the test slot has the same name and would hide the free
    // function.
    const StepOutcome outcome = ::explainStage(stage, pair);
    // isNull() and not isEmpty(), so that an empty message would not pass for a missing one.
    QCOMPARE(outcome.status.has_value(), !status.isNull());
    if (outcome.status) {
        QCOMPARE(QString::fromStdString(*outcome.status), status);
    }
    QCOMPARE(outcome.nextStage, next);
    QCOMPARE(outcome.drawsRectangles, drawsRectangles);
    QCOMPARE(outcome.concludes, concludes);
}

QTEST_APPLESS_MAIN(TestStepExplanation)
#include "test_step_explanation.moc"
