/*
 * Runs CrossingTest and referenceSegmentsShareAPoint over the same pairs and stops at the first
 * one on which they differ. Each data row gives a spacing and an offset, from which grid indices
 * are turned into points. Four nested loops then choose the four ends independently, so segments
 * of length 0, shared ends and both directions of a segment are covered.
 */
#include "reference_crossing.h"
#include "segment_pair.h"

#include <QTest>

// Every pair of segments whose ends lie on a small grid, against the textbook answer.
class TestCrossingGrid : public QObject
{
    Q_OBJECT

private slots:
    void everyPairOnTheGrid_data();
    void everyPairOnTheGrid();
};

void TestCrossingGrid::everyPairOnTheGrid_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("offset");
    // Unit spacing, and the same shapes far out near the edges of the 32-bit range.
    QTest::newRow("7 x 7 near the origin") << 1 << 0;
    // Coordinates run from -2147483647 to -2147483647 + 6 * 300000000 = -347483647, so they fit an
    // int, while products of their differences reach 3.24e18 and need 64 bits.
    QTest::newRow("7 x 7, wide, at the negative edge") << 300000000 << -2147483647;
}

void TestCrossingGrid::everyPairOnTheGrid()
{
    QFETCH(int, spacing);
    QFETCH(int, offset);
    constexpr int side = 7;
    constexpr int points = side * side;
    // The index counts along the rows: 10 is column 3, row 1, which is (3, 1) with spacing 1 and
    // offset 0.
    const auto point = [&](int index) {
        return Point{offset + spacing * (index % side), offset + spacing * (index / side)};
    };

    long long checked = 0;
    for (int a = 0; a < points; ++a) {
        for (int b = 0; b < points; ++b) {
            for (int c = 0; c < points; ++c) {
                for (int d = 0; d < points; ++d) {
                    const SegmentPair pair{point(a), point(b), point(c), point(d)};
                    if (CrossingTest(pair) != referenceSegmentsShareAPoint(pair)) {
                        // QFAIL leaves the function, so a row reports its first differing pair
                        // only.
                        QFAIL(qPrintable(QString("(%1; %2)-(%3; %4) and (%5; %6)-(%7; %8)")
                                             .arg(pair.p1.x)
                                             .arg(pair.p1.y)
                                             .arg(pair.p2.x)
                                             .arg(pair.p2.y)
                                             .arg(pair.p3.x)
                                             .arg(pair.p3.y)
                                             .arg(pair.p4.x)
                                             .arg(pair.p4.y)));
                    }
                    ++checked;
                }
            }
        }
    }
    // 49 points for each of four ends make 49^4 = 5764801 pairs; the count shows that the loops
    // ran in full.
    QCOMPARE(checked, 5764801LL);
}

QTEST_APPLESS_MAIN(TestCrossingGrid)
#include "test_crossing_grid.moc"
