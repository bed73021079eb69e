// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "board_drawing.h"
#include "form_driver.h"

#include <QTest>

namespace {

// Renders the widget without needing it on the screen. The fixed format has no alpha channel and
// does not depend on the platform's own pixmap format.
QImage pixelsOf(Board& board)
{
    return board.grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// Checks at chosen places miss stray pixels; an exact total over the whole image catches them.
int blackPixelCount(const QImage& image)
{
    int count = 0;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            count += isBlack(image, {x, y});
        }
    }
    return count;
}

} // namespace

// Draws directly on a board without a window around it and reads the result back pixel by pixel.
// Most tests check the places that matter and then the total of black pixels, so both a gap and an
// extra pixel fail.
class TestBoard : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void rectangleBorderLiesInsideTheRightAndBottomCorner();
    void rectangleFillsWithTheSolidBrushOnly();
    void lineLeavesItsEndPixelAndMovesThere();
    void lineWalksThroughTheLatticePoints();
    void clearGivesAFreshPenBrushAndPosition();
    void markerIsASolidDot();
    void frames_data();
    void frames();

private:
    std::unique_ptr<Board> canvas;
};

// Qt Test calls this before each test function and each table row, so no pen, brush, position or
// drawing carries over. At this size x runs from 0 to 360 and y from 0 to 296.
void TestBoard::init()
{
    canvas = std::make_unique<Board>();
    canvas->resize(361, 297);
}

void TestBoard::rectangleBorderLiesInsideTheRightAndBottomCorner()
{
    // The corners are put in order first, giving 10, 20 to 30, 40. The right and bottom edges are
    // left out, so the border runs along x 10 and 29 and y 20 and 39.
    canvas->rectangle({30, 40}, {10, 20}); // corners in either order
    const QImage image = pixelsOf(*canvas);

    for (int x = 10; x <= 29; ++x) {
        QVERIFY2(isBlack(image, {x, 20}) && isBlack(image, {x, 39}),
                 qPrintable(QString::number(x)));
    }
    for (int y = 20; y <= 39; ++y) {
        QVERIFY(isBlack(image, {10, y}) && isBlack(image, {29, y}));
    }
    QVERIFY(isWhite(image, {30, 30}));
    QVERIFY(isWhite(image, {20, 40}));
    QVERIFY(isWhite(image, {20, 30}));
    // The top and bottom rows have 20 pixels each; the sides add 18 each, as their corners are
    // already counted: 76 in all.
    QCOMPARE(blackPixelCount(image), 2 * 20 + 2 * 18);
}

void TestBoard::rectangleFillsWithTheSolidBrushOnly()
{
    canvas->moveTo({0, 50});
    canvas->lineTo({100, 50});
    canvas->rectangle({40, 40}, {60, 60});
    QImage image = pixelsOf(*canvas);
    QVERIFY(isWhite(image, {50, 50})); // covered by the white inside
    QVERIFY(isBlack(image, {30, 50})); // outside the rectangle
    QVERIFY(isBlack(image, {40, 50})); // on its border

    canvas->moveTo({0, 150});
    canvas->lineTo({100, 150});
    // Set after the line is drawn, so the line stays black and the red border can be told from it
    // where the two meet.
    canvas->setPenColor(QColor(255, 0, 0));
    canvas->setBrushStyle(Board::BrushStyle::Clear);
    canvas->rectangle({40, 140}, {60, 160});
    image = pixelsOf(*canvas);
    QVERIFY(isBlack(image, {50, 150})); // a clear brush keeps what is inside
    QCOMPARE(pixelAt(image, {40, 150}), QColor(255, 0, 0));
    QCOMPARE(pixelAt(image, {59, 145}), QColor(255, 0, 0));
}

void TestBoard::lineLeavesItsEndPixelAndMovesThere()
{
    canvas->moveTo({10, 10});
    canvas->lineTo({20, 10});
    // Were the position moved by this, the next line would not start at 20, 10 and the column
    // checked below would have gaps.
    canvas->rectangle({100, 100}, {110, 110}); // does not move the current position
    canvas->lineTo({20, 20});
    const QImage image = pixelsOf(*canvas);

    for (int x = 10; x < 20; ++x) {
        QVERIFY(isBlack(image, {x, 10}));
    }
    for (int y = 10; y < 20; ++y) {
        QVERIFY(isBlack(image, {20, y}));
    }
    QVERIFY(isWhite(image, {21, 10}));
    QVERIFY(isWhite(image, {20, 20}));
    // Two lines of 10 pixels and the border of a 10 by 10 square, 20 + 16, make 56.
    QCOMPARE(blackPixelCount(image), 10 + 10 + 2 * 10 + 2 * 8);
}

