// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_figure.h"
#include "board_notes.h"
#include "segment_pair.h"

#include <QColor>
#include <QImage>
#include <QPointer>
#include <QWidget>
#include <QWindow>

// The drawing board: a raster picture shown unscaled, with a pen-and-brush canvas over it,
// notes shown over the picture without changing it, and the mouse turned into moves and clicks
// for point entry.
//
// Canvas rules: clear() drops the picture and gives a black pen of width 1, a solid white brush
// and the current position (0, 0); the next drawing call makes a new white raster.
// lineTo() leaves its end pixel undrawn and moves there; rectangle() fills its inside with
// the brush and draws its border, with a width-1 pen, on columns left and right - 1 and rows
// top and bottom - 1 of the ordered corners, without touching the current position.
// It sets pixels itself rather than through QPainter, whose lines include their end pixel and
// whose outlines straddle the rectangle's edges.
class Board : public QWidget
{
    Q_OBJECT

public:
    enum class BrushStyle { Solid, Clear };

    // Everything the canvas holds, to be given back later just as it was.
    struct Canvas
    {
        QImage image;
        BoardFigure figure;
        QColor penColor;
        int penWidth = 1;
        BrushStyle brushStyle = BrushStyle::Solid;
        Point position{0, 0};
    };

    explicit Board(QWidget* parent = nullptr);

    QSize sizeHint() const override;
    // The raster as the board shows it; null while the picture is cleared.
    const QImage& picture() const { return image; }
    // The strokes that drew the picture.
    const BoardFigure& figure() const { return strokes; }
    Canvas canvas() const;
    void restore(const Canvas& canvas);

    // Names and vectors over the picture, drawn at the screen's density; none by default.
    void setNotes(BoardNotes shown);
    const BoardNotes& notes() const { return shownNotes; }
    // The picture with the notes over it, one image pixel per board pixel: what the board shows.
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

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    // Every pointer position over the board, and outside it while a left press is held.
    void moved(int x, int y);
    // A left press on the board released over it; the second press of a double click gives none.
    void clicked();

protected:
    void paintEvent(QPaintEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void makeRasterIfCleared();
    const QImage& evenlyScaled(qreal scale);
    const QImage& notesLayer(qreal scale);
    void fill(QRect area, QColor color);
    void stampPen(int x, int y);
    void stampPenAlong(QRect run);
    void updateAround(QRect path);
    void record(Stroke::Kind kind, Point from, Point to);

    QImage image;
    BoardFigure strokes;
    QImage scaled; // the picture at a fractional screen scale
    bool scaledStale = true;
    BoardNotes shownNotes;
    QImage notesImage; // the notes alone, transparent elsewhere, at the screen's density
    bool notesStale = true;
    QColor penColor = Qt::black;
    int penWidth = 1;
    BrushStyle brushStyle = BrushStyle::Solid;
    Point position{0, 0};
    bool leftPressPending = false;
    QPointer<QWindow> watchedWindow;
    QPointF lastWindowPointer; // on the screen, as the board's window was last told of it
};
