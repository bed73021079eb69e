// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// Run on Wayland, where Qt's own title bar offers a maximise button on every window.

#include "tform1.h"
#include "tform2.h"

#include <QTest>
#include <QWindow>
#include <functional>
#include <memory>

using MakeWindow = std::function<std::unique_ptr<QWidget>()>;
Q_DECLARE_METATYPE(MakeWindow)

class TestNeverMaximised : public QObject
{
    Q_OBJECT

private slots:
    void titleBarMaximiseKeepsTheWindow_data();
    void titleBarMaximiseKeepsTheWindow();
};

void TestNeverMaximised::titleBarMaximiseKeepsTheWindow_data()
{
    QTest::addColumn<MakeWindow>("makeWindow");
    QTest::newRow("main window") << MakeWindow([] { return std::make_unique<TForm1>(); });
    QTest::newRow("help window") << MakeWindow([] { return std::make_unique<TForm2>(); });
}

void TestNeverMaximised::titleBarMaximiseKeepsTheWindow()
{
    QFETCH(MakeWindow, makeWindow);
    const std::unique_ptr<QWidget> window = makeWindow();
    window->show();
    QVERIFY(QTest::qWaitForWindowExposed(window.get()));
    const QSize fixedSize = window->size();

    // What the title bar's maximise button does.
    QWindow* surface = window->windowHandle();
    surface->setWindowStates(surface->windowStates() ^ Qt::WindowMaximized);

    // Weston answers with the maximised state, and then with the normal one that the window asks
    // for; the window is fixed at its size again.
    const auto isFixedAgain = [&] {
        return !(surface->windowStates() & Qt::WindowMaximized) && !window->isMaximized() &&
               window->size() == fixedSize && window->minimumSize() == fixedSize &&
               window->maximumSize() == fixedSize;
    };
    QTRY_VERIFY(isFixedAgain());
    // And the frames it draws are taken.
    window->update();
    QTest::qWait(200);
    QVERIFY(isFixedAgain());
}

QTEST_MAIN(TestNeverMaximised)
#include "test_never_maximised.moc"
