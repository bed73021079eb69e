// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>

struct FigureCaption;

class Board;
class QWidget;

// Where to save the board, asked with the desktop's file dialog; empty when the user cancels.
// A name without a known ending gets the one of the format chosen.
QString figureFileNameFromDialog(QWidget* parent);

// Writes what the board shows to the file: as SVG for a name ending in .svg, which prints sharp at
// any size, else as PNG, the board's own pixels, with the caption in the SVG's title and
// description or in the PNG's Title and Description texts. The file appears whole or not at all.
// Empty on success, else what went wrong, for the user.
QString writeFigure(const Board& board, const FigureCaption& caption, const QString& path);

// The figure for swell paper or an embosser, always SVG.
QString tactileFileNameFromDialog(QWidget* parent);
QString writeTactileFigure(const Board& board, const QString& path);