void TestBoard::lineWalksThroughTheLatticePoints()
{
    // (50, 220) to (150, 80) runs through (50 + 5k, 220 - 7k) exactly.
    canvas->moveTo({50, 220});
    canvas->lineTo({150, 80});
    const QImage image = pixelsOf(*canvas);
    // k stops at 19 because k = 20 gives 150, 80, the end pixel that a line leaves out. For k = 3
    // the point is 65, 199.
    for (int k = 0; k < 20; ++k) {
        QVERIFY2(isBlack(image, {50 + 5 * k, 220 - 7 * k}), qPrintable(QString::number(k)));
    }
    QVERIFY(isWhite(image, {150, 80}));
    QCOMPARE(blackPixelCount(image), 140); // one pixel per row of the steep line
}

void TestBoard::clearGivesAFreshPenBrushAndPosition()
{
    canvas->setPenColor(QColor(0, 0, 255));
    canvas->setPenWidth(3);
    canvas->setBrushStyle(Board::BrushStyle::Clear);
    canvas->moveTo({200, 200});
    canvas->clear();

    // Starts at 0, 0 if clear reset the position, and so covers x 0 to 4. From 200, 200 it would
    // miss that row's start.
    canvas->lineTo({5, 0});
    canvas->rectangle({50, 50}, {60, 60});
    const QImage image = pixelsOf(*canvas);
    for (int x = 0; x < 5; ++x) {
        QVERIFY(isBlack(image, {x, 0}));
    }
    QVERIFY(isWhite(image, {0, 1})); // width 1 again
    QVERIFY(isBlack(image, {50, 55}));
    QCOMPARE(blackPixelCount(image), 5 + 2 * 10 + 2 * 8);
}

void TestBoard::markerIsASolidDot()
{
    canvas->setPenWidth(3);
    drawMarker(*canvas, {100, 100});
    const QImage image = pixelsOf(*canvas);
    QVERIFY(hasDotAt(image, {100, 100}));
    // Three pixels from the centre is already outside, so along both axes the dot reaches at most
    // two pixels each way.
    QVERIFY(isWhite(image, {103, 100}));
    QVERIFY(isWhite(image, {100, 103}));
    QVERIFY(isWhite(image, {97, 100}));
    QVERIFY(isWhite(image, {100, 97}));
}

void TestBoard::frames_data()
{
    QTest::addColumn<bool>("entryFrame");
    QTest::addColumn<int>("near");
    QTest::addColumn<int>("right");
    QTest::addColumn<int>("bottom");

    // Both frames measure 359 by 295 pixels; the entry frame lies one pixel further right and
    // down, up to the board's last column and row.
    QTest::newRow("resetBoard") << false << 1 << 359 << 295;
    QTest::newRow("entry frame") << true << 2 << 360 << 296;
}

void TestBoard::frames()
{
    QFETCH(bool, entryFrame);
    QFETCH(int, near);
    QFETCH(int, right);
    QFETCH(int, bottom);

    // A line across the board beforehand shows that each reset wipes it: what was left inside the
    // frame would upset the count.
    canvas->moveTo({0, 100});
    canvas->lineTo({360, 100});
    if (entryFrame) {
        resetBoardForEntry(*canvas);
    } else {
        resetBoard(*canvas);
    }
    const QImage image = pixelsOf(*canvas);
    for (int x = near; x <= right; ++x) {
        QVERIFY(isBlack(image, {x, near}) && isBlack(image, {x, bottom}));
    }
    for (int y = near; y <= bottom; ++y) {
        QVERIFY(isBlack(image, {near, y}) && isBlack(image, {right, y}));
    }
    // For resetBoard this is 2 * 359 + 2 * 293 = 1304, the corners counted with the rows; the
    // entry frame gives the same.
    QCOMPARE(blackPixelCount(image), 2 * (right - near + 1) + 2 * (bottom - near - 1));
}

QTEST_MAIN(TestBoard)
#include "test_board.moc"
