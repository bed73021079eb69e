// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "random_pair.h"
#include "tform1.h"

#include <QTest>

namespace {

// How a coordinate label shows a segment.
QString segmentText(Point a, Point b)
{
    // Each arg call fills the lowest marker left, so the ends go in as a then b. Ends (30, 40) and
    // (50, 60) give "(30; 40)  (50; 60)", with two spaces between the ends that the label must
    // match exactly.
    return QString("(%1; %2)  (%3; %4)").arg(a.x).arg(a.y).arg(b.x).arg(b.y);
}

// The line passes within a pixel of any point of the segment.
bool lineNear(const QImage& image, QPoint p)
{
    // Looks at the 3 by 3 square around p. One pixel of slack is needed because the callers halve
    // sums in whole numbers: ends at 100 and 201 give 150, not 150.5, and a drawn line is rounded
    // to pixels as well.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx) {
            if (isBlack(image, p + QPoint(dx, dy))) {
                return true;
            }
        }
    }
    return false;
}

} // namespace

// The tests press the form's real buttons, then compare three views of the result: the state, the
// labels and the board's pixels. A pair put in the state but not drawn, or drawn but not written
// in the labels, fails here.
class TestRandomClear : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void randomDrawsPairsInsideTheBoard();
    void randomTakesItsValuesInOrder();
    void twoQuickPressesGiveDifferentPairs();
    void clearAfterRandomOpensTheBoard();
    void randomAndClearDrawInBlackAfterTheRectangles();
    void randomInTheMiddleKeepsTheStage();
};

void TestRandomClear::randomDrawsPairsInsideTheBoard()
{
    // Only the first press starts from a fresh form. The later ones draw over an earlier pair, so
    // the checks also cover a board that is already locked.
    for (int press = 0; press < 200; ++press) {
        clickButton(button(*form, buttons::random));
        const SegmentPair pair = form->state().pair;
        for (const Point p : {pair.p1, pair.p2, pair.p3, pair.p4}) {
            QVERIFY(p.x >= randomXMinimum && p.x <= randomXMaximum && p.y >= randomYMinimum &&
                    p.y <= randomYMaximum);
        }
        QCOMPARE(labelText(*form, "Label4"), segmentText(pair.p1, pair.p2));
        QCOMPARE(labelText(*form, "Label5"), segmentText(pair.p3, pair.p4));

        const QImage image = boardPixels(*form);
        for (const Point p : {pair.p1, pair.p2, pair.p3, pair.p4}) {
            QVERIFY(hasDotAt(image, {p.x, p.y}));
        }
        // The middle of each segment is on the line.
        const QPoint middle1((pair.p1.x + pair.p2.x) / 2, (pair.p1.y + pair.p2.y) / 2);
        const QPoint middle2((pair.p3.x + pair.p4.x) / 2, (pair.p3.y + pair.p4.y) / 2);
        QVERIFY(lineNear(image, middle1));
        QVERIFY(lineNear(image, middle2));
        // With a pair drawn, the frame runs through columns 1 and 359 and rows 1 and 295, and the
        // outermost column 360 and row 296 are white. On the board that Clear opens, the frame is
        // at 2 and 360, and at 2 and 296.
        QVERIFY(isBlack(image, {1, 150}) && isBlack(image, {359, 150}));
        QVERIFY(isBlack(image, {180, 1}) && isBlack(image, {180, 295}));
        QVERIFY(isWhite(image, {360, 150}) && isWhite(image, {180, 296}));
        QVERIFY(!board(*form)->isEnabled());
        QVERIFY(form->state().BoardLocked);
        QVERIFY(button(*form, buttons::clear)->isEnabled());
        QVERIFY(button(*form, buttons::step)->isEnabled());
    }
}

