// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explained_after.h"
#include "fixtures.h"
#include "grid_pairs.h"
#include "step_numbers.h"

#include <QStringList>
#include <QTest>
#include <initializer_list>
#include <limits>
#include <string>
#include <string_view>
#include <vector>

using namespace pairs;
using namespace numbers;

namespace {

// Checks the text that shows the numbers behind each stage of the crossing test. Fixed tables
// compare whole texts after a given number of presses of Step, then the shorter text that a single
// stage adds, then the hint shown while ends are still to be placed. The last test goes through
// all pairs on two grids, takes the shown text apart with the helpers below and holds it against
// the core's own answers.
constexpr std::int32_t maxCoordinate = std::numeric_limits<std::int32_t>::max();
constexpr std::int32_t minCoordinate = std::numeric_limits<std::int32_t>::min();

// The two diagonals of the largest square that 32-bit coordinates allow, so every difference is 0
// or 4294967295 in size.
const SegmentPair extremeX{{minCoordinate, minCoordinate},
                           {maxCoordinate, maxCoordinate},
                           {minCoordinate, maxCoordinate},
                           {maxCoordinate, minCoordinate}};

// The lines of a text.
std::vector<std::string_view> linesOf(std::string_view text)
{
    // The views point into the caller's text, which has to outlive them.
    std::vector<std::string_view> lines;
    lines.reserve(10);
    for (std::size_t start = 0;;) {
        const std::size_t end = text.find('\n', start);
        // On the last line end is npos, and the huge length is cut by substr to what is left. The
        // line is stored before the check for npos, so it is not lost, and an empty text gives one
        // empty line.
        lines.push_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return lines;
        }
        start = end + 1;
    }
}

// The number that ends the line.
std::string_view numberAtEnd(std::string_view line)
{
    // Without a space rfind gives npos, and adding 1 wraps to 0, so the whole line is returned.
    return line.substr(line.rfind(' ') + 1);
}

// The sign of a number written in decimal: -1, 0 or 1.
int signOf(std::string_view number)
{
    // Relies on the number being written plainly: not empty, no plus sign, and zero only as "0".
    return number == "0" ? 0 : number.front() == '-' ? -1 : 1;
}

// The product in "d1 * d2 = PRODUCT <= 0: ...".
std::string_view productIn(std::string_view relation)
{
    // The line has to contain " = ". In "d1 * d2 = -119000000 <= 0: holds" the product starts at
    // position 10 and runs to the next space.
    const std::size_t start = relation.find(" = ") + 3;
    return relation.substr(start, relation.find(' ', start) - start);
}

// Whether a relation line says that it holds, and that it is the relation of the two factors.
bool saysItHolds(std::string_view relation, std::string_view name)
{
    // The name is compared first for a reason: the names passed in have 10 characters, so a line
    // too short for size() - 7 has already failed and the subtraction cannot wrap. A line ending
    // in "does not hold" fails the second comparison.
    return relation.substr(0, name.size()) == name &&
           relation.substr(relation.size() - 7) == ": holds";
}

// A relation's product against the factors on the two lines before it: its sign always, its value
// where the factors are small enough to multiply here.
bool productAgrees(std::string_view relation, std::string_view factor1, std::string_view factor2)
{
    const std::string_view a = numberAtEnd(factor1);
    const std::string_view b = numberAtEnd(factor2);
    const std::string_view product = productIn(relation);
    // Signs can be compared at any size, so this also covers products far beyond 64 bits.
    if (signOf(product) != signOf(a) * signOf(b)) {
        return false;
    }
    // Nine characters stay below 10^9 in size, so the product stays below 10^18 and fits a long
    // long. Ten digits could already overflow it.
    if (a.size() > 9 || b.size() > 9) {
        return true;
    }
    return std::to_string(std::stoll(std::string(a)) * std::stoll(std::string(b))) == product;
}

// Puts a line break between the pieces but none after the last, just as the expected texts end.
QString lines(std::initializer_list<const char*> pieces)
{
    QStringList joined;
    for (const char* piece : pieces) {
        joined << QString::fromUtf8(piece);
    }
    return joined.join('\n');
}

} // namespace

class TestStepNumbers : public QObject
{
    Q_OBJECT

private slots:
    void text_data();
    void text();
    void eachStageAddsItsOwn_data();
    void eachStageAddsItsOwn();
    void withoutAPairSaysWhatToDoFirst_data();
    void withoutAPairSaysWhatToDoFirst();
    void agreesWithTheTestOnTheGrid_data();
    void agreesWithTheTestOnTheGrid();
};

