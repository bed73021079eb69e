// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "random_pair.h"

#include <QTest>
#include <utility>
#include <vector>

class TestRandomPair : public QObject
{
    Q_OBJECT

private slots:
    void drawsTheEightValuesInOrder();
    void staysInsideTheBoard();
    void quickSuccessionGivesDifferentPairs();
};

void TestRandomPair::drawsTheEightValuesInOrder()
{
    std::vector<std::pair<std::int32_t, std::int32_t>> ranges;
    std::int32_t next = 0;
    // The counter returns 1 to 8 whatever range is asked for, so each coordinate shows which draw
    // filled it. Draws made as arguments of one function call could come in any order, and this
    // test would show it.
    const SegmentPair pair = randomPair([&](std::int32_t low, std::int32_t high) {
        ranges.emplace_back(low, high);
        return ++next;
    });

    const std::pair<std::int32_t, std::int32_t> x{randomXMinimum, randomXMaximum};
    const std::pair<std::int32_t, std::int32_t> y{randomYMinimum, randomYMaximum};
    QCOMPARE(ranges, (std::vector{x, y, x, y, x, y, x, y}));
    // x1, y1, x2, y2, x3, y3, x4, y4
    const std::vector<std::int32_t> coordinates{pair.p1.x, pair.p1.y, pair.p2.x, pair.p2.y,
                                                pair.p3.x, pair.p3.y, pair.p4.x, pair.p4.y};
    QCOMPARE(coordinates, (std::vector<std::int32_t>{1, 2, 3, 4, 5, 6, 7, 8}));
}

void TestRandomPair::staysInsideTheBoard()
{
    bool sawXMin = false, sawXMax = false, sawYMin = false, sawYMax = false;
    // This gives 80000 values for x and as many for y. With 350 equally likely values, the chance
    // of never meeting one of the ends would be practically nil.
    for (int i = 0; i < 20000; ++i) {
        const SegmentPair pair = clockSeededRandomPair();
        for (const Point p : {pair.p1, pair.p2, pair.p3, pair.p4}) {
            QVERIFY(p.x >= randomXMinimum && p.x <= randomXMaximum);
            QVERIFY(p.y >= randomYMinimum && p.y <= randomYMaximum);
            sawXMin |= p.x == randomXMinimum;
            sawXMax |= p.x == randomXMaximum;
            sawYMin |= p.y == randomYMinimum;
            sawYMax |= p.y == randomYMaximum;
        }
    }
    // The whole range is used, both ends included.
    QVERIFY(sawXMin && sawXMax && sawYMin && sawYMax);
}

void TestRandomPair::quickSuccessionGivesDifferentPairs()
{
    // Two calls in a row may fall within one tick of a clock; a seed taken from that tick alone
    // would give the same pair twice.
    for (int i = 0; i < 100; ++i) {
        const SegmentPair first = clockSeededRandomPair();
        const SegmentPair second = clockSeededRandomPair();
        QVERIFY(first != second);
    }
}

QTEST_APPLESS_MAIN(TestRandomPair)
#include "test_random_pair.moc"
