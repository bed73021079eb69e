// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QFile>
#include <QFontInfo>
#include <QGuiApplication>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>
#include <cmath>

using namespace pairs;

namespace {

bool isReddish(QColor c)
{
    return c.red() - c.green() > 80 && c.red() - c.blue() > 80;
}

bool isBluish(QColor c)
{
    return c.blue() - c.red() > 80 && c.blue() - c.green() > 80;
}

// Whether most of the board pixels along the middle of a vector, from 15 % to 75 % of the way,
// have the colour: the rest may lie under a segment.
bool vectorShown(const QImage& pixels, Point from, Point to, bool (*hasColour)(QColor))
{
    int coloured = 0;
    constexpr int samples = 60;
    for (int step = 0; step < samples; ++step) {
        const double t = 0.15 + 0.6 * step / samples;
        const QPoint p(int(std::lround(from.x + (to.x - from.x) * t)),
                       int(std::lround(from.y + (to.y - from.y) * t)));
        coloured += hasColour(pixels.pixelColor(p));
    }
    return coloured >= samples * 6 / 10;
}

// How many pixels inside the box have the colour.
int pixelsIn(const QImage& pixels, const PixelBox& box, bool (*hasColour)(QColor))
{
    int count = 0;
    for (int y = box.top; y < box.top + box.height; ++y) {
        for (int x = box.left; x < box.left + box.width; ++x) {
            count += hasColour(pixels.pixelColor(x, y));
        }
    }
    return count;
}

bool isDark(QColor c)
{
    return c.lightness() < 128 && !isReddish(c) && !isBluish(c);
}

} // namespace

class TestNamesAndVectors : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void offTheBoardIsAsAlways();
    void eachInequalityShowsItsVectors_data();
    void eachInequalityShowsItsVectors();
    void namesStandBesideTheirDots();
    void stepBackAndANewPairRedrawThem();
    void flatRectanglesShowAsLines();
    void copyAndSaveTakeWhatIsShown();

private:
    void toggle() { pressKey(Qt::Key_F3); }
    void step() { clickButton(button(*form, buttons::step)); }
};

// Off at start-up; turned on and off again at any stage, the board is pixel for pixel as before.
void TestNamesAndVectors::offTheBoardIsAsAlways()
{
    QVERIFY(!action(*form, "namesAndVectors")->isChecked());
    clickButton(button(*form, buttons::construct));
    for (int press = 0; press <= 5; ++press) {
        const QImage before = boardPixels(*form);
        toggle();
        QVERIFY(action(*form, "namesAndVectors")->isChecked());
        QVERIFY2(boardPixels(*form) != before, qPrintable(QStringLiteral("press %1").arg(press)));
        toggle();
        QCOMPARE(boardPixels(*form), before);
        if (press < 5) {
            step();
        }
    }
}

void TestNamesAndVectors::eachInequalityShowsItsVectors_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<int>("concludingStep"); // none: 0
    QTest::newRow("typed defaults") << typedDefaults << 0;
    QTest::newRow("parallel") << parallel << 2;
    QTest::newRow("second fails") << secondFails << 3;
    QTest::newRow("collinear apart") << collinearApart << 0;
}

// After Step 1 the red vectors from p1 to p3 and p4; after Step 2 the blue ones from p3 to p1 and
// p2; from Step 3 on none. An inequality that concludes the explanation keeps its vectors.
void TestNamesAndVectors::eachInequalityShowsItsVectors()
{
    QFETCH(SegmentPair, pair);
    QFETCH(int, concludingStep);
    toggle();
    constructPair(*form, pair);
    const auto firstShown = [&](const QImage& board) {
        return vectorShown(board, pair.p1, pair.p3, isReddish) &&
               vectorShown(board, pair.p1, pair.p4, isReddish);
    };
    const auto secondShown = [&](const QImage& board) {
        return vectorShown(board, pair.p3, pair.p1, isBluish) &&
               vectorShown(board, pair.p3, pair.p2, isBluish);
    };
    QVERIFY(!firstShown(boardPixels(*form)));

    step();
    QVERIFY(firstShown(boardPixels(*form)));
    QVERIFY(!secondShown(boardPixels(*form)));

    step();
    QCOMPARE(firstShown(boardPixels(*form)), concludingStep == 2);
    QCOMPARE(secondShown(boardPixels(*form)), concludingStep != 2);
    if (concludingStep != 2) {
        step();
        QVERIFY(!firstShown(boardPixels(*form)));
        QCOMPARE(secondShown(boardPixels(*form)), concludingStep == 3);
    }
}

// Each name is drawn where its box is, in the colour of its inequality while it carries a sign.
void TestNamesAndVectors::namesStandBesideTheirDots()
{
    toggle();
    clickButton(button(*form, buttons::construct));
    QCOMPARE(board(*form)->notes().labels.size(), std::size_t(4));
    QImage pixels = boardPixels(*form);
    for (const NoteLabel& label : board(*form)->notes().labels) {
        QVERIFY2(pixelsIn(pixels, label.box, isDark) >= 4, label.text.c_str());
    }
    step();
    pixels = boardPixels(*form);
    const std::vector<NoteLabel>& labels = board(*form)->notes().labels;
    QVERIFY(pixelsIn(pixels, labels[0].box, isDark) >= 4);
    QCOMPARE(pixelsIn(pixels, labels[0].box, isReddish), 0);
    QVERIFY(pixelsIn(pixels, labels[2].box, isReddish) >= 8);
    QVERIFY(pixelsIn(pixels, labels[3].box, isReddish) >= 8);

    clickButton(button(*form, buttons::clear)); // Clear: no pair, no names
    QVERIFY(board(*form)->notes().empty());
}

