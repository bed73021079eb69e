// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_style.h"

#include <QApplication>
#include <QIcon>
#include <QImage>
#include <QTest>

// The icon's pictures as the program shows them: those of its PNGs, and at the small sizes, where
// a blurred pixel shows most, each pixel one of the icon's own colours, whole, or fully
// transparent.
class TestIconPictures : public QObject
{
    Q_OBJECT

private slots:
    void areThoseOfThePngs_data();
    void areThoseOfThePngs();
    void smallSizesAreCrisp_data();
    void smallSizesAreCrisp();
};

void TestIconPictures::areThoseOfThePngs_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 22, 32, 48, 64, 128, 256}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(side))) << side;
    }
}

void TestIconPictures::areThoseOfThePngs()
{
    QFETCH(int, side);
    const QImage png(QStringLiteral(VANTREL_ICONS "/vantrel-%1.png").arg(side));
    QVERIFY(!png.isNull());
    const QImage shown = programIcon().pixmap(side, side).toImage();
    QCOMPARE(shown.size(), png.size());
    // A pixmap holds premultiplied colours, as the window system takes them; the PNGs' own colour
    // space, which some of them name, is the screen's.
    const QImage is = shown.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    const QImage was = png.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    int unlike = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            unlike += is.pixel(x, y) != was.pixel(x, y);
        }
    }
    QCOMPARE(unlike, 0);
}

void TestIconPictures::smallSizesAreCrisp_data()
{
    QTest::addColumn<int>("side");
    for (const int side : {16, 22, 32, 48}) {
        QTest::newRow(qPrintable(QStringLiteral("%1 px").arg(side))) << side;
    }
}

void TestIconPictures::smallSizesAreCrisp()
{
    QFETCH(int, side);
    const QImage picture =
        programIcon().pixmap(side, side).toImage().convertToFormat(QImage::Format_ARGB32);
    QCOMPARE(picture.size(), QSize(side, side));
    const QList<QRgb> colours{qRgba(0, 0, 0, 0), qRgb(255, 255, 255), qRgb(0, 0, 0),
                              qRgb(255, 0, 0), qRgb(0, 0, 255)};
    int blurred = 0;
    for (int y = 0; y < side; ++y) {
        for (int x = 0; x < side; ++x) {
            const QRgb pixel = picture.pixel(x, y);
            blurred += !colours.contains(qAlpha(pixel) == 0 ? qRgba(0, 0, 0, 0) : pixel);
        }
    }
    QCOMPARE(blurred, 0);
}

QTEST_MAIN(TestIconPictures)
#include "test_icon_pictures.moc"