// Each text is the whole display after that many presses, so it grows from row to row. A relation
// appears first as a bare product, and the next press completes the same line with whether it
// holds.
void TestStepNumbers::text_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<int>("presses"); // of Step, from the first stage on
    QTest::addColumn<QString>("text");

    QTest::newRow("before Step 1") << typedDefaults << 0 << QString(pressStep);
    QTest::newRow("after Step 1, the first inequality asked")
        << typedDefaults << 1 << lines({typedFirstFactors, typedFirstProduct});
    // The first relation now says that it holds, and the second product is already shown, still
    // without its answer.
    QTest::newRow("after Step 2, the first answered and the second asked")
        << typedDefaults << 2
        << lines({typedFirstFactors, typedFirstHolds, typedSecondFactors, typedSecondProduct});
    QTest::newRow("after Step 3, the second answered")
        << typedDefaults << 3
        << lines({typedFirstFactors, typedFirstHolds, typedSecondFactors, typedSecondHolds});
    QTest::newRow("after Step 4, the rectangles answered")
        << typedDefaults << 4
        << lines({typedFirstFactors, typedFirstHolds, typedSecondFactors, typedSecondHolds,
                  typedRectangles});
    QTest::newRow("crossing, concluded at Step 5")
        << typedDefaults << 5
        << lines({typedFirstFactors, typedFirstHolds, typedSecondFactors, typedSecondHolds,
                  typedRectangles, typedDecision});
    // The text stops where the test does: no line on d3 or d4, but a closing line that names the
    // relation that decided.
    QTest::newRow("parallel, concluded at Step 2")
        << parallel << 2
        << "d1 = (p3-p1)x(p2-p1) = (20, 0)x(10, 10) = 200\n"
           "d2 = (p4-p1)x(p2-p1) = (30, 10)x(10, 10) = 200\n"
           "d1 * d2 = 40000 <= 0: does not hold\n"
           "Decided by d1 * d2 > 0: the segments do not cross.";
    QTest::newRow("the second inequality fails, concluded at Step 3")
        << secondFails << 3
        << "d1 = (p3-p1)x(p2-p1) = (200, -50)x(100, 0) = 5000\n"
           "d2 = (p4-p1)x(p2-p1) = (200, 50)x(100, 0) = -5000\n"
           "d1 * d2 = -25000000 <= 0: holds\n"
           "d3 = (p1-p3)x(p4-p3) = (-200, 50)x(0, 100) = -20000\n"
           "d4 = (p2-p3)x(p4-p3) = (-100, 50)x(0, 100) = -10000\n"
           "d3 * d4 = 200000000 <= 0: does not hold\n"
           "Decided by d3 * d4 > 0: the segments do not cross.";
    // With every product 0 the relations decide nothing, so the closing line names the rectangles.
    QTest::newRow("collinear apart, concluded at Step 4")
        << collinearApart << 4
        << "d1 = (p3-p1)x(p2-p1) = (20, 20)x(10, 10) = 0\n"
           "d2 = (p4-p1)x(p2-p1) = (30, 30)x(10, 10) = 0\n"
           "d1 * d2 = 0 <= 0: holds\n"
           "d3 = (p1-p3)x(p4-p3) = (-20, -20)x(10, 10) = 0\n"
           "d4 = (p2-p3)x(p4-p3) = (-10, -10)x(10, 10) = 0\n"
           "d3 * d4 = 0 <= 0: holds\n"
           "first: x 10..20, y 10..20\n"
           "second: x 30..40, y 30..40\n"
           "x ranges do not overlap, y ranges do not overlap\n"
           "Decided by the rectangles, which do not cross: the segments do not cross.";
    // The ends of the bar lie on opposite sides of the stem (-5000 and 5000), while p3 on the bar
    // gives d1 = 0. A product of 0 is written without a sign and holds.
    QTest::newRow("a T: an end on the other segment gives 0")
        << SegmentPair{{100, 100}, {200, 100}, {150, 100}, {150, 200}} << 3
        << "d1 = (p3-p1)x(p2-p1) = (50, 0)x(100, 0) = 0\n"
           "d2 = (p4-p1)x(p2-p1) = (50, 100)x(100, 0) = -10000\n"
           "d1 * d2 = 0 <= 0: holds\n"
           "d3 = (p1-p3)x(p4-p3) = (-50, 0)x(0, 100) = -5000\n"
           "d4 = (p2-p3)x(p4-p3) = (50, 0)x(0, 100) = 5000\n"
           "d3 * d4 = -25000000 <= 0: holds";
    // 64400 * -64400 = -4147360000 lies below the lowest signed 32-bit value.
    QTest::newRow("a large X, products beyond 32 bits")
        << SegmentPair{{20, 20}, {300, 250}, {300, 20}, {20, 250}} << 3
        << "d1 = (p3-p1)x(p2-p1) = (280, 0)x(280, 230) = 64400\n"
           "d2 = (p4-p1)x(p2-p1) = (0, 230)x(280, 230) = -64400\n"
           "d1 * d2 = -4147360000 <= 0: holds\n"
           "d3 = (p1-p3)x(p4-p3) = (-280, 0)x(-280, 230) = -64400\n"
           "d4 = (p2-p3)x(p4-p3) = (0, 230)x(-280, 230) = 64400\n"
           "d3 * d4 = -4147360000 <= 0: holds";
    // With U = 4294967295, d1 = 0*U - U*U, which is already beyond signed 64 bits, and d1 * d2 =
    // -(U^4) is beyond signed 128 bits. Every digit has to be exact, so rounding to floating point
    // would show here.
    QTest::newRow("the 32-bit extremes, differences of 33 bits and products beyond 64")
        << extremeX << 4
        << "d1 = (p3-p1)x(p2-p1) = (0, 4294967295)x(4294967295, 4294967295) = "
           "-18446744065119617025\n"
           "d2 = (p4-p1)x(p2-p1) = (4294967295, 0)x(4294967295, 4294967295) = "
           "18446744065119617025\n"
           "d1 * d2 = -340282366604025813516997721482669850625 <= 0: holds\n"
           "d3 = (p1-p3)x(p4-p3) = (0, -4294967295)x(4294967295, -4294967295) = "
           "18446744065119617025\n"
           "d4 = (p2-p3)x(p4-p3) = (4294967295, 0)x(4294967295, -4294967295) = "
           "-18446744065119617025\n"
           "d3 * d4 = -340282366604025813516997721482669850625 <= 0: holds\n"
           "first: x -2147483648..2147483647, y -2147483648..2147483647\n"
           "second: x -2147483648..2147483647, y -2147483648..2147483647\n"
           "x ranges overlap, y ranges overlap";
}

