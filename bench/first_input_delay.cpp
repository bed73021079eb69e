// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_up.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QTimer>
#include <algorithm>
#include <cstdio>

namespace {

// How long the main thread stays busy, at the longest, after the main window's first paint: the
// longest that a click or a key pressed then waits before the program handles it, in the first
// half second, and in the first two seconds with no input. A timer of no interval fires whenever
// the event loop is free; the longest gap between its calls is that wait.
class FirstInputDelay : public QObject
{
public:
    explicit FirstInputDelay(QWidget& window) : QObject(&window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // From the moment the painted frame is flushed.
            QTimer::singleShot(0, this, [this] {
                connect(&idle, &QTimer::timeout, this, &FirstInputDelay::loopFree);
                idle.start(0);
                clock.start();
            });
        }
        return false;
    }

private:
    void loopFree()
    {
        const qint64 now = clock.nsecsElapsed();
        qint64& longest = now < firstClicks ? longestAtFirst : longestAfterPause;
        longest = std::max(longest, now - lastFree);
        lastFree = now;
        if (now > watchedFor) {
            idle.stop();
            std::printf("longest wait for input in the first 0.5 s %.3f ms, in 2 s %.3f ms\n",
                        milliseconds(longestAtFirst),
                        milliseconds(std::max(longestAtFirst, longestAfterPause)));
            QCoreApplication::quit();
        }
    }

    static double milliseconds(qint64 nanoseconds)
    {
        return static_cast<double>(nanoseconds) / 1e6;
    }

    static constexpr qint64 firstClicks = 500'000'000;
    static constexpr qint64 watchedFor = 2'000'000'000;
    QTimer idle;
    QElapsedTimer clock;
    qint64 lastFree = 0;
    qint64 longestAtFirst = 0;
    qint64 longestAfterPause = 0;
};

} // namespace

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    StartUp windows;
    new FirstInputDelay(windows.mainWindow);
    windows.mainWindow.show();
    return QApplication::exec();
}
