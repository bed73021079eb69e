// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "tform1.h"
#include "tform2.h"
#include "window_placement.h"

#include <QScreen>
#include <QTest>

// The windows on screens of the sizes and scale factors that matter. CTest runs this on Qt's
// offscreen platform with a screen of each size (tests/screens/), at each factor;
// VANTREL_EXPECTED_FRAMES gives where the two windows' frames must be, "x,y x,y", and
// VANTREL_SCREEN_PIXELS the screen's size in its own pixels.
class TestWindowsOnScreen : public QObject
{
    Q_OBJECT

private slots:
    void windowsAreWholeOnTheScreen();
    // Qt Test pairs slots by name: a slot ending in _data fills a table, and the slot named
    // without that ending runs once for each row.
    void keptInside_data();
    void keptInside();
    void placeBeside_data();
    void placeBeside();
};

void TestWindowsOnScreen::windowsAreWholeOnTheScreen()
{
    // An unset variable gives an empty string, which splits into one part, so the count below
    // fails the test instead of letting it run without expectations.
    const QStringList expected = qEnvironmentVariable("VANTREL_EXPECTED_FRAMES").split(' ');
    QCOMPARE(expected.size(), 2);
    const QStringList pixels = qEnvironmentVariable("VANTREL_SCREEN_PIXELS").split('x');
    QCOMPARE(pixels.size(), 2);
    TForm1 main;
    TForm2 help;
    // Both windows live until the function ends, so the main window is still there when the help
    // window is shown.
    for (const auto& [window, where] :
         {std::pair<QWidget*, QString>{&main, expected[0]}, {&help, expected[1]}}) {
        showAndActivate(*window);
        const QRect frame = window->frameGeometry();
        const QRect screen = window->screen()->availableGeometry();
        QVERIFY2(screen.contains(frame), qPrintable(QStringLiteral("%1: frame %2,%3 %4x%5 on %6x%7")
                                                        .arg(window->objectName())
                                                        .arg(frame.x())
                                                        .arg(frame.y())
                                                        .arg(frame.width())
                                                        .arg(frame.height())
                                                        .arg(screen.width())
                                                        .arg(screen.height())));
        QCOMPARE(QStringLiteral("%1,%2").arg(frame.x()).arg(frame.y()), where);
        // Where the window system puts the frame on the screen's own pixels.
        const qreal scale = window->devicePixelRatioF();
        // Position and size are rounded apart, which can reach a pixel further than rounding their
        // sum: at a scale of 1.5, x 1 and width 1 give 2 + 2 = 4, while the sum gives 3.
        QVERIFY(qRound(frame.x() * scale) + qRound(frame.width() * scale) <= pixels[0].toInt());
        QVERIFY(qRound(frame.y() * scale) + qRound(frame.height() * scale) <= pixels[1].toInt());
    }
}

void TestWindowsOnScreen::keptInside_data()
{
    // The names and types of the columns must match what keptInside fetches.
    QTest::addColumn<QRect>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect fullHd(0, 0, 1920, 1040);
    QTest::newRow("inside: where it is") << QRect(533, 240, 674, 440) << fullHd << QPoint(533, 240);
    // The frame would end at 1500 + 674 = 2174, so x becomes 1920 - 674 = 1246.
    QTest::newRow("past the right edge")
        << QRect(1500, 240, 674, 440) << fullHd << QPoint(1246, 240);
    QTest::newRow("past the bottom edge")
        << QRect(533, 900, 674, 440) << fullHd << QPoint(533, 600);
    QTest::newRow("above and left of an area that starts lower")
        << QRect(0, 0, 300, 200) << QRect(1920, 30, 1280, 994) << QPoint(1920, 30);
    // Aligning the far edges would give -80 and -60; the near edges win.
    QTest::newRow("larger than the area: its top left corner")
        << QRect(100, 100, 2000, 1100) << fullHd << QPoint(0, 0);
}

void TestWindowsOnScreen::keptInside()
{
    QFETCH(QRect, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    // The leading :: picks the free function; without it the name would find this slot, which
    // takes no arguments.
    QCOMPARE(::keptInside(frame, available), placed);
}

void TestWindowsOnScreen::placeBeside_data()
{
    QTest::addColumn<QRect>("neighbour");
    QTest::addColumn<QSize>("frame");
    QTest::addColumn<QRect>("available");
    QTest::addColumn<QPoint>("placed");
    const QRect fullHd(0, 0, 1920, 1040);
    // The neighbour ends at 533 + 674 = 1207, so x 1215 leaves a gap of 8.
    QTest::newRow("room on the right")
        << QRect(533, 240, 674, 440) << QSize(500, 300) << fullHd << QPoint(1215, 240);
    // On the right the frame would end at 1200 + 674 + 8 + 500 = 2382, so it goes to 1200 - 8 -
    // 500 = 692.
    QTest::newRow("room only on the left")
        << QRect(1200, 240, 674, 440) << QSize(500, 300) << fullHd << QPoint(692, 240);
    // The right side would end at 2108 and the left would start at -408, so x is 1920 - 500 =
    // 1420, overlapping the neighbour.
    QTest::newRow("room on neither side: moved left until whole")
        << QRect(100, 240, 1500, 440) << QSize(500, 300) << fullHd << QPoint(1420, 240);
    // From y 900 the frame would end at 1200, so y is 1040 - 300 = 740.
    QTest::newRow("below the bottom: moved up")
        << QRect(533, 900, 674, 440) << QSize(500, 300) << fullHd << QPoint(1215, 740);
}

void TestWindowsOnScreen::placeBeside()
{
    QFETCH(QRect, neighbour);
    QFETCH(QSize, frame);
    QFETCH(QRect, available);
    QFETCH(QPoint, placed);
    QCOMPARE(::placeBeside(neighbour, frame, available), placed);
}

QTEST_MAIN(TestWindowsOnScreen)
#include "test_windows_on_screen.moc"
