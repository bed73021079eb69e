// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "grid_pairs.h"
#include "reference_crossing.h"
#include "segment_pair.h"
#include "step_explanation.h"

#include <QTest>

namespace {

constexpr int side = 7;

// The press of Step at which the explanation should conclude, from the reference alone: at
// Step2 when p3 and p4 lie strictly on one side of line p1p2, at Step3 when p1 and p2 lie
// strictly on one side of line p3p4, else at Step5 for segments that share a point and at
// Step4 (their rectangles apart) for those that do not.
int expectedConclusion(const SegmentPair& pair)
{
    if (referenceStrictlyOnOneSide(pair.p1, pair.p2, pair.p3, pair.p4)) {
        return 2;
    }
    if (referenceStrictlyOnOneSide(pair.p3, pair.p4, pair.p1, pair.p2)) {
        return 3;
    }
    return referenceSegmentsShareAPoint(pair) ? 5 : 4;
}

bool endsWith(const std::string& text, const std::string& end)
{
    return text.size() >= end.size() &&
           text.compare(text.size() - end.size(), end.size(), end) == 0;
}

// Walks the explanation from its first stage; empty when it concludes where the reference says,
// with the reference's verdict, and draws the rectangles exactly at Step4.
QString explanationProblem(const SegmentPair& pair)
{
    const int conclusion = expectedConclusion(pair);
    int stage = 1;
    std::string status;
    for (int press = 1; press <= conclusion; ++press) {
        const StepOutcome outcome = explainStage(stage, pair);
        if (!outcome.status || outcome.concludes() != (press == conclusion) ||
            outcome.drawsRectangles != (press == 4)) {
            return QString("press %1 of %2").arg(press).arg(conclusion);
        }
        stage = outcome.nextStage;
        status = *outcome.status;
    }
    const bool saysCrossing = endsWith(status, " Segments are crossing.");
    if (saysCrossing != (conclusion == 5) || stage != 1) {
        return QString::fromStdString(status);
    }
    return {};
}

} // namespace

// Every pair of segments whose ends lie on a small grid, against the textbook answer.
class TestCrossingGrid : public QObject
{
    Q_OBJECT

private slots:
    void everyPairOnTheGrid_data();
    void everyPairOnTheGrid();
    void explanationOnTheGrid_data();
    void explanationOnTheGrid();
};

void TestCrossingGrid::everyPairOnTheGrid_data()
{
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("offset");
    // Unit spacing, and the same shapes far out near the edges of the 32-bit range.
    QTest::newRow("7 x 7 near the origin") << 1 << 0;
    QTest::newRow("7 x 7, wide, at the negative edge") << 300000000 << -2147483647;
}

void TestCrossingGrid::everyPairOnTheGrid()
{
    QFETCH(int, spacing);
    QFETCH(int, offset);
    long long checked = 0;
    QString failure;
    everyPairOnGrid(side, spacing, offset, [&](const SegmentPair& pair) {
        ++checked;
        if (CrossingTest(pair) != referenceSegmentsShareAPoint(pair)) {
            failure = QString::fromLatin1(toByteArray(pair));
        }
        return failure.isEmpty();
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
    QCOMPARE(checked, 5764801LL);
}

void TestCrossingGrid::explanationOnTheGrid_data()
{
    everyPairOnTheGrid_data();
}

void TestCrossingGrid::explanationOnTheGrid()
{
    QFETCH(int, spacing);
    QFETCH(int, offset);
    QString failure;
    everyPairOnGrid(side, spacing, offset, [&](const SegmentPair& pair) {
        if (const QString problem = explanationProblem(pair); !problem.isEmpty()) {
            failure = QString::fromLatin1(toByteArray(pair)) + ": " + problem;
        }
        return failure.isEmpty();
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_APPLESS_MAIN(TestCrossingGrid)
#include "test_crossing_grid.moc"
