// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "main_window_fixture.h"

#include <QAccessible>
#include <QLabel>
#include <QRandomGenerator>
#include <QTest>

namespace {

// Pointer positions over the board: along a row and a diagonal one pixel at a time, through each
// change in the number of digits, then long random jumps.
QList<QPoint> pointerWalk()
{
    QList<QPoint> walk;
    for (int x = 0; x <= 360; ++x) {
        walk.append({x, 120});
    }
    for (int y = 296; y >= 0; --y) {
        walk.append({360 - y, y});
    }
    QRandomGenerator random(20261218);
    for (int jump = 0; jump < 400; ++jump) {
        walk.append({random.bounded(361), random.bounded(297)});
    }
    return walk;
}

} // namespace

class TestCoordinateLabel : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void showsWhatAPlainLabelShowsAfterEveryMove_data();
    void showsWhatAPlainLabelShowsAfterEveryMove();
    void aCharacterOutsideTheFontIsDrawnAsAPlainLabelDrawsIt_data();
    void aCharacterOutsideTheFontIsDrawnAsAPlainLabelDrawsIt();
    void reachesScreenReadersAsStaticText();
};

void TestCoordinateLabel::showsWhatAPlainLabelShowsAfterEveryMove_data()
{
    QTest::addColumn<QList<QPoint>>("clicks");
    QTest::addColumn<QString>("label");
    QTest::newRow("second end of the first segment") << QList<QPoint>{{40, 50}} << "Label4";
    QTest::newRow("second end of the second segment")
        << QList<QPoint>{{40, 50}, {300, 250}, {7, 290}} << "Label5";
}

void TestCoordinateLabel::showsWhatAPlainLabelShowsAfterEveryMove()
{
    QFETCH(QList<QPoint>, clicks);
    QFETCH(QString, label);
    for (const QPoint click : clicks) {
        boardMove(*form, click);
        boardClickAt(*form, click);
    }
    const QWidget& shown = *control<QWidget>(*form, qPrintable(label));
    for (const QPoint pointer : pointerWalk()) {
        boardMove(*form, pointer);
        const QString text = labelText(*form, qPrintable(label));
        const QImage expected = plainLabelPixels(shown, text);
        QVERIFY2(shownPixels(shown) == expected, qPrintable(text));
    }
}

void TestCoordinateLabel::aCharacterOutsideTheFontIsDrawnAsAPlainLabelDrawsIt_data()
{
    QTest::addColumn<QStringList>("texts"); // shown one after the other
    // The program's font has no diameter sign, which comes from another font.
    const QString outside = QStringLiteral("(40; 50)  (\u2300; 90)");
    QTest::newRow("from coordinates") << QStringList{"(40; 50)  (120; 90)", outside};
    QTest::newRow("back to coordinates") << QStringList{outside, "(40; 50)  (121; 90)"};
    QTest::newRow("from nothing") << QStringList{outside};
}

void TestCoordinateLabel::aCharacterOutsideTheFontIsDrawnAsAPlainLabelDrawsIt()
{
    QFETCH(QStringList, texts);
    auto* shown = control<QWidget>(*form, "Label4");
    for (const QString& text : texts) {
        shown->setProperty("text", text);
        QVERIFY2(shownPixels(*shown) == plainLabelPixels(*shown, text), qPrintable(text));
    }
}

// What a screen reader hears as the text changes is checked over AT-SPI by the screen reader test.
void TestCoordinateLabel::reachesScreenReadersAsStaticText()
{
    boardMove(*form, {40, 50});
    boardClickAt(*form, {40, 50});
    boardMove(*form, {120, 90});
    QAccessibleInterface* accessible =
        QAccessible::queryAccessibleInterface(control<QWidget>(*form, "Label4"));
    QCOMPARE(accessible->role(), QAccessible::StaticText);
    QCOMPARE(accessible->text(QAccessible::Name), QStringLiteral("(40; 50)  (120; 90)"));
}

QTEST_MAIN(TestCoordinateLabel)
#include "test_coordinate_label.moc"
