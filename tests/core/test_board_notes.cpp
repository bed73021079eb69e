// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_notes.h"
#include "fixtures.h"

#include <QTest>
#include <vector>

using namespace pairs;

namespace {

// Letters of an 11-pixel font, and of one twice as large.
const Lettering usual{"Carlito", 11, 10, 3,
                      [](const std::string& text) { return int(text.size()) * 7; }};
// Widths come from counting characters, not from a real font, so results do not vary with the
// fonts installed. "p3: d1 < 0", ten characters, is 130 pixels wide here and 70 in the usual
// lettering.
const Lettering large{"Carlito", 22, 20, 5,
                      [](const std::string& text) { return int(text.size()) * 13; }};

// A line in continuous board coordinates, where pixel n spans n to n + 1; hence doubles, and the
// halves in the frame lines below.
struct Line
{
    double x1, y1, x2, y2;
};

// The board's frame lines, as Construct and Clear draw them, and the board's own edges.
const std::vector<Line> frame{{0, 1.5, 361, 1.5},     {0, 2.5, 361, 2.5},    {0, 295.5, 361, 295.5},
                              {0, 296.5, 361, 296.5}, {1.5, 0, 1.5, 297},    {2.5, 0, 2.5, 297},
                              {359.5, 0, 359.5, 297}, {360.5, 0, 360.5, 297}};

// Moves both ends to the centres of their pixels: the end (100, 100) becomes (100.5, 100.5).
Line between(Point a, Point b)
{
    return {a.x + 0.5, a.y + 0.5, b.x + 0.5, b.y + 0.5};
}

// Whether any of a thousand points along the line lies in the box or within a pixel of it.
bool covers(const PixelBox& box, const Line& line)
{
    // The longest line on the 361 by 297 board is about 467 long, so neighbouring samples are less
    // than half a pixel apart and cannot step over a box. A line of no length gives the same point
    // each time.
    for (int step = 0; step <= 1000; ++step) {
        const double x = line.x1 + (line.x2 - line.x1) * step / 1000;
        const double y = line.y1 + (line.y2 - line.y1) * step / 1000;
        // The margin counts as covered, its edge included. With the frame line at x = 2.5, a box
        // at left 3 fails, since 2.5 >= 2, and a box at left 4 passes.
        if (x >= box.left - 1 && x <= box.left + box.width + 1 && y >= box.top - 1 &&
            y <= box.top + box.height + 1) {
            return true;
        }
    }
    return false;
}

// A dot's nine pixels against the box.
bool covers(const PixelBox& box, Point dot)
{
    // Here the box is counted in whole pixels, and touching is enough. A box at left 10, 14 wide,
    // fills columns 10 to 23: a dot at x = 8 reaches column 9 and counts as covered, one at x = 7
    // leaves a column free and does not.
    return dot.x + 1 >= box.left - 1 && dot.x - 1 <= box.left + box.width &&
           dot.y + 1 >= box.top - 1 && dot.y - 1 <= box.top + box.height;
}

// Boxes that only touch meet as well: beside a box at left 10, 14 wide, one at left 24 meets it
// and one at left 25 does not.
bool meet(const PixelBox& a, const PixelBox& b)
{
    return a.left <= b.left + b.width && b.left <= a.left + a.width && a.top <= b.top + b.height &&
           b.top <= a.top + a.height;
}

QString describe(const NoteLabel& label)
{
    return QStringLiteral("%1 at %2,%3 %4x%5")
        .arg(QString::fromStdString(label.text))
        .arg(label.box.left)
        .arg(label.box.top)
        .arg(label.box.width)
        .arg(label.box.height);
}

// What the user would find wrong with the labels: one outside the board or too small for its
// text, one over a line, a dot or another label.
QString faultsOf(const BoardNotes& notes, const SegmentPair& pair, const Lettering& lettering)
{
    // A copy, so that the segments and arrows of this pair do not stay among the frame lines for
    // the next call.
    std::vector<Line> lines = frame;
    lines.push_back(between(pair.p1, pair.p2));
    lines.push_back(between(pair.p3, pair.p4));
    for (const NoteArrow& arrow : notes.arrows) {
        lines.push_back(between(arrow.from, arrow.to));
        // A head is two strokes, each from a back corner to the tip. Its coordinates go in as
        // arrowHead() gives them, without the half pixel of between().
        const ArrowHead head = arrowHead(arrow);
        lines.push_back({head.leftX, head.leftY, head.tipX, head.tipY});
        lines.push_back({head.rightX, head.rightY, head.tipX, head.tipY});
    }
    QStringList faults;
    // Returning here also guards the caller, which indexes four labels once no fault is reported.
    if (notes.labels.size() != 4) {
        return QStringLiteral("%1 labels").arg(notes.labels.size());
    }
    for (std::size_t i = 0; i < notes.labels.size(); ++i) {
        const NoteLabel& label = notes.labels[i];
        const PixelBox& box = label.box;
        // Needed besides the frame lines: a box wholly off the board touches none of them.
        if (box.left < 0 || box.top < 0 || box.left + box.width > 361 ||
            box.top + box.height > 297) {
            faults << describe(label) + " leaves the board";
        }
        // The fit is exact, so a box too large fails too. In the usual lettering "p1" needs 14 by
        // 13 pixels, with the baseline 10 below the top.
        if (box.width != lettering.width(label.text) ||
            box.height != lettering.ascent + lettering.descent ||
            label.baseline != box.top + lettering.ascent) {
            faults << describe(label) + " does not fit its text";
        }
        for (const Line& line : lines) {
            if (covers(box, line)) {
                faults << describe(label) + QStringLiteral(" covers the line %1,%2-%3,%4")
                                                .arg(line.x1)
                                                .arg(line.y1)
                                                .arg(line.x2)
                                                .arg(line.y2);
            }
        }
        for (const Point dot : {pair.p1, pair.p2, pair.p3, pair.p4}) {
            if (covers(box, dot)) {
                faults << describe(label) + " covers the dot " + toByteArray(dot);
            }
        }
        // Looking only at earlier labels compares each two once and never a label with itself.
        for (std::size_t j = 0; j < i; ++j) {
            if (meet(box, notes.labels[j].box)) {
                faults << describe(label) + " meets " + describe(notes.labels[j]);
            }
        }
    }
    return faults.join('\n');
}

// Whether the label is beside its own end: its nearest pixel within 25 pixels of the dot.
bool besideItsEnd(const NoteLabel& label, Point end)
{
    // Zero when the end lies within the box's columns, otherwise the distance to the nearest one:
    // for a box at left 10, 14 wide, an end at x = 30 gives 30 - 23 = 7. Each axis has its own
    // limit, so a diagonal gap may be longer than 25.
    const int dx =
        std::max({label.box.left - end.x, end.x - (label.box.left + label.box.width - 1), 0});
    const int dy =
        std::max({label.box.top - end.y, end.y - (label.box.top + label.box.height - 1), 0});
    return dx <= 25 && dy <= 25;
}

} // namespace

