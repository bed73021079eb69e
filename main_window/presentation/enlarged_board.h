// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_notes.h"
#include "board_sketch.h"
#include "note_pictures.h"
#include "segment_pair.h"

#include <QImage>
#include <QRegion>
#include <QWidget>
#include <vector>

class Board;

// The main window's board enlarged for a projector, as the board itself would show at a whole
// scale factor: each board pixel a crisp square, the names and vectors drawn at the enlarged
// size. It follows the board, and redraws once for all the changes of one command, and only the
// pixels that they changed.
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
    // The board pixels whose enlarged picture is no longer what the board shows.
    QRegion changedPixels(const QImage& picture) const;
    void drawOver(const QRegion& pixels);
    Point pixelUnder(const QMouseEvent& event) const;

    const Board& board;
    QImage image;
    int scale = 1;
    qreal density = 1;
    bool redrawPending = false;
    // What the image shows, as the board showed it at the last redraw; none: nothing yet.
    QImage drawnPicture;
    BoardNotes drawnNotes;
    std::vector<BoardSketch> drawnSketches;
    NotePictures notePictures;
};
