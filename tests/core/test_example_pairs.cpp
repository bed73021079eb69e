// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example_pairs.h"
#include "fixtures.h"
#include "reference_crossing.h"
#include "step_explanation.h"

#include <QTest>
#include <algorithm>
#include <cstdint>

// Proves that each example pair shows the case its name promises. A row finds its example by name,
// and the pair is then judged three ways: by the reference for sharing a point, by howTheyLie for
// its geometry, and by stepping explainStage to its conclusion. howTheyLie does its own arithmetic
// instead of asking the explanation, so the two can disagree.
Q_DECLARE_METATYPE(Decision)

namespace {

// Where c lies against the line from a to b: > 0 on one side, < 0 on the other, 0 on it.
std::int64_t side(Point a, Point b, Point c)
{
    // Widened before subtracting, so the difference of two ints cannot overflow. For the line
    // (100, 100)-(200, 200) and c = (50, 220) this is 100*120 - 100*-50 = 17000. The callers here
    // only ask whether it is 0.
    return (std::int64_t{b.x} - a.x) * (std::int64_t{c.y} - a.y) -
           (std::int64_t{b.y} - a.y) * (std::int64_t{c.x} - a.x);
}

// p lies on the segment from a to b, not at an end.
bool insideSegment(Point p, Point a, Point b)
{
    return side(a, b, p) == 0 && p != a && p != b && std::min(a.x, b.x) <= p.x &&
           p.x <= std::max(a.x, b.x) && std::min(a.y, b.y) <= p.y && p.y <= std::max(a.y, b.y);
}

// How the two segments lie to each other, in the words the examples' names use.
QString howTheyLie(const SegmentPair& s)
{
    const bool shareAPoint = referenceSegmentsShareAPoint(s);
    // Has to come before the parallel test, since collinear segments have parallel directions too
    // and would be called parallel.
    if (side(s.p1, s.p2, s.p3) == 0 && side(s.p1, s.p2, s.p4) == 0) {
        return shareAPoint ? "collinear, overlapping" : "collinear, apart";
    }
    const Point first{s.p2.x - s.p1.x, s.p2.y - s.p1.y};
    const Point second{s.p4.x - s.p3.x, s.p4.y - s.p3.y};
    // The directions are taken as points seen from the origin, so side gives their cross product;
    // (10, 10) and (10, 10) give 0.
    if (side({0, 0}, first, second) == 0) {
        return "parallel";
    }
    if (!shareAPoint) {
        return "apart";
    }
    // Segments that are not parallel share at most one point, so a common end is the whole
    // meeting. Without this test such a pair would fall through to "crossing inside both", because
    // insideSegment leaves out the ends.
    if (s.p1 == s.p3 || s.p1 == s.p4 || s.p2 == s.p3 || s.p2 == s.p4) {
        return "touching at an end";
    }
    if (insideSegment(s.p1, s.p3, s.p4) || insideSegment(s.p2, s.p3, s.p4) ||
        insideSegment(s.p3, s.p1, s.p2) || insideSegment(s.p4, s.p1, s.p2)) {
        return "an end on the other";
    }
    return "crossing inside both";
}

} // namespace

class TestExamplePairs : public QObject
{
    Q_OBJECT

private slots:
    void eachExampleShowsItsCase_data();
    void eachExampleShowsItsCase();
};

void TestExamplePairs::eachExampleShowsItsCase_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<bool>("crossing"); // as the textbook test decides
    QTest::addColumn<Decision>("decidedBy");
    QTest::addColumn<int>("presses"); // of Step, to the conclusion
    QTest::addColumn<QString>("lie");

    QTest::newRow("crossing") << "Crossing" << true << Decision::SegmentsCross << 5
                              << "crossing inside both";
    QTest::newRow("apart") << "Apart" << false << Decision::FirstInequalityFails << 2 << "apart";
    QTest::newRow("across the line") << "Apart, across the first's line" << false
                                     << Decision::SecondInequalityFails << 3 << "apart";
    QTest::newRow("parallel") << "Parallel" << false << Decision::FirstInequalityFails << 2
                              << "parallel";
    QTest::newRow("touching") << "Touching at an end" << true << Decision::SegmentsCross << 5
                              << "touching at an end";
    QTest::newRow("T") << "One end on the other segment (a T)" << true << Decision::SegmentsCross
                       << 5 << "an end on the other";
    QTest::newRow("collinear overlapping")
        << "Collinear and overlapping" << true << Decision::SegmentsCross << 5
        << "collinear, overlapping";
    // All four cross products are 0, so both inequalities hold and only the rectangles, at the
    // fourth press, can tell the segments apart.
    QTest::newRow("collinear apart")
        << "Collinear and apart" << false << Decision::RectanglesApart << 4 << "collinear, apart";
}

void TestExamplePairs::eachExampleShowsItsCase()
{
    QFETCH(QString, name);
    QFETCH(bool, crossing);
    QFETCH(Decision, decidedBy);
    QFETCH(int, presses);
    QFETCH(QString, lie);

    const ExamplePair* example = nullptr;
    for (const ExamplePair& each : examplePairs) {
        if (name == QLatin1String(each.name)) {
            example = &each;
        }
    }
    // Stops the slot here when no example has the name, before the pointer is followed.
    QVERIFY2(example != nullptr, qPrintable(name));
    const SegmentPair& pair = example->pair;
    for (const Point p : {pair.p1, pair.p2, pair.p3, pair.p4}) {
        QVERIFY(p.x >= fieldMinimum && p.x <= xFieldMaximum);
        QVERIFY(p.y >= fieldMinimum && p.y <= yFieldMaximum);
    }
    QCOMPARE(referenceSegmentsShareAPoint(pair), crossing);
    QCOMPARE(howTheyLie(pair), lie);

    // Kept outside the loop so that the outcome of the last press is still there for the final
    // comparison.
    StepOutcome outcome;
    int stage = 1;
    for (int press = 1; press <= presses; ++press) {
        outcome = explainStage(stage, pair);
        // Fails on a conclusion that comes too early as well as on one that is missing at the last
        // press.
        QCOMPARE(outcome.concludes(), press == presses);
        stage = outcome.nextStage;
    }
    QCOMPARE(outcome.explained.decidedBy, std::optional<Decision>(decidedBy));
}

QTEST_APPLESS_MAIN(TestExamplePairs)
#include "test_example_pairs.moc"