void TestStepNumbers::text()
{
    QFETCH(SegmentPair, pair);
    QFETCH(int, presses);
    QFETCH(QString, text);
    // The table counts presses, but the text is made from what has been explained, so
    // explainedAfter translates one into the other for this pair.
    QCOMPARE(QString::fromStdString(stepNumbersText(pair, explainedAfter(pair, presses))), text);
}

// Unlike the whole text, these rows expect only what the latest press adds to the message beside
// it. An empty text means that the message says it all.
void TestStepNumbers::eachStageAddsItsOwn_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("added");

    // Nothing is added here, while the whole text for the same state asks for a press of Step.
    QTest::newRow("before Step 1") << typedDefaults << 0 << QString();
    // The message says each formula: the numbers add the working and the values.
    QTest::newRow("Step 1: the first inequality's numbers, not whether it holds")
        << typedDefaults << 1
        << "d1 = (-50, 120)x(100, 100) = -17000\n"
           "d2 = (50, -20)x(100, 100) = 7000\n"
           "d1 * d2 = -119000000";
    QTest::newRow("Step 2: the second's numbers; that the first holds is the message's")
        << typedDefaults << 2
        << "d3 = (50, -120)x(100, -140) = 5000\n"
           "d4 = (150, -20)x(100, -140) = -19000\n"
           "d3 * d4 = -95000000";
    QTest::newRow("Step 3: that the second holds is the message's")
        << typedDefaults << 3 << QString();
    QTest::newRow("Step 4: the rectangles") << typedDefaults << 4 << lines({typedRectangles});
    QTest::newRow("Step 5: the verdict is the message's") << typedDefaults << 5 << QString();
    // The first inequality fails, so the second is never asked and its numbers must not appear.
    QTest::newRow("Step 2 concluding") << parallel << 2 << QString();
    // The ranges are added, but the closing "Decided by" line of the whole text is left out here.
    QTest::newRow("Step 4 concluding") << collinearApart << 4
                                       << "first: x 10..20, y 10..20\n"
                                          "second: x 30..40, y 30..40\n"
                                          "x ranges do not overlap, y ranges do not overlap";
}

