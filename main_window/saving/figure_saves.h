// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stage_figures.h"

#include <QObject>
#include <QString>
#include <functional>

class Board;
class BoardExchange;
class Explanation;
class LessonWalk;
class WindowCommands;
struct FigureCaption;

// Save the figure (Ctrl+S), Save for tactile printing and Save all stages: each to a file that a
// dialog asks for, the figure captioned with the case and the stage it shows.
class FigureSaves : public QObject
{
    Q_OBJECT

public:
    FigureSaves(QWidget& window, Board& board, const BoardExchange& exchange,
                const Explanation& explanation, const LessonWalk& walk,
                const WindowCommands& commands);

    // Where Save all stages writes; by default a file dialog asks. Empty: nowhere.
    void setSaveFileNameSource(std::function<QString()> source);

signals:
    // The file or the files written.
    void saved(const QString& fileNames);

private:
    void savedFigure(const QString& fileName);
    FigureCaption shownCaption() const;
    void saveAllStages();

    Board& board;
    const BoardExchange& exchange;
    const Explanation& explanation;
    const LessonWalk& walk;
    const WindowCommands& commands;
    StageFigures stageFigures;
};