void TestRandomClear::randomTakesItsValuesInOrder()
{
    // The counter starts at 20 again on each call of the source, and the inner function ignores
    // the range it is given. The eight draws are therefore 30, 40 and so on to 100, and the labels
    // show which draw went to which coordinate.
    form->setRandomPairSource([] {
        std::int32_t next = 20;
        return randomPair([&next](std::int32_t, std::int32_t) { return next += 10; });
    });
    clickButton(button(*form, buttons::random));
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(30; 40)  (50; 60)"));
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(70; 80)  (90; 100)"));
    const QImage image = boardPixels(*form);
    QVERIFY(hasDotAt(image, {30, 40}) && hasDotAt(image, {90, 100}));
}

void TestRandomClear::twoQuickPressesGiveDifferentPairs()
{
    for (int i = 0; i < 20; ++i) {
        clickButton(button(*form, buttons::random));
        const SegmentPair first = form->state().pair;
        clickButton(button(*form, buttons::random));
        const SegmentPair second = form->state().pair;
        // A source seeded anew at each press from a slow clock would give both presses the same
        // pair and fail here.
        QVERIFY(first != second);
    }
}

void TestRandomClear::clearAfterRandomOpensTheBoard()
{
    clickButton(button(*form, buttons::random));
    clickButton(button(*form, buttons::step));
    const SegmentPair before = form->state().pair;
    clickButton(button(*form, buttons::clear));

    QVERIFY(board(*form)->isEnabled());
    QVERIFY(!form->state().BoardLocked);
    QVERIFY(!button(*form, buttons::clear)->isEnabled());
    QVERIFY(!button(*form, buttons::step)->isEnabled());
    QVERIFY(button(*form, buttons::random)->isEnabled());
    QVERIFY(button(*form, buttons::construct)->isEnabled());
    QVERIFY(labelText(*form, "Label4").isEmpty());
    QVERIFY(labelText(*form, "Label5").isEmpty());
    QVERIFY(labelText(*form, "Label1").isEmpty());
    QVERIFY(labelText(*form, "Label16").isEmpty());
    QCOMPARE(form->state().StepState, 1);
    // Clear empties the labels and the picture and takes the stage back to 1, but the pair stays
    // in the state. The dot at p1 must still be gone from the board.
    QCOMPARE(form->state().pair, before);

    const QImage image = boardPixels(*form);
    QVERIFY(isBlack(image, {2, 150}) && isBlack(image, {360, 150}));
    QVERIFY(isBlack(image, {180, 2}) && isBlack(image, {180, 296}));
    QVERIFY(isWhite(image, {1, 150}) && isWhite(image, {359, 150}));
    QVERIFY(!hasDotAt(image, {before.p1.x, before.p1.y}));
}

void TestRandomClear::randomAndClearDrawInBlackAfterTheRectangles()
{
    clickButton(button(*form, buttons::construct));
    for (int press = 0; press < 4; ++press) {
        clickButton(button(*form, buttons::step));
    }
    // Random follows the drawn rectangles directly, without Clear between. A colour left over from
    // them would show in the frame, which must be black.
    clickButton(button(*form, buttons::random));
    const SegmentPair pair = form->state().pair;
    QImage image = boardPixels(*form);
    QVERIFY(hasDotAt(image, {pair.p3.x, pair.p3.y}));
    QVERIFY(isBlack(image, {1, 150}));

    for (int press = 0; press < 4; ++press) {
        clickButton(button(*form, buttons::step));
    }
    clickButton(button(*form, buttons::clear));
    image = boardPixels(*form);
    QVERIFY(isBlack(image, {2, 150}) && isBlack(image, {180, 296}));
}

void TestRandomClear::randomInTheMiddleKeepsTheStage()
{
    clickButton(button(*form, buttons::construct));
    clickButton(button(*form, buttons::step));
    clickButton(button(*form, buttons::step));
    QCOMPARE(form->state().StepState, 3);
    clickButton(button(*form, buttons::random));
    // Two Steps take the stage from 1 to 3. Random replaces the pair and empties the status line
    // but leaves the 3, unlike Clear, which goes back to 1.
    QCOMPARE(form->state().StepState, 3);
    QVERIFY(labelText(*form, "Label16").isEmpty());
}

QTEST_MAIN(TestRandomClear)
#include "test_random_clear.moc"
