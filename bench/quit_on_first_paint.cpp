// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "quit_on_first_paint.h"

#include <QCoreApplication>
#include <QEvent>
#include <QTimer>
#include <QWidget>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <valgrind/callgrind.h>

namespace {

// Nanoseconds since the Unix epoch, the clock of `date +%s%N`.
long long nowInNanoseconds()
{
    return std::chrono::duration_cast<std::chrono::nanoseconds>(
               std::chrono::system_clock::now().time_since_epoch())
        .count();
}

class FirstPaintWatcher : public QObject
{
public:
    using QObject::QObject;

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::Paint) {
            watched->removeEventFilter(this);
            // Once the paint has been delivered and flushed: the stamp, then the end.
            QTimer::singleShot(0, QCoreApplication::instance(), [] {
                CALLGRIND_TOGGLE_COLLECT;
                if (const char* launched = std::getenv("VANTREL_LAUNCH_NS")) {
                    const double milliseconds =
                        static_cast<double>(nowInNanoseconds() - std::atoll(launched)) / 1e6;
                    std::printf("first paint %.2f ms\n", milliseconds);
                }
                QCoreApplication::quit();
            });
        }
        return false;
    }
};

} // namespace

void quitOnFirstPaint(QWidget& window)
{
    window.installEventFilter(new FirstPaintWatcher(&window));
}
