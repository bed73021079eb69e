// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_canvas.h"
#include "board_notes.h"
#include "board_sketch.h"
#include "figure_in_words.h"

#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>
#include <optional>
#include <vector>

// The drawing board: shows its canvas's picture unscaled, with notes over it that leave the
// picture as it is, and turns the mouse into moves and clicks for point entry. The drawing calls
// are the canvas's (see BoardCanvas), each repainting what it changed.
class Board : public QWidget
{
    Q_OBJECT

public:
    using BrushStyle = BoardCanvas::BrushStyle;

    explicit Board(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    const BoardCanvas& canvas() const { return shownCanvas; }
    // The board as a copy of its canvas showed it.
    void setCanvas(const BoardCanvas& canvas);

    // Names and vectors over the picture, drawn at the screen's density; none by default.
    void setNotes(BoardNotes shown);
    const BoardNotes& notes() const { return shownNotes; }
    // A dotted square round the end that the keys move, while the board has the focus; none by
    // default. Like the notes, it leaves the picture as it is.
    void setFocusMark(std::optional<Point> end);
    // Rectangles that the learner draws, in their colours over the picture and the notes;
    // none by default. Like the notes, they leave the picture as it is.
    void setSketches(std::vector<BoardSketch> sketches);
    const std::vector<BoardSketch>& sketches() const { return shownSketches; }
    // What a screen reader is told of the figure on the board; nothing while no pair is shown.
    void setFigure(FigureInWords figure);
    const FigureInWords& figure() const { return shownFigure; }
    // The picture with the notes and sketches over it, one image pixel per board pixel: what the
    // board shows.
    QImage shownPicture() const;

    void clear();
    void setPenColor(QColor color);
    void setPenWidth(int width);
    void setBrushStyle(BrushStyle style);
    void moveTo(Point p);
    void lineTo(Point p);
    void rectangle(Point corner1, Point corner2);

    // The board pixel under the pointer of a mouse event, to the board or to its window.
    Point pixelUnder(const QMouseEvent& event) const;
    // The pointer where it is now, as a move over the board: while a menu or a dialog held the
    // pointer, the board heard none of its moves.
    void takePointerWhereItIs();

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Every pointer position over the board, and outside it while a left press is held.
    void moved(int x, int y);
    // A left press on the board released over it; the second press of a double click gives none.
    void clicked();
    // What the board shows has changed: its picture or its notes.
    void shownChanged();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void showChanged(QRect pixels);
    const QImage& scaledPicture(qreal scale);
    const QImage& notesLayer(qreal scale);

    BoardCanvas shownCanvas;
    QImage scaled; // the picture at a fractional screen scale
    bool scaledStale = true;
    BoardNotes shownNotes;
    std::optional<Point> focusMark;
    std::vector<BoardSketch> shownSketches;
    FigureInWords shownFigure;
    QImage notesImage; // the notes alone, transparent elsewhere, at the screen's density
    bool notesStale = true;
    bool leftPressPending = false;
    QPointer<QWindow> watchedWindow;
    // The pointer as the board's window was last told of it, on the screen and in the window.
    struct
    {
        QPointF global;
        QPointF inWindow;
    } lastWindowPointer;
};
