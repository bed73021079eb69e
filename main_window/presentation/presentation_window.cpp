// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation_window.h"

#include "end_moves.h"
#include "enlarged_board.h"
#include "picture_label.h"
#include "presentation_layout.h"

#include <QApplication>
#include <QKeyEvent>
#include <QLabel>
#include <QScreen>
#include <QVBoxLayout>
#include <cmath>

// Shows the pair's name, the enlarged board and the Step message in one column over the whole
// screen, and turns keys into signals. Opening measures the main window's screen, from which the
// board's scale and the type's size follow. The name is kept whole beside its shortened form,
// because a new font or a new case means shortening it afresh. Closing gives the focus back before
// it tells the listeners.
PresentationWindow::PresentationWindow(QWidget& mainWindow, const Board& board)
    : QWidget(&mainWindow, Qt::Window), mainWindow(mainWindow), name(new PictureLabel),
      enlarged(new EnlargedBoard(board)), message(new PictureLabel)
{
    setWindowTitle(tr("Presentation view"));
    // It has no control of its own: the window takes the keys, and with them the commands'.
    setFocusPolicy(Qt::StrongFocus);
    // A projector's room is lit: black on white, as the board.
    setAutoFillBackground(true);
    QPalette colours = palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    setPalette(colours);

    name->setAlignment(Qt::AlignCenter);
    // However long the pair's name, the view keeps to its screen: the name is shortened to the
    // line, and said whole.
    name->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Preferred);
    message->setAlignment(Qt::AlignHCenter | Qt::AlignTop);
    message->setWordWrap(true);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(name);
    layout->addWidget(enlarged, 1, Qt::AlignCenter);
    layout->addWidget(message);
}

// The screen is read at each opening, so the view follows a main window that was moved to another
// one. Scale and type are set before the window shows, so it first appears at its final size.
void PresentationWindow::open()
{
    // Must be read before this window takes the focus; closeEvent returns it there.
    focusBefore = QApplication::focusWidget();
    QScreen* screen = mainWindow.screen();
    setScreen(screen);
    setGeometry(screen->geometry());
    fitTheScreen();
    showFullScreen();
    raise();
    activateWindow();
    setFocus(Qt::OtherFocusReason);
}

// The screen's own pixels decide the factor, so that each board pixel is a whole number of them.
void PresentationWindow::fitTheScreen()
{
    const QScreen* screen = mainWindow.screen();
    const qreal density = screen->devicePixelRatio();
    // Qt gives the geometry in logical pixels: 1920 by 1080 at a density of 2 is 3840 by 2160
    // screen pixels.
    const QSize pixels = screen->geometry().size() * density;
    const PresentationLayout fitted = presentationLayout(pixels.width(), pixels.height());
    enlarged->setScale(fitted.scale, density);
    QFont type = font();
    // The layout's text size is in screen pixels, the font's in logical ones: 67 at a density of 2
    // is 33.5, rounded to 34.
    type.setPixelSize(static_cast<int>(std::lround(fitted.textPixels / density)));
    name->setFont(type);
    message->setFont(type);
    // The name was shortened for the old font, so it is measured again.
    showTheName();
    // Two lines are kept free even for a short message, so the board does not shift when the
    // message grows from one line to two.
    message->setMinimumHeight(2 * QFontMetrics(type).lineSpacing());
}

QFont PresentationWindow::type() const
{
    return name->font();
}

QRect PresentationWindow::roomBesideTheBoard() const
{
    const QRect board = enlarged->geometry();
    const int margin = layout()->contentsMargins().right();
    // QRect's right edge is its last pixel, hence the ones. With the window 1920 wide, the board's
    // right at 1519 and a margin of 9, the room runs from 1529 to 1910, 382 pixels.
    const QRect room(QPoint(board.right() + 1 + margin, board.top()),
                     QPoint(width() - 1 - margin, board.bottom()));
    return {mapToGlobal(room.topLeft()), room.size()};
}

void PresentationWindow::showCase(const QString& caseName, const QString& stepMessage)
{
    wholeName = caseName;
    showTheName();
    message->setText(stepMessage);
}

void PresentationWindow::showTheName()
{
    // Measured from the screen, not from the label, since a case can be set before the window has
    // been laid out.
    const int room = mainWindow.screen()->geometry().width() - layout()->contentsMargins().left() -
                     layout()->contentsMargins().right();
    name->setText(name->fontMetrics().elidedText(wholeName, Qt::ElideRight, room));
    name->setAccessibleName(wholeName);
    // An empty tooltip shows nothing, so only a shortened name gets one.
    name->setToolTip(name->text() == wholeName ? QString() : wholeName);
}

void PresentationWindow::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Escape) {
        close();
        return;
    }
    // Keys of the number pad carry a flag of their own, which would otherwise fail the comparisons
    // below.
    const Qt::KeyboardModifiers modifiers = event->modifiers() & ~Qt::KeypadModifier;
    if (modifiers == Qt::NoModifier && event->key() >= Qt::Key_1 && event->key() <= Qt::Key_4) {
        // Qt numbers the digit keys in sequence, so 1 gives the End of value 0 and 4 that of value
        // 3; the order of End's values decides which end a key chooses.
        emit endChosen(static_cast<End>(event->key() - Qt::Key_1));
        return;
    }
    if (modifiers == Qt::ControlModifier ||
        modifiers == (Qt::ControlModifier | Qt::ShiftModifier)) {
        const int step = (modifiers & Qt::ShiftModifier) != 0 ? shiftedKeyStep : keyStep;
        switch (event->key()) {
        case Qt::Key_Left:
            emit chosenEndStepped({-step, 0});
            return;
        case Qt::Key_Right:
            emit chosenEndStepped({step, 0});
            return;
        case Qt::Key_Up:
            emit chosenEndStepped({0, -step});
            return;
        case Qt::Key_Down:
            emit chosenEndStepped({0, step});
            return;
        default:
            break;
        }
    }
    // Arrows without Ctrl, and other keys not handled above, get Qt's default treatment.
    QWidget::keyPressEvent(event);
}

void PresentationWindow::closeEvent(QCloseEvent* event)
{
    QWidget::closeEvent(event);
    mainWindow.activateWindow();
    // Null when nothing had the focus at opening, or when that widget has been destroyed since.
    if (focusBefore) {
        focusBefore->setFocus(Qt::OtherFocusReason);
    }
    emit closed();
}
