// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example_pairs.h"
#include "fixtures.h"
#include "reference_crossing.h"
#include "step_explanation.h"

#include <QTest>

// Needed for Decision to be a column type in the data table.
Q_DECLARE_METATYPE(Decision)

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

    QTest::newRow("crossing") << "Crossing" << true << Decision::SegmentsCross << 5;
    QTest::newRow("apart") << "Apart" << false << Decision::FirstInequalityFails << 2;
    // Parallel segments are settled by the same inequality as the plain "apart" pair, hence the
    // same decision and the same two presses.
    QTest::newRow("parallel") << "Parallel" << false << Decision::FirstInequalityFails << 2;
    QTest::newRow("touching") << "Touching at an end" << true << Decision::SegmentsCross << 5;
    QTest::newRow("T") << "One end on the other segment (a T)" << true << Decision::SegmentsCross
                       << 5;
    // On one line the products are all 0, so both inequalities hold and the rectangles decide:
    // they meet here, and in the next row they do not, which ends it at the fourth press.
    QTest::newRow("collinear overlapping")
        << "Collinear and overlapping" << true << Decision::SegmentsCross << 5;
    QTest::newRow("collinear apart")
        << "Collinear and apart" << false << Decision::RectanglesApart << 4;
}

void TestExamplePairs::eachExampleShowsItsCase()
{
    QFETCH(QString, name);
    QFETCH(bool, crossing);
    QFETCH(Decision, decidedBy);
    QFETCH(int, presses);

    const ExamplePair* example = nullptr;
    // Looked up by name, so the order of examplePairs does not matter here; a name that is not
    // found leaves the pointer null and fails the check below.
    for (const ExamplePair& each : examplePairs) {
        if (name == QLatin1String(each.name)) {
            example = &each;
        }
    }
    QVERIFY2(example != nullptr, qPrintable(name));
    const SegmentPair& pair = example->pair;
    // Each end has to be a value that the coordinate fields accept, or the example could not be
    // shown in them unchanged.
    for (const Point p : {pair.p1, pair.p2, pair.p3, pair.p4}) {
        QVERIFY(p.x >= fieldMinimum && p.x <= xFieldMaximum);
        QVERIFY(p.y >= fieldMinimum && p.y <= yFieldMaximum);
    }
    QCOMPARE(referenceSegmentsShareAPoint(pair), crossing);

    // Declared outside the loop because the last outcome is examined after it.
    StepOutcome outcome;
    int stage = 1;
    for (int press = 1; press <= presses; ++press) {
        outcome = explainStage(stage, pair);
        // Has to be false before the last press and true on it: for presses == 2 the first outcome
        // goes on and the second concludes, so an early or a late end both fail.
        QCOMPARE(outcome.concludes(), press == presses);
        stage = outcome.nextStage;
    }
    // The expected value is wrapped because QCOMPARE wants the same type on both sides.
    QCOMPARE(outcome.explained.decidedBy, std::optional<Decision>(decidedBy));
}

QTEST_APPLESS_MAIN(TestExamplePairs)
#include "test_example_pairs.moc"
