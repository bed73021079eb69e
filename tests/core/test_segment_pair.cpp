// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "segment_pair.h"

#include <QTest>
#include <limits>

namespace {

// Checks the crossing test of two segments at three levels: the parts it is built from (cross
// products, two inequalities, bounding rectangles), its verdict, and the texts written for a pair.
// Qt Test calls a slot ending in _data first and then runs the slot of the same name once per row,
// so the rows hold the cases and the slots the comparisons. The two constants build the rows at
// the ends of the 32-bit range.
constexpr std::int32_t maxCoordinate = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minCoordinate = std::numeric_limits<std::int32_t>::min();

// The typed parameters let a row write its points as bare braces, which operator<< does not accept
// as an operand.
SegmentPair pairOf(Point p1, Point p2, Point p3, Point p4)
{
    return {p1, p2, p3, p4};
}

} // namespace

class TestSegmentPair : public QObject
{
    Q_OBJECT

private slots:
    void crossingTest_data();
    void crossingTest();
    void crossProductsOfTheWorkedExamples();
    void formatPairText_data();
    void formatPairText();
    void verdictText();
};

// The four bool columns split the verdict into its parts: in every row, crossing is true exactly
// when first, second and rectangles are all true. A new row has to keep to that.
void TestSegmentPair::crossingTest_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<bool>("first");
    QTest::addColumn<bool>("second");
    QTest::addColumn<bool>("rectangles");
    QTest::addColumn<bool>("crossing");

    QTest::newRow("typed defaults")
        << pairOf({100, 100}, {200, 200}, {50, 220}, {150, 80}) << true << true << true << true;
    QTest::newRow("large X, products beyond 32 bits")
        << pairOf({20, 20}, {300, 250}, {300, 20}, {20, 250}) << true << true << true << true;
    // p3 lies on the bar, so d1 = 50*0 - 0*100 = 0 and the product d1 * d2 is 0. The inequalities
    // accept 0, which is what makes touching count as crossing.
    QTest::newRow("T, stem ends on the bar")
        << pairOf({100, 100}, {200, 100}, {150, 100}, {150, 200}) << true << true << true << true;
    QTest::newRow("parallel side by side")
        << pairOf({10, 10}, {20, 20}, {30, 10}, {40, 20}) << false << false << false << false;
    // The line through p1 and p2 separates p3 and p4 (5000 and -5000), but p1 and p2 lie on the
    // same side of the other line (-20000 and -10000), so only the second inequality fails.
    QTest::newRow("crosses the line beyond its end")
        << pairOf({100, 100}, {200, 100}, {300, 50}, {300, 150}) << true << false << false << false;
    QTest::newRow("shared end point")
        << pairOf({0, 0}, {10, 10}, {10, 10}, {20, 0}) << true << true << true << true;
    // On one common line all four cross products are 0 and both inequalities hold, so only the
    // rectangles can tell the segments apart: x 10 to 20 against 30 to 40.
    QTest::newRow("collinear disjoint")
        << pairOf({10, 10}, {20, 20}, {30, 30}, {40, 40}) << true << true << false << false;
    QTest::newRow("collinear touching")
        << pairOf({10, 10}, {20, 20}, {20, 20}, {40, 40}) << true << true << true << true;
    // The second segment runs from 40 down to 20, so its rectangle comes out right only if the
    // ends are put in order first.
    QTest::newRow("collinear overlapping")
        << pairOf({10, 10}, {30, 30}, {40, 40}, {20, 20}) << true << true << true << true;
    QTest::newRow("collinear, one inside the other")
        << pairOf({0, 5}, {100, 5}, {40, 5}, {60, 5}) << true << true << true << true;
    // A segment of no length has p2 - p1 = (0, 0), which makes d1 and d2 zero and the first
    // inequality true for any other segment. The second inequality and the rectangles have to
    // decide.
    QTest::newRow("point on the other segment")
        << pairOf({5, 5}, {5, 5}, {0, 0}, {10, 10}) << true << true << true << true;
    QTest::newRow("point on the line, off the segment")
        << pairOf({15, 15}, {15, 15}, {0, 0}, {10, 10}) << true << true << false << false;
    // Here d3 = d4 = 5*10 - 6*10 = -10, so their product is 100 and the second inequality fails,
    // although the point lies inside the other segment's rectangle.
    QTest::newRow("point off the line")
        << pairOf({5, 6}, {5, 6}, {0, 0}, {10, 10}) << true << false << true << false;
    QTest::newRow("two equal points")
        << pairOf({7, 7}, {7, 7}, {7, 7}, {7, 7}) << true << true << true << true;
    QTest::newRow("two different points")
        << pairOf({7, 7}, {7, 7}, {8, 7}, {8, 7}) << true << true << false << false;
    // The reverse of the collinear rows: the rectangles share x 0 to 4 and y 6 to 10, but d1 =
    // -100 and d2 = -20 have the same sign.
    QTest::newRow("rectangles overlap, segments apart")
        << pairOf({0, 0}, {10, 10}, {0, 10}, {4, 6}) << false << true << true << false;
    // Each difference reaches 4294967295, and the square of that does not fit a signed 64-bit
    // integer, so this row fails if the inequalities are worked out in plain 64-bit arithmetic.
    QTest::newRow("extreme X") << pairOf({minCoordinate, minCoordinate},
                                         {maxCoordinate, maxCoordinate},
                                         {minCoordinate, maxCoordinate},
                                         {maxCoordinate, minCoordinate})
                               << true << true << true << true;
    // With U = 4294967295, d1 = U*(U-1) - U*U = -U: a small difference of two huge products whose
    // sign must still come out right. The rectangles are one unit apart in y.
    QTest::newRow("extreme, just missing")
        << pairOf({minCoordinate, minCoordinate}, {maxCoordinate, maxCoordinate - 1},
                  {maxCoordinate, maxCoordinate}, {maxCoordinate - 1, maxCoordinate})
        << false << false << false << false;
    // The first segment ends at -1 and the second starts at 0, the smallest gap there can be on
    // the diagonal.
    QTest::newRow("extreme collinear disjoint")
        << pairOf({minCoordinate, minCoordinate}, {-1, -1}, {0, 0}, {maxCoordinate, maxCoordinate})
        << true << true << false << false;
    QTest::newRow("extreme collinear touching")
        << pairOf({minCoordinate, 0}, {0, 0}, {0, 0}, {maxCoordinate, 0}) << true << true << true
        << true;
}

