/*
 * Drives the main window through its Step button and checks what each press shows: the message,
 * the coordinates, the verdict, the rectangles on the board and whether the button stays enabled.
 * A pair is put in first through the fields and Construct, and then presses move StepState on
 * until a conclusion sets it back to 1. The stage belongs to the window and not to the pair, which
 * the last two tests rely on when they change pairs between presses.
 */
#include "form_driver.h"
#include "main_window_fixture.h"
#include "tform1.h"

#include <QLabel>
#include <QTest>

// Lets the data table below carry whole pairs.
Q_DECLARE_METATYPE(SegmentPair)

namespace {

// The same coordinates as the fields start with, so Button5 alone constructs this pair.
const SegmentPair crossing{{100, 100}, {200, 200}, {50, 220}, {150, 80}};
// The first inequality fails: (p3-p1)x(p2-p1) = (20, 0)x(10, 10) = 200 and (p4-p1)x(p2-p1) = (30,
// 10)x(10, 10) = 200, a product above 0.
const SegmentPair parallel{{10, 10}, {20, 20}, {30, 10}, {40, 20}};
// The first products are 5000 and -5000, so the first inequality holds; the second ones are -20000
// and -10000, whose product is positive, so the second fails.
const SegmentPair secondFails{{100, 100}, {200, 100}, {300, 50}, {300, 150}};
// All cross products are 0, so both inequalities hold, and only the rectangles, 10 to 20 and 30 to
// 40, tell the segments apart.
const SegmentPair collinearApart{{10, 10}, {20, 20}, {30, 30}, {40, 40}};

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// The rectangle's one-pixel border has the colour, but for the few pixels where the other
// rectangle or a segment crosses it.
bool outlineHasColour(const QImage& image, QRect outline, const QColor& colour)
{
    // Counts the border pixels of another colour, each comparison adding 0 or 1. A corner is
    // visited by both loops and so counts twice.
    int others = 0;
    for (int x = outline.left(); x <= outline.right(); ++x) {
        others += image.pixelColor(x, outline.top()) != colour;
        others += image.pixelColor(x, outline.bottom()) != colour;
    }
    for (int y = outline.top(); y <= outline.bottom(); ++y) {
        others += image.pixelColor(outline.left(), y) != colour;
        others += image.pixelColor(outline.right(), y) != colour;
    }
    return others <= 12;
}

} // namespace

class TestStep : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void crossingPairTakesFiveSteps();
    void conclusions_data();
    void conclusions();
    void constructAfterAConclusionStartsAgain();
    void nonCrossingPairInTheMiddleWaitsAtItsStage();

private:
    void step() { clickButton(button(*form, "Button4")); }
    QString status() const { return labelText(*form, "Label16"); }
};

void TestStep::crossingPairTakesFiveSteps()
{
    clickButton(button(*form, "Button5"));
    const QString step2 = "Step2: The first inequality is true. "
                          "Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 is true.";
    const QString step5 = "Step5: Rectangles are crossing, the first and second inequalities "
                          "are true. Segments are crossing.";
    const QStringList messages{
        "Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true.", step2,
        "Step3: Both of inequalities are true. Checking if rectangles are crossing.",
        "Step4: Rectangles are crossing.", step5};
    // The message has to lie inside this frame, whatever its length.
    const QRect frame = control<QWidget>(*form, "Bevel1")->geometry();

    for (int press = 0; press < 5; ++press) {
        QVERIFY(button(*form, "Button4")->isEnabled());
        step();
        QCOMPARE(status(), messages[press]);
        QVERIFY2(frame.contains(control<QLabel>(*form, "Label16")->geometry()) &&
                     textFits(*form, "Label16"),
                 "the message fits inside its frame");
        QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(100; 100)  (200; 200)"));
        QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(50; 220)  (150; 80)"));
        QCOMPARE(labelText(*form, "Label1"), QStringLiteral("Segments are crossing"));

        const QImage image = boardPixels(*form);
        // Presses count from 0 here, so the rectangles appear with the fourth press, Step4, and
        // are still there after the fifth.
        const bool rectanglesDrawn = press >= 3;
        // The rectangle's last column and row are one short of the larger coordinate: ends at 100
        // and 200 give a border from 100 to 199. QRect built from two points includes both.
        QCOMPARE(outlineHasColour(image, QRect(QPoint(100, 100), QPoint(199, 199)), red),
                 rectanglesDrawn);
        QCOMPARE(outlineHasColour(image, QRect(QPoint(50, 80), QPoint(149, 219)), blue),
                 rectanglesDrawn);
        // (150, 150) is the middle of p1-p2, and (75, 185) is a quarter of the way from p3 (50,
        // 220) to p4 (150, 80).
        QVERIFY(isBlack(image, {150, 150})); // the segments stay
        QVERIFY(isBlack(image, {75, 185}));
    }
    // The fifth press concludes, which disables the button and puts the stage back to the start.
    QVERIFY(!button(*form, "Button4")->isEnabled());
    QCOMPARE(form->state().StepState, 1);
}

