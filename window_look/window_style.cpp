// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_style.h"

#include "caption_label.h"
#include "program_icon_engine.h"
#include "window_placement.h"

#include <QCoreApplication>
#include <QEvent>
#include <QFont>
#include <QHash>
#include <QIcon>
#include <QLabel>
#include <QScreen>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <QtMath>
#include <chrono>
#include <functional>
#include <utility>

namespace {

// The frame inside the available area of the window's screen, by the least move.
void keepOnScreen(QWidget& window, QPoint framePosition)
{
    const QRect frame(framePosition, window.frameGeometry().size());
    const QPoint kept = keptInside(frame, usableArea(*window.screen()));
    if (kept != window.frameGeometry().topLeft()) {
        window.move(kept);
    }
}

// The icon with only the pictures that title bars and task bars show at the window's scale, which
// are quick to hand to the window system.
QIcon barIcon(const QWidget& window)
{
    const int largestShown = qFloor(48 * window.devicePixelRatioF());
    IconPictures pictures = storedIconPictures();
    pictures.erase(pictures.upper_bound(largestShown), pictures.end());
    return QIcon(new ProgramIconEngine(std::move(pictures)));
}

// Calls back once no input has come to the program for a second.
class AfterInputPause : public QObject
{
public:
    AfterInputPause(QObject& owner, std::function<void()> then) : QObject(&owner)
    {
        QCoreApplication::instance()->installEventFilter(this);
        pause.setSingleShot(true);
        connect(&pause, &QTimer::timeout, this, [this, then = std::move(then)] {
            then();
            deleteLater();
        });
        pause.start(std::chrono::seconds(1));
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->isInputEvent()) {
            pause.start();
        }
        return QObject::eventFilter(watched, event);
    }

private:
    QTimer pause;
};

// What a window is given as it first comes on the screen. Its frame is known only once the window
// system has put it around the window, after it is shown and before its first paint: until then
// each move is checked again. Its icon comes after the first paint: the pictures of title bars
// and task bars at once, and the large ones of task switchers, which take two milliseconds to
// hand over, once the user pauses, so that the first clicks wait for neither.
class UntilFirstPaint : public QObject
{
public:
    explicit UntilFirstPaint(QWidget& window) : QObject(&window), window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window) {
            switch (event->type()) {
            case QEvent::Show:
            case QEvent::Move:
                keepOnScreen(window, window.frameGeometry().topLeft());
                break;
            case QEvent::Paint:
                window.removeEventFilter(this);
                giveIconAfterThisPaint();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void giveIconAfterThisPaint()
    {
        QTimer::singleShot(0, this, [this] {
            window.setWindowIcon(barIcon(window));
            new AfterInputPause(window,
                                [&window = window] { window.setWindowIcon(programIcon()); });
            deleteLater();
        });
    }

    QWidget& window;
};

// A fixed window does not stay maximised, though a window system may maximise it anyway: Qt's own
// title bar on Wayland offers the button whatever the window's hints say. There a window must take
// the size that the maximised state gives it, or the window system drops the program at its next
// frame, and it can ask to leave the state only once it is in it. So a window asked to be
// maximised may take any size until it is back at its own, and asks to leave the state as soon as
// the window system has put it there.
class NeverMaximised : public QObject
{
public:
    explicit NeverMaximised(QWidget& window) : QObject(&window), window(window)
    {
        window.installEventFilter(this);
    }

    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (watched == &window) {
            switch (event->type()) {
            case QEvent::Show:
                // The title bar asks the window's surface, before the window system answers.
                connect(window.windowHandle(), &QWindow::windowStateChanged, this,
                        &NeverMaximised::stateAskedFor, Qt::UniqueConnection);
                break;
            case QEvent::WindowStateChange:
                if (window.isMaximized()) {
                    QTimer::singleShot(0, &window, [this] {
                        window.setWindowState(window.windowState() & ~Qt::WindowMaximized);
                    });
                } else {
                    fixAgainOnceBack();
                }
                break;
            case QEvent::Resize:
                fixAgainOnceBack();
                break;
            default:
                break;
            }
        }
        return QObject::eventFilter(watched, event);
    }

private:
    void stateAskedFor(Qt::WindowState state)
    {
        if (state == Qt::WindowMaximized && fixedSize.isEmpty()) {
            fixedSize = window.size();
            window.setMinimumSize(0, 0);
            window.setMaximumSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX);
        }
    }

    void fixAgainOnceBack()
    {
        if (!fixedSize.isEmpty() && !window.isMaximized() && window.size() == fixedSize) {
            window.setFixedSize(fixedSize);
            fixedSize = QSize();
        }
    }

    QWidget& window;
    // The window's own size while it may take another.
    QSize fixedSize;
};

} // namespace

QIcon programIcon()
{
    // One picture at every size a desktop asks for; the 32-pixel one is the windows' own.
    static const QIcon icon(new ProgramIconEngine(storedIconPictures()));
    return icon;
}

QFont programFont()
{
    // Carlito at 11 pixels is narrow enough for every text to fit where the forms put it;
    // wider sans fonts push the longest step messages out of their frame.
    QFont font(QStringLiteral("Carlito"));
    font.setPixelSize(11);
    return font;
}

void styleFixedWindow(QWidget& window, QPoint framePosition)
{
    window.setFont(programFont());
    window.setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                          Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                          Qt::WindowCloseButtonHint);
    window.setFixedSize(window.size());
    // The fixed position where the window fits on its screen, as at a large scale factor it may
    // not.
    keepOnScreen(window, framePosition);
    new UntilFirstPaint(window);
    new NeverMaximised(window);
}

void fitCaptionsToText(QWidget& window, std::initializer_list<QWidget*> otherTextLines)
{
    // The height of one line of text in the window's font, as a caption sized to it has.
    const int lineHeight = CaptionLabel::lineHeight(window.font());
    const auto fitToOneLine = [lineHeight](QWidget* line) {
        line->resize(line->width(), lineHeight);
    };
    // A text that two captions show is laid out once.
    QHash<QString, const CaptionLabel*> laidOut;
    for (QLabel* label : window.findChildren<QLabel*>()) {
        if (label->text().isEmpty()) {
            fitToOneLine(label);
        } else if (auto* caption = qobject_cast<CaptionLabel*>(label)) {
            caption->fitToText(laidOut.value(caption->text()));
            laidOut.insert(caption->text(), caption);
        } else {
            label->adjustSize();
        }
    }
    for (QWidget* line : otherTextLines) {
        fitToOneLine(line);
    }
}