// Lets a Lettering be a column of test data. The macro specialises a Qt template, so it stands at
// global scope and ahead of the first use of the type.
Q_DECLARE_METATYPE(Lettering)

class TestBoardNotes : public QObject
{
    Q_OBJECT

private slots:
    // Qt Test pairs the slots by name: the one ending in _data fills the table, then its partner
    // runs once for each row.
    void labelsLeaveTheFigureClear_data();
    void labelsLeaveTheFigureClear();
    void vectorsAndSigns_data();
    void vectorsAndSigns();
};

void TestBoardNotes::labelsLeaveTheFigureClear_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<Lettering>("lettering");
    QTest::addColumn<QList<int>>("stagesDone"); // the stages of the explanation shown
    const std::vector<std::pair<const char*, SegmentPair>> crowded{
        {"typed defaults", typedDefaults},
        {"parallel", parallel},
        {"collinear apart", collinearApart},
        {"short segments crossing", {{150, 150}, {156, 154}, {151, 155}, {155, 149}}},
        {"a shared end", {{100, 100}, {200, 150}, {200, 150}, {300, 100}}},
        {"all four ends on one point", {{180, 150}, {180, 150}, {180, 150}, {180, 150}}},
        {"ends in the corners", {{5, 5}, {350, 290}, {5, 290}, {350, 5}}},
        {"ends on the edges", {{5, 150}, {350, 150}, {180, 5}, {180, 290}}},
        {"segments along the edges", {{5, 5}, {350, 5}, {5, 290}, {350, 290}}},
        {"overlapping on one line", {{50, 50}, {150, 150}, {100, 100}, {200, 200}}},
        {"a segment of no length", {{100, 100}, {100, 100}, {100, 104}, {104, 100}}},
        {"four ends in a corner", {{6, 6}, {12, 10}, {8, 12}, {12, 6}}},
        {"four ends in the far corner", {{350, 290}, {344, 286}, {348, 284}, {344, 290}}},
        {"four ends near a corner, room in one way", {{10, 4}, {3, 8}, {30, 3}, {29, 21}}},
        {"a sign beside an arrow's head", {{212, 85}, {324, 238}, {93, 64}, {196, 223}}},
    };
    // Stage 3 is tried although it shows bare names again, as stage 0 does.
    const QList<int> everyStage{0, 1, 2, 3};
    for (const auto& [name, pair] : crowded) {
        QTest::newRow(name) << pair << usual << everyStage;
    }
    QTest::newRow("typed defaults, twice the font") << typedDefaults << large << everyStage;
    QTest::newRow("short segments, twice the font")
        << SegmentPair{{150, 150}, {156, 154}, {151, 155}, {155, 149}} << large << everyStage;
    // The board leaves no room beside the corner for the second inequality's two long signs
    // and both names.
    QTest::newRow("all four ends on one point in a corner")
        << SegmentPair{{5, 5}, {5, 5}, {5, 5}, {5, 5}} << usual << QList<int>{0, 1, 3};
}

