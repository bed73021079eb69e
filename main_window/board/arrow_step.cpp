// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "arrow_step.h"

#include "end_moves.h"

#include <QKeyEvent>

// Turns an arrow key press into an offset to add to a point, with y growing downwards, and gives
// nothing when Ctrl, Alt or Meta is held.
std::optional<Point> arrowStep(const QKeyEvent& event)
{
    // Arrow keys can carry the keypad flag, which must not count as a modifier.
    const Qt::KeyboardModifiers others = event.modifiers() & ~Qt::KeypadModifier;
    if (others != Qt::NoModifier && others != Qt::ShiftModifier) {
        return std::nullopt;
    }
    const int step = others == Qt::ShiftModifier ? shiftedKeyStep : keyStep;
    switch (event.key()) {
    case Qt::Key_Left:
        return Point{-step, 0};
    case Qt::Key_Right:
        return Point{step, 0};
    case Qt::Key_Up:
        return Point{0, -step};
    case Qt::Key_Down:
        return Point{0, step};
    default:
        return std::nullopt;
    }
}