void TestStep::conclusions_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("rectanglesDrawn");

    QTest::newRow("parallel") << parallel << 2
                              << "Step2: The first inequality is not true. Segments are not "
                                 "crossing."
                              << false;
    QTest::newRow("crosses the line beyond its end")
        << secondFails << 3
        << "Step3: The second inequality is not true. Segments are not crossing." << false;
    // The one conclusion here with rectangles on the board, as it is reached by comparing them.
    QTest::newRow("collinear apart")
        << collinearApart << 4 << "Step4: Rectangles are not crossing. Segments are not crossing."
        << true;
}

void TestStep::conclusions()
{
    QFETCH(SegmentPair, pair);
    QFETCH(int, presses);
    QFETCH(QString, message);
    QFETCH(bool, rectanglesDrawn);

    constructPair(*form, pair);
    for (int press = 1; press <= presses; ++press) {
        // Checked before each press, so a conclusion that comes too early fails here and not only
        // in the message.
        QVERIFY(button(*form, "Button4")->isEnabled());
        step();
    }
    QCOMPARE(status(), message);
    QVERIFY(!button(*form, "Button4")->isEnabled());
    QCOMPARE(form->state().StepState, 1);
    QCOMPARE(labelText(*form, "Label1"), QStringLiteral("Segments are not crossing"));
    QVERIFY(control<QWidget>(*form, "Bevel1")
                ->geometry()
                .contains(control<QLabel>(*form, "Label16")->geometry()));
    QVERIFY(textFits(*form, "Label16"));

    const QImage image = boardPixels(*form);
    // For the collinear pair, (15, 10) and (35, 30) are on the top edges of the two rectangles and
    // off the diagonal segments. In the other rows neither point may have a rectangle's colour.
    QCOMPARE(pixelAt(image, {15, pair.p1.y}) == red, rectanglesDrawn); // left side, p1-p2
    QCOMPARE(pixelAt(image, {35, pair.p3.y}) == blue, rectanglesDrawn);
}

void TestStep::constructAfterAConclusionStartsAgain()
{
    constructPair(*form, parallel);
    step();
    step();
    QVERIFY(!button(*form, "Button4")->isEnabled());

    // The fields still hold the pair, so this constructs it again; that alone has to enable the
    // button and empty the status line.
    clickButton(button(*form, "Button5"));
    QVERIFY(button(*form, "Button4")->isEnabled());
    QVERIFY(status().isEmpty());
    step();
    QCOMPARE(status(),
             QStringLiteral("Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true."));
}

void TestStep::nonCrossingPairInTheMiddleWaitsAtItsStage()
{
    constructPair(*form, crossing);
    step();
    step();
    step();
    // Three presses without a conclusion leave the window waiting to explain stage 4.
    QCOMPARE(form->state().StepState, 4);

    // Constructing keeps the stage. The new pair fails the first inequality, which stage 4 has no
    // message for, so presses refresh the labels but neither speak nor move on.
    constructPair(*form, parallel);
    QVERIFY(status().isEmpty());
    for (int press = 0; press < 3; ++press) {
        step();
        QVERIFY(status().isEmpty());
        QCOMPARE(form->state().StepState, 4);
        QVERIFY(button(*form, "Button4")->isEnabled());
        QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(10; 10)  (20; 20)"));
        QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(30; 10)  (40; 20)"));
        QCOMPARE(labelText(*form, "Label1"), QStringLiteral("Segments are not crossing"));
    }
    // (10, 15) would be on the left edge of the first rectangle, away from the segment, which
    // passes through (10, 10) and (15, 15).
    QVERIFY(pixelAt(boardPixels(*form), {10, 15}) != red); // no rectangles for this pair

    // With a pair that fits the waiting stage, the explanation goes on at Step4 and not at Step1.
    constructPair(*form, crossing);
    step();
    QCOMPARE(status(), QStringLiteral("Step4: Rectangles are crossing."));
    QCOMPARE(form->state().StepState, 5);
}

QTEST_MAIN(TestStep)
#include "test_step.moc"