// Names only, then the first inequality's vectors and signs, then the second's.
void TestBoardNotes::labelsLeaveTheFigureClear()
{
    QFETCH(SegmentPair, pair);
    QFETCH(Lettering, lettering);
    QFETCH(QList<int>, stagesDone);
    for (const int parts : stagesDone) {
        const BoardNotes notes = boardNotes(pair, {parts, std::nullopt}, lettering);
        const QString faults = faultsOf(notes, pair, lettering);
        // A failure leaves the slot at once, so the later stages of that row go untried; the
        // message still lists all the faults of this stage.
        QVERIFY2(faults.isEmpty(),
                 qPrintable(QStringLiteral("after %1 parts:\n").arg(parts) + faults));
        // Labels are matched to ends by index, so their order must be p1 to p4 whatever their
        // places on the board.
        for (std::size_t i = 0; i < 4; ++i) {
            QVERIFY2(besideItsEnd(notes.labels[i], pointAt(pair, End(i))),
                     qPrintable(describe(notes.labels[i])));
        }
    }
}

void TestBoardNotes::vectorsAndSigns_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<int>("parts");
    QTest::addColumn<QStringList>("labels");
    QTest::addColumn<QStringList>("arrows"); // from, to and colour

    const QStringList names{"p1 #000000", "p2 #000000", "p3 #000000", "p4 #000000"};
    QTest::newRow("before Step 1: names") << typedDefaults << 0 << names << QStringList();
    // The signs agree with the cross product (p - p1) x (p2 - p1). For p3 it is -50 * 100 - 120 *
    // 100 = -17000, for p4 50 * 100 + 20 * 100 = 7000. The arrows run from p1, first to p2, then
    // to p3 and p4.
    QTest::newRow("after Step 1: opposite sides of p1p2")
        << typedDefaults << 1
        << QStringList{"p1 #000000", "p2 #000000", "p3: d1 < 0 #ff0000", "p4: d2 > 0 #ff0000"}
        << QStringList{"(100, 100) (200, 200) #ff0000", "(100, 100) (50, 220) #ff0000",
                       "(100, 100) (150, 80) #ff0000"};
    // Now the arrows start at p3 and the signs move to p1 and p2: d3 is 50 * -140 + 120 * 100 =
    // 5000, d4 is 150 * -140 + 20 * 100 = -19000.
    QTest::newRow("after Step 2: opposite sides of p3p4")
        << typedDefaults << 2
        << QStringList{"p1: d3 > 0 #0000ff", "p2: d4 < 0 #0000ff", "p3 #000000", "p4 #000000"}
        << QStringList{"(50, 220) (150, 80) #0000ff", "(50, 220) (100, 100) #0000ff",
                       "(50, 220) (200, 200) #0000ff"};
    QTest::newRow("after Step 3: names, for the rectangles")
        << typedDefaults << 3 << names << QStringList();
    // Both products are 200, as the two ends lie equally far from the line through p1 and p2.
    QTest::newRow("parallel: the same side")
        << parallel << 1
        << QStringList{"p1 #000000", "p2 #000000", "p3: d1 > 0 #ff0000", "p4: d2 > 0 #ff0000"}
        << QStringList{"(10, 10) (20, 20) #ff0000", "(10, 10) (30, 10) #ff0000",
                       "(10, 10) (40, 20) #ff0000"};
    QTest::newRow("collinear: on the line")
        << collinearApart << 2
        << QStringList{"p1: d3 = 0 #0000ff", "p2: d4 = 0 #0000ff", "p3 #000000", "p4 #000000"}
        << QStringList{"(30, 30) (40, 40) #0000ff", "(30, 30) (10, 10) #0000ff",
                       "(30, 30) (20, 20) #0000ff"};
    // p3 coincides with p1, so d1 is 0 and the arrow between them is left out: two arrows instead
    // of three.
    QTest::newRow("a shared end: no arrow of no length")
        << SegmentPair{{100, 100}, {200, 150}, {100, 100}, {300, 100}} << 1
        << QStringList{"p1 #000000", "p2 #000000", "p3: d1 = 0 #ff0000", "p4: d2 > 0 #ff0000"}
        << QStringList{"(100, 100) (200, 150) #ff0000", "(100, 100) (300, 100) #ff0000"};
}