void TestStepNumbers::eachStageAddsItsOwn()
{
    QFETCH(SegmentPair, pair);
    QFETCH(int, presses);
    QFETCH(QString, added);
    QCOMPARE(QString::fromStdString(stepNumbersAdded(pair, explainedAfter(pair, presses))), added);
}

// In these rows segment is the one being placed, 1 or 2, and phase is 0 while it has no end yet
// and 2 once its first end is down. The hint names the ends still missing, in the order in which
// they are to be clicked.
void TestStepNumbers::withoutAPairSaysWhatToDoFirst_data()
{
    QTest::addColumn<int>("phase");
    QTest::addColumn<int>("segment");
    QTest::addColumn<QString>("text");
    QTest::newRow("no end placed") << 0 << 1 << QString(defineAPair);
    QTest::newRow("p1 placed") << 2 << 1
                               << "Click the ends still to place on the board: p2, then p3 and p4.";
    QTest::newRow("the first segment placed")
        << 0 << 2 << "Click the ends still to place on the board: p3, then p4.";
    // With one end left the wording changes to the singular.
    QTest::newRow("p3 placed") << 2 << 2 << "Click the end still to place on the board: p4.";
}

void TestStepNumbers::withoutAPairSaysWhatToDoFirst()
{
    QFETCH(int, phase);
    QFETCH(int, segment);
    QFETCH(QString, text);
    QCOMPARE(QString::fromStdString(whatToDoFirst({phase, segment, false, false})), text);
}

void TestStepNumbers::agreesWithTheTestOnTheGrid_data()
{
    QTest::addColumn<int>("side");
    QTest::addColumn<int>("spacing");
    QTest::addColumn<int>("offset");
    QTest::newRow("7 x 7 near the origin") << 7 << 1 << 0;
    // Four steps of 1073741823 from -2147483647 end at 2147483645, just inside the 32-bit range,
    // so the differences grow to 4294967292 without a coordinate overflowing.
    QTest::newRow("5 x 5 across the whole 32-bit range")
        << 5 << 1073741823 << int(minCoordinate) + 1;
}

// On every pair with ends on the grid, the products shown, whether each relation is said to hold,
// and the core's own inequalities and rectangle test say the same.
void TestStepNumbers::agreesWithTheTestOnTheGrid()
{
    QFETCH(int, side);
    QFETCH(int, spacing);
    QFETCH(int, offset);
    QString failure;
    // The lambda has to return a bool, so the Qt Test macros, which leave with a plain return,
    // cannot be used in it. It records the failure in the captured string, and the check follows
    // after the loop.
    everyPairOnGrid(side, spacing, offset, [&failure](const SegmentPair& pair) {
        // Asks for four explained stages and no conclusion whatever the pair, so that the lines
        // keep their places: 0 to 2 the first inequality, 3 to 5 the second, 6 and 7 the ranges, 8
        // their comparison.
        const std::string text = stepNumbersText(pair, {4, std::nullopt});
        const std::vector<std::string_view> lines = linesOf(text);
        const bool first = firstInequality(pair);
        const bool second = secondInequality(pair);
        // The line matches only if both x and y overlap; any other wording counts as apart.
        const bool shownOverlap = lines[8] == "x ranges overlap, y ranges overlap";
        // Each inequality is checked in three ways: the words, the sign of the product shown, and
        // the product against its two factors. A wrong number beside the right words is caught as
        // well.
        if (saysItHolds(lines[2], "d1 * d2 = ") != first ||
            (signOf(productIn(lines[2])) <= 0) != first ||
            !productAgrees(lines[2], lines[0], lines[1]) ||
            saysItHolds(lines[5], "d3 * d4 = ") != second ||
            (signOf(productIn(lines[5])) <= 0) != second ||
            !productAgrees(lines[5], lines[3], lines[4]) || shownOverlap != rectanglesCross(pair)) {
            // Keeps the pair together with its whole text, so that the message shows which line
            // disagrees.
            failure = QString::fromLatin1(toByteArray(pair)) + ":\n" + QString::fromStdString(text);
        }
        // Turns false once a failure is recorded, and stays false because the string is never
        // cleared.
        return failure.isEmpty();
    });
    QVERIFY2(failure.isEmpty(), qPrintable(failure));
}

QTEST_APPLESS_MAIN(TestStepNumbers)
#include "test_step_numbers.moc"
