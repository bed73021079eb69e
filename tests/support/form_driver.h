// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QPointF>
#include <QPushButton>
#include <QString>
#include <QWidget>

class Board;
class QAction;
class SpinEdit;
class TForm1;

// The main window's buttons by what they do: the form names them Button1 to Button6, after the
// order in which they were first placed.
namespace buttons {
inline constexpr char clear[] = "Button1";
inline constexpr char random[] = "Button2";
inline constexpr char exit[] = "Button3";
inline constexpr char step[] = "Button4";
inline constexpr char construct[] = "Button5";
inline constexpr char help[] = "Button6";
} // namespace buttons

// The help window's one button.
namespace helpButtons {
inline constexpr char ok[] = "Button1";
} // namespace helpButtons

// Finds a control or a command of a window by its name; a missing one fails the test program.
template <class Control> Control* control(const QWidget& window, const char* name)
{
    auto* found = window.findChild<Control*>(QString::fromLatin1(name));
    if (found == nullptr) {
        qFatal("no control named %s", name);
    }
    return found;
}

QPushButton* button(const QWidget& window, const char* name);
QString labelText(const QWidget& window, const char* name);
// The label's whole text is shown within its own rectangle.
bool textFits(const QWidget& window, const char* name);
SpinEdit* field(const QWidget& window, const char* name);
Board* board(const QWidget& window);
// What the window's notification that is not the status line says, as a screen reader reads it
// when it is shown.
QString said(QWidget& window);
// What a screen reader reads of a small window's texts as the window takes the focus: the names
// of its labels that show a text, in order.
QString readAsItOpens(QWidget& window);
// What a screen reader reads of the control that has the focus: its name.
QString readOnFocus();
// The name of the control that has the focus, a field's rather than its inner line edit's.
QString focusedControl();

// The window's command with the object name; a missing one fails the test program.
QAction* action(const QWidget& window, const char* name);
// The entries of the command's submenu, the examples' or the challenges', which the window makes
// once it has shown its first frame.
QList<QAction*> submenuEntries(const QWidget& window, const char* name);
// A key pressed where the keyboard focus is, as a user presses it.
void pressKey(QKeyCombination key);

// Handles every pending event, the repaints that input causes included.
void settle();
// Shows the window and waits until it can take input.
void showAndActivate(QWidget& window);
// A left click with the mouse, as a user gives it.
void clickButton(QPushButton* button);
// Replaces the field's text by typing, as a user does.
void typeInto(SpinEdit* field, const QString& text);
// Puts the pair into the coordinate fields and presses Construct.
void constructPair(QWidget& window, const SegmentPair& pair);

// The widget's pixels as its window's backing store holds them after the repaint, so that what a
// partial repaint left behind counts too.
QImage shownPixels(const QWidget& widget);
// The text drawn from scratch by a plain QLabel of the widget's size, font and colours.
QImage plainLabelPixels(const QWidget& like, const QString& text);

// What the board shows, one image pixel per board pixel.
QImage boardPixels(const QWidget& window);
QColor pixelAt(const QImage& image, QPoint p);
bool isBlack(const QImage& image, QPoint p);
bool isWhite(const QImage& image, QPoint p);
// The solid dot of an end point covers the point and its eight neighbours.
bool hasDotAt(const QImage& image, QPoint p);

// The mouse on the board, in board pixels, through real mouse events.
void boardMove(QWidget& window, QPoint p);
void boardPress(QWidget& window, QPoint p, Qt::MouseButton button = Qt::LeftButton);
void boardRelease(QWidget& window, QPoint p, Qt::MouseButton button = Qt::LeftButton);
// A left drag on the board from one point to another, through the point between them.
void boardDrag(QWidget& window, QPoint from, QPoint to);
void boardDoubleClick(QWidget& window, QPoint p);
// Move there, then press and release: an ordinary click on the board.
void boardClickAt(QWidget& window, QPoint p);
// The same at a position between board pixels, as a pointer reports it at a fractional screen
// scale, through the window system as the platform delivers it.
void boardClickBetweenPixels(QWidget& window, QPointF p);
