// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QByteArray>
#include <QMetaType>

// What the tests share: QTest output for the geometry's types, the pairs they name,
// the texts they expect, the coordinate fields' bounds and the range of random points.

inline QByteArray toByteArray(Point p)
{
    return "(" + QByteArray::number(p.x) + ", " + QByteArray::number(p.y) + ")";
}

inline QByteArray toByteArray(const SegmentPair& pair)
{
    return toByteArray(pair.p1) + "-" + toByteArray(pair.p2) + " / " + toByteArray(pair.p3) + "-" +
           toByteArray(pair.p4);
}

// QCOMPARE finds these by argument-dependent lookup to show values that differ.
inline char* toString(Point p)
{
    return qstrdup(toByteArray(p).constData());
}

inline char* toString(const SegmentPair& pair)
{
    return qstrdup(toByteArray(pair).constData());
}

Q_DECLARE_METATYPE(Point)
Q_DECLARE_METATYPE(SegmentPair)

namespace pairs {

// The main window's typed defaults: they cross.
inline const SegmentPair typedDefaults{{100, 100}, {200, 200}, {50, 220}, {150, 80}};
// Side by side: the first inequality fails.
inline const SegmentPair parallel{{10, 10}, {20, 20}, {30, 10}, {40, 20}};
// The second segment crosses the first one's line beyond its end: only the second inequality
// fails.
inline const SegmentPair secondFails{{100, 100}, {200, 100}, {300, 50}, {300, 150}};
// On one line and apart: both inequalities hold, the rectangles do not cross.
inline const SegmentPair collinearApart{{10, 10}, {20, 20}, {30, 30}, {40, 40}};

} // namespace pairs

namespace messages {

inline constexpr const char* step1 =
    "Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true.";
inline constexpr const char* step2 =
    "Step2: The first inequality is true. Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 is true.";
inline constexpr const char* step2Fails =
    "Step2: The first inequality is not true. Segments are not crossing.";
inline constexpr const char* step3 =
    "Step3: Both of inequalities are true. Checking if rectangles are crossing.";
inline constexpr const char* step3Fails =
    "Step3: The second inequality is not true. Segments are not crossing.";
inline constexpr const char* step4 = "Step4: Rectangles are crossing.";
inline constexpr const char* step4Fails =
    "Step4: Rectangles are not crossing. Segments are not crossing.";
inline constexpr const char* step5 = "Step5: Rectangles are crossing, the first and second "
                                     "inequalities are true. Segments are crossing.";

inline constexpr const char* crossing = "Segments are crossing";
inline constexpr const char* notCrossing = "Segments are not crossing";

} // namespace messages

// The numbers of the test as the status line's tooltip and the numbers window show them.
namespace numbers {

inline constexpr const char* defineAPair = "Define a pair first: type its ends and press "
                                           "Construct, press Random, or click four points on the "
                                           "board.";
inline constexpr const char* pressStep = "Press Step to see the numbers of the test.";
// The typed defaults' numbers, piece by piece as the explanation shows them: each inequality's
// factors and product from the stage that asks it, whether it holds from the stage after it, the
// rectangles from Step 4.
inline constexpr const char* typedFirstFactors =
    "d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100) = -17000\n"
    "d2 = (p4-p1)x(p2-p1) = (50, -20)x(100, 100) = 7000";
inline constexpr const char* typedFirstProduct = "d1 * d2 = -119000000";
inline constexpr const char* typedFirstHolds = "d1 * d2 = -119000000 <= 0: holds";
inline constexpr const char* typedSecondFactors =
    "d3 = (p1-p3)x(p4-p3) = (50, -120)x(100, -140) = 5000\n"
    "d4 = (p2-p3)x(p4-p3) = (150, -20)x(100, -140) = -19000";
inline constexpr const char* typedSecondProduct = "d3 * d4 = -95000000";
inline constexpr const char* typedSecondHolds = "d3 * d4 = -95000000 <= 0: holds";
inline constexpr const char* typedRectangles = "first: x 100..200, y 100..200\n"
                                               "second: x 50..150, y 80..220\n"
                                               "x ranges overlap, y ranges overlap";
inline constexpr const char* typedDecision =
    "Decided by both inequalities and the rectangles: the segments cross.";

} // namespace numbers

// The coordinate fields: SpinEdit1 to SpinEdit4 hold x, SpinEdit5 to SpinEdit8 hold y.
constexpr int fieldMinimum = 5;
constexpr int xFieldMaximum = 350;
constexpr int yFieldMaximum = 290;

// Where Random puts points.
constexpr int randomXMinimum = 15;
constexpr int randomXMaximum = 334;
constexpr int randomYMinimum = 15;
constexpr int randomYMaximum = 264;
