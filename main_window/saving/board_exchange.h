// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson.h"
#include "segment_pair.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class Board;
struct FigureCaption;
class QWidget;

// What a paste gives: a pair, or several, a line each, for a lesson.
struct Pasted
{
    std::optional<SegmentPair> pair;
    std::optional<LessonReading> lesson;
};

// Copy, Paste a pair and Save the figure: the board and its pair to the clipboard, a pair from
// it, and the figure to a file. What goes wrong is told in a message beside the window, which
// leaves the status line to the explanation and blocks no command.
class BoardExchange
{
    Q_DECLARE_TR_FUNCTIONS(BoardExchange)

public:
    BoardExchange(QWidget& window, const Board& board) : window(window), board(board) {}

    // Where Save the figure writes; by default a file dialog asks. Empty: nowhere.
    void setSaveFileNameSource(std::function<QString()> source);

    // The board's picture with the segments' coordinate texts, as their labels show them.
    void copy(const std::string& firstSegment, const std::string& secondSegment) const;
    // The pair the clipboard's text gives, else the pairs its lines give where they are two or
    // more; neither, and a message that says why, when it gives no pair.
    Pasted pasted() const;
    // The name of the file written, without its folder; empty where nothing was written.
    QString saveFigure(const FigureCaption& caption) const;
    QString saveTactileFigure() const;

private:
    QString saveWith(QString (*askForPath)(QWidget*),
                     const std::function<QString(const QString&)>& write) const;

    QWidget& window;
    const Board& board;
    std::function<QString()> saveFileNameSource;
};
