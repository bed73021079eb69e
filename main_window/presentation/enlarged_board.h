// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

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

protected:
    void paintEvent(QPaintEvent* event) override;
    void showEvent(QShowEvent* event) override;

private:
    void redrawSoon();
    void redraw();

    const Board& board;
    QImage image;
    int scale = 1;
    qreal density = 1;
    bool redrawPending = false;
};
