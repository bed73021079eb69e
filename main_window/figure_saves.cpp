// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_saves.h"

#include "announcer.h"
#include "board.h"
#include "board_exchange.h"
#include "explanation_views.h"
#include "figure_caption.h"
#include "lesson_walk.h"
#include "notes_painting.h"
#include "viewer_state.h"
#include "window_commands.h"
#include "window_texts.h"

#include <QAction>

FigureSaves::FigureSaves(QWidget& window, Board& board, const BoardExchange& exchange,
                         const ViewerState& state, const ExplanationViews& views,
                         const WindowTexts& texts, const LessonWalk& lessons,
                         const WindowCommands& commands, Announcer& announcer)
    : QObject(&window), board(board), exchange(exchange), state(state), views(views), texts(texts),
      lessons(lessons), commands(commands), announcer(announcer), stageFigures(window)
{
    connect(commands.action(Command::Save), &QAction::triggered, this,
            [this] { saved(this->exchange.saveFigure(shownCaption())); });
    connect(commands.action(Command::SaveTactile), &QAction::triggered, this,
            [this] { saved(this->exchange.saveTactileFigure()); });
    connect(commands.action(Command::SaveAllStages), &QAction::triggered, this,
            &FigureSaves::saveAllStages);
}

void FigureSaves::setSaveFileNameSource(std::function<QString()> source)
{
    stageFigures.setSaveFileNameSource(std::move(source));
}

// What was written, once the save dialog has given back the pointer that it held.
void FigureSaves::saved(const QString& fileName)
{
    board.takePointerWhereItIs();
    if (!fileName.isEmpty()) {
        announcer.saySaved(fileName);
    }
}

// What the figure saved shows: the pair's case and the stage of its explanation.
FigureCaption FigureSaves::shownCaption() const
{
    const std::optional<SegmentPair> shown = shownPair(state);
    if (!shown) {
        return figureCaption({}, std::nullopt, {}, board.figure().description);
    }
    return figureCaption(lessons.nameOf(*shown), views.explained().stagesDone, texts.status(),
                         board.figure().description);
}

// For a worksheet: a figure of every stage of the pair's explanation, with the names and vectors
// while they are shown.
void FigureSaves::saveAllStages()
{
    const std::optional<SegmentPair> shown = shownPair(state);
    if (!shown) {
        return;
    }
    const bool notesShown = commands.action(Command::NamesAndVectors)->isChecked();
    stageFigures.save(*shown, lessons.nameOf(*shown),
                      notesShown ? std::optional(notesLettering(board.font())) : std::nullopt,
                      [this](const QString& files) { announcer.saySaved(files); });
    board.takePointerWhereItIs();
}