void TestNamesAndVectors::stepBackAndANewPairRedrawThem()
{
    toggle();
    clickButton(button(*form, buttons::construct));
    step();
    const QImage afterStep1 = boardPixels(*form);
    step();
    pressKey(Qt::Key_Backspace);
    QCOMPARE(boardPixels(*form), afterStep1);

    // A new pair in the middle of the explanation: its own vectors at the same stage.
    constructPair(*form, parallel);
    QVERIFY(vectorShown(boardPixels(*form), parallel.p1, parallel.p4, isReddish));
    QVERIFY(!vectorShown(boardPixels(*form), typedDefaults.p1, typedDefaults.p4, isReddish));
}

// The T: the first segment is horizontal and the second vertical, so that Step 4's rectangles
// have no height and no width, which the board alone leaves out.
void TestNamesAndVectors::flatRectanglesShowAsLines()
{
    const SegmentPair t{{100, 100}, {200, 100}, {150, 100}, {150, 200}};
    constructPair(*form, t);
    for (int press = 0; press < 4; ++press) {
        step();
    }
    const QImage plain = boardPixels(*form);
    QVERIFY(!vectorShown(plain, {100, 100}, {140, 100}, isReddish));
    QVERIFY(!vectorShown(plain, {150, 110}, {150, 200}, isBluish));

    toggle();
    QVERIFY(vectorShown(boardPixels(*form), {100, 100}, {140, 100}, isReddish));
    QVERIFY(vectorShown(boardPixels(*form), {150, 110}, {150, 200}, isBluish));
    pressKey(Qt::Key_Backspace); // before Step 4: no rectangles
    QVERIFY(!vectorShown(boardPixels(*form), {150, 110}, {150, 200}, isBluish));
}

void TestNamesAndVectors::copyAndSaveTakeWhatIsShown()
{
    toggle();
    clickButton(button(*form, buttons::construct));
    step();
    pressKey(Qt::CTRL | Qt::Key_C);
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(361, 297));
    QVERIFY(vectorShown(copied, typedDefaults.p1, typedDefaults.p3, isReddish));
    if (form->devicePixelRatioF() == 1) {
        QCOMPARE(copied, boardPixels(*form));
    }

    QTemporaryDir folder;
    QString path = folder.filePath("figure.png");
    form->setSaveFileNameSource([&path] { return path; });
    action(*form, "saveFigure")->trigger();
    QCOMPARE(QImage(path).convertToFormat(QImage::Format_RGB32), copied);

    path = folder.filePath("figure.svg");
    action(*form, "saveFigure")->trigger();
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadOnly));
    QXmlStreamReader svg(&file);
    QStringList texts;
    QStringList textRows;
    QSet<QString> fonts;
    QStringList shafts;
    int arrowHeads = 0;
    while (!svg.atEnd()) {
        if (svg.readNext() != QXmlStreamReader::StartElement) {
            continue;
        }
        if (svg.name() == QLatin1String("text")) {
            const QString colour = svg.attributes().value(QLatin1String("fill")).toString();
            fonts << svg.attributes().value(QLatin1String("font-family")).toString();
            textRows << svg.attributes().value(QLatin1String("y")).toString();
            texts << svg.readElementText() + ' ' + colour;
        } else if (svg.name() == QLatin1String("polygon")) {
            ++arrowHeads;
        } else if (svg.name() == QLatin1String("line") &&
                   svg.attributes().value(QLatin1String("stroke-linecap")) ==
                       QLatin1String("round")) {
            shafts << svg.attributes().value(QLatin1String("stroke")).toString();
        }
    }
    QVERIFY2(!svg.hasError(), qPrintable(svg.errorString()));
    QCOMPARE(texts,
             (QStringList{"p1 #000000", "p2 #000000", "p3: d1 < 0 #ff0000", "p4: d2 > 0 #ff0000"}));
    QCOMPARE(arrowHeads, 3);
    QCOMPARE(shafts, (QStringList{"#ff0000", "#ff0000", "#ff0000"}));
    // Each name stands on its baseline, as on the board, below the top of its box.
    QStringList baselines;
    for (const NoteLabel& label : board(*form)->notes().labels) {
        QVERIFY(label.baseline > label.box.top);
        baselines << QString::number(label.baseline);
    }
    QCOMPARE(textRows, baselines);
    // The family the names were placed in, so that a renderer draws them no wider.
    QCOMPARE(fonts,
             QSet<QString>{"'" + QFontInfo(board(*form)->font()).family() + "', sans-serif"});
}

QTEST_MAIN(TestNamesAndVectors)
#include "test_names_and_vectors.moc"
