// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "stage_figures.h"

#include <QObject>
#include <QString>
#include <functional>

class Announcer;
class Board;
class BoardExchange;
class ExplanationViews;
class LessonWalk;
class WindowCommands;
class WindowTexts;
struct FigureCaption;
struct ViewerState;

// Save the figure (Ctrl+S), Save for tactile printing and Save all stages: each to a file that a
// dialog asks for, the figure captioned with the case and the stage it shows, and what was written
// said to a screen reader.
class FigureSaves : public QObject
{
    Q_OBJECT

public:
    FigureSaves(QWidget& window, Board& board, const BoardExchange& exchange,
                const ViewerState& state, const ExplanationViews& views, const WindowTexts& texts,
                const LessonWalk& lessons, const WindowCommands& commands, Announcer& announcer);

    // Where Save all stages writes; by default a file dialog asks. Empty: nowhere.
    void setSaveFileNameSource(std::function<QString()> source);

private:
    void saved(const QString& fileName);
    FigureCaption shownCaption() const;
    void saveAllStages();

    Board& board;
    const BoardExchange& exchange;
    const ViewerState& state;
    const ExplanationViews& views;
    const WindowTexts& texts;
    const LessonWalk& lessons;
    const WindowCommands& commands;
    Announcer& announcer;
    StageFigures stageFigures;
};