void TestBoardNotes::vectorsAndSigns()
{
    QFETCH(SegmentPair, pair);
    QFETCH(int, parts);
    QFETCH(QStringList, labels);
    QFETCH(QStringList, arrows);
    const BoardNotes notes = boardNotes(pair, {parts, std::nullopt}, usual);
    // Pads to six hexadecimal digits, so that blue, 0xff, reads #0000ff and not #ff.
    const auto colour = [](std::uint32_t rgb) {
        return QStringLiteral("#%1").arg(rgb, 6, 16, QLatin1Char('0'));
    };
    QStringList shownLabels;
    for (const NoteLabel& label : notes.labels) {
        shownLabels << QString::fromStdString(label.text) + ' ' + colour(label.colour);
    }
    QStringList shownArrows;
    for (const NoteArrow& arrow : notes.arrows) {
        shownArrows << QString::fromLatin1(toByteArray(arrow.from) + ' ' + toByteArray(arrow.to)) +
                           ' ' + colour(arrow.colour);
    }
    // Comparing whole lists checks the number and order of labels and arrows along with their
    // texts and colours.
    QCOMPARE(shownLabels, labels);
    QCOMPARE(shownArrows, arrows);
    QCOMPARE(notes.pixelSize, usual.pixelSize);
}

// Runs the tests without an application object, which they can do because no real font is
// measured.
QTEST_APPLESS_MAIN(TestBoardNotes)
#include "test_board_notes.moc"
