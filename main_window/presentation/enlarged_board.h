// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QImage>
#include <QWidget>

class Board;

// The main window's board enlarged for a projector, as the board itself would show at a whole
// scale factor: each board pixel a crisp square, the names and vectors drawn at the enlarged
// size. It follows the board, and redraws once for all the changes of one command.
class EnlargedBoard : public QWidget
{
    Q_OBJECT

public:
    explicit EnlargedBoard(const Board& board, QWidget* parent = nullptr);

    // Screen pixels per board pixel, at the screen's density; drawn so when next shown.
    void setScale(int screenPixels, qreal devicePixelRatio);
    // What is shown, one image pixel per screen pixel.
    const QImage& picture() const { return image; }

signals:
    // The left button pressed, moved while held, and let go, at the board pixel under the
    // pointer: what moves an end here as on the board.
    void pressedAt(Point pixel);
    void draggedTo(Point pixel);
    void releasedAt(Point pixel);

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

private:
    void redrawSoon();
    void redraw();
    Point pixelUnder(const QMouseEvent& event) const;

    const Board& board;
    QImage image;
    int scale = 1;
    qreal density = 1;
    bool redrawPending = false;
};