// The parts are compared before the verdict, and QCOMPARE leaves the slot at the first mismatch,
// so a failing row names the part that went wrong.
void TestSegmentPair::crossingTest()
{
    QFETCH(SegmentPair, pair);
    QFETCH(bool, first);
    QFETCH(bool, second);
    QFETCH(bool, rectangles);
    QFETCH(bool, crossing);

    QCOMPARE(firstInequality(pair), first);
    QCOMPARE(secondInequality(pair), second);
    QCOMPARE(rectanglesCross(pair), rectangles);
    QCOMPARE(CrossingTest(pair), crossing);
    // The answer depends on the segments, not on how their ends are named.
    QCOMPARE(CrossingTest({pair.p2, pair.p1, pair.p4, pair.p3}), crossing);
    // Exchanging the segments turns d1 and d2 into d3 and d4, so the two inequalities trade
    // places. That is why only the verdict is compared here.
    QCOMPARE(CrossingTest({pair.p3, pair.p4, pair.p1, pair.p2}), crossing);
}

// The product of (a, b) and (c, d) is a*d - b*c, so the first case is -50*100 - 120*100 = -17000.
// The last case gives 2^63 - 2^31, just inside the signed 64-bit range; its expected value is
// widened before each multiplication, which would otherwise overflow 32 bits.
void TestSegmentPair::crossProductsOfTheWorkedExamples()
{
    // d1 = (p3-p1)x(p2-p1) for the typed defaults, and the large X.
    QCOMPARE(crossProduct({50 - 100, 220 - 100}, {200 - 100, 200 - 100}), -17000);
    QCOMPARE(crossProduct({300 - 20, 20 - 20}, {300 - 20, 250 - 20}), 64400);
    // Extreme components stay exact in 64 bits.
    QCOMPARE(crossProduct({minCoordinate, minCoordinate}, {maxCoordinate, minCoordinate}),
             std::int64_t{minCoordinate} * minCoordinate -
                 std::int64_t{minCoordinate} * maxCoordinate);
}

// The format is exact: a semicolon and one space inside a point, two spaces between the points. Qt
// Test stores the string literals as QString, which the type of the text column has to match.
void TestSegmentPair::formatPairText_data()
{
    QTest::addColumn<Point>("a");
    QTest::addColumn<Point>("b");
    QTest::addColumn<QString>("text");

    QTest::newRow("typed") << Point{100, 100} << Point{200, 200} << "(100; 100)  (200; 200)";
    QTest::newRow("bounds") << Point{5, 290} << Point{350, 5} << "(5; 290)  (350; 5)";
    QTest::newRow("negative") << Point{-3, 40} << Point{200, 296} << "(-3; 40)  (200; 296)";
    QTest::newRow("zero") << Point{0, 0} << Point{0, 0} << "(0; 0)  (0; 0)";
    QTest::newRow("extremes") << Point{minCoordinate, maxCoordinate} << Point{-1, 1}
                              << "(-2147483648; 2147483647)  (-1; 1)";
}

void TestSegmentPair::formatPairText()
{
    QFETCH(Point, a);
    QFETCH(Point, b);
    QFETCH(QString, text);
    // Without the leading :: the name would find this slot, which hides the free function inside
    // the class.
    QCOMPARE(QString::fromStdString(::formatPairText(a, b)), text);
}

// One pair for each of the two verdicts. The second is collinear, so it is the rectangles that
// turn its verdict to not crossing. The expected messages are wrapped in std::string so that
// characters are compared.
void TestSegmentPair::verdictText()
{
    QCOMPARE(::verdictText(pairs::typedDefaults), std::string(messages::crossing));
    QCOMPARE(::verdictText(pairs::collinearApart), std::string(messages::notCrossing));
}

// Runs the slots without creating an application object. The .moc include after it is needed
// because a class with Q_OBJECT is defined in this source file.
QTEST_APPLESS_MAIN(TestSegmentPair)
#include "test_segment_pair.moc"
