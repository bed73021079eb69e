// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explained_after.h"
#include "figure_in_words.h"
#include "fixtures.h"

#include <QStringList>
#include <QTest>

using namespace pairs;

namespace {

// Checks the words that stand in for the drawing: a description of the whole figure and a name for
// each of its parts. Both come from figureInWords, given a pair and the state that explainedAfter
// reaches after a number of presses of Step. The description grows with the presses, so the rows
// build their expected text from the same pieces, and the parts gain the rectangles at the fourth
// press.
const char* const typedPair = "Two segments: the first from x 100, y 100 to x 200, y 200, the "
                              "second from x 50, y 220 to x 150, y 80.";

} // namespace

class TestFigureInWords : public QObject
{
    Q_OBJECT

private slots:
    void describesTheFigureAsTheExplanationGoes_data();
    void describesTheFigureAsTheExplanationGoes();
    void namesEachPart();
};

void TestFigureInWords::describesTheFigureAsTheExplanationGoes_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("description");

    const QString firstSides = " p3 and p4 lie on opposite sides of the line through p1 and p2.";
    const QString secondSides = " p1 and p2 lie on opposite sides of the line through p3 and p4.";
    QTest::newRow("before Step 1") << typedDefaults << 0 << QString(typedPair);
    // typedPair is a plain char pointer, so it has to be joined to a QString; two char pointers
    // cannot be added.
    QTest::newRow("Step 1: the sides of the first line")
        << typedDefaults << 1 << typedPair + firstSides;
    // The second line's sides are already told after two presses, because the second press found
    // that the first inequality holds and left the second to be looked at.
    QTest::newRow("Step 2: and of the second")
        << typedDefaults << 2 << typedPair + firstSides + secondSides;
    QTest::newRow("Step 4: the rectangles")
        << typedDefaults << 4
        << typedPair + firstSides + secondSides + " The bounding rectangles overlap.";
    QTest::newRow("the conclusion") << typedDefaults << 5
                                    << typedPair + firstSides + secondSides +
                                           " The bounding rectangles overlap. The segments cross.";
    // The first inequality settles this pair, so the description goes straight to the verdict and
    // leaves out the second line and the rectangles.
    QTest::newRow("parallel: the same side, concluded at Step 2")
        << parallel << 2
        << "Two segments: the first from x 10, y 10 to x 20, y 20, the second from x 30, y 10 to "
           "x 40, y 20. p3 and p4 lie on the same side of the line through p1 and p2. The "
           "segments do not cross.";
    // p4 is off the line, so only p3 is named; once one end lies on the line there are no sides to
    // compare.
    QTest::newRow("a T: an end on the line")
        << SegmentPair{{100, 100}, {200, 100}, {150, 100}, {150, 200}} << 1
        << "Two segments: the first from x 100, y 100 to x 200, y 100, the second from x 150, y "
           "100 to x 150, y 200. p3 lies on the line through p1 and p2.";
    QTest::newRow("collinear: both ends on the line")
        << collinearApart << 1
        << "Two segments: the first from x 10, y 10 to x 20, y 20, the second from x 30, y 30 to "
           "x 40, y 40. p3 and p4 both lie on the line through p1 and p2.";
}

void TestFigureInWords::describesTheFigureAsTheExplanationGoes()
{
    QFETCH(SegmentPair, pair);
    QFETCH(int, presses);
    QFETCH(QString, description);
    QCOMPARE(QString::fromStdString(figureInWords(pair, explainedAfter(pair, presses)).description),
             description);
}

// The ends, the segments, and the rectangles only once Step 4 has drawn them.
void TestFigureInWords::namesEachPart()
{
    const auto names = [](int presses) {
        QStringList named;
        // The loop may run over a member of a temporary because binding to a data member keeps the
        // whole object alive. An accessor returning a reference would not do that.
        for (const FigurePart& part :
             figureInWords(typedDefaults, explainedAfter(typedDefaults, presses)).parts) {
            named << QString::fromStdString(part.name);
        }
        return named;
    };
    const QStringList endsAndSegments{"p1, first segment's first end, x 100, y 100",
                                      "p2, first segment's second end, x 200, y 200",
                                      "p3, second segment's first end, x 50, y 220",
                                      "p4, second segment's second end, x 150, y 80",
                                      "first segment, from p1 to p2",
                                      "second segment, from p3 to p4"};
    // Compared as lists, so the order of the parts counts as well as their names.
    QCOMPARE(names(3), endsAndSegments);
    // Ranges run from the smaller to the larger value whichever end comes first: p3 and p4 have y
    // 220 and 80, which reads 80 to 220.
    const QStringList rectangles{"first segment's bounding rectangle, x 100 to 200, y 100 to 200",
                                 "second segment's bounding rectangle, x 50 to 150, y 80 to 220"};
    QCOMPARE(names(4), endsAndSegments + rectangles);
}

QTEST_APPLESS_MAIN(TestFigureInWords)
#include "test_figure_in_words.moc"
