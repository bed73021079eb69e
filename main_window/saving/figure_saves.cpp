// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_saves.h"

#include "board.h"
#include "board_exchange.h"
#include "explanation.h"
#include "figure_caption.h"
#include "lesson_walk.h"
#include "notes_painting.h"
#include "window_commands.h"

#include <QAction>

FigureSaves::FigureSaves(QWidget& window, Board& board, const BoardExchange& exchange,
                         const Explanation& explanation, const LessonWalk& walk,
                         const WindowCommands& commands)
    : QObject(&window), board(board), exchange(exchange), explanation(explanation), walk(walk),
      commands(commands), stageFigures(window)
{
    connect(commands.action(Command::Save), &QAction::triggered, this,
            [this] { savedFigure(this->exchange.saveFigure(shownCaption())); });
    connect(commands.action(Command::SaveTactile), &QAction::triggered, this,
            [this] { savedFigure(this->exchange.saveTactileFigure()); });
    connect(commands.action(Command::SaveAllStages), &QAction::triggered, this,
            &FigureSaves::saveAllStages);
}

void FigureSaves::setSaveFileNameSource(std::function<QString()> source)
{
    stageFigures.setSaveFileNameSource(std::move(source));
}

// What was written, once the save dialog has given back the pointer that it held.
void FigureSaves::savedFigure(const QString& fileName)
{
    board.takePointerWhereItIs();
    if (!fileName.isEmpty()) {
        emit saved(fileName);
    }
}

// What the figure saved shows: the pair's case and the stage of its explanation.
FigureCaption FigureSaves::shownCaption() const
{
    const std::optional<SegmentPair> shown = explanation.shownPair();
    if (!shown) {
        return figureCaption({}, std::nullopt, {}, board.figure().description);
    }
    FigureCaption caption = figureCaption(walk.nameOf(*shown), explanation.told().stagesDone,
                                          explanation.status(), board.figure().description);
    const std::string& title = walk.lesson().title();
    if (walk.placeOf(*shown) && !title.empty()) {
        //: A saved figure's description: %1 is the lesson's title, %2 what the figure shows.
        caption.description =
            tr("Lesson: %1. %2")
                .arg(QString::fromStdString(title), QString::fromStdString(caption.description))
                .toStdString();
    }
    return caption;
}

// For a worksheet: a figure of every stage of the pair's explanation, with the names and vectors
// while they are shown.
void FigureSaves::saveAllStages()
{
    const std::optional<SegmentPair> shown = explanation.shownPair();
    if (!shown) {
        return;
    }
    const bool notesShown = commands.action(Command::NamesAndVectors)->isChecked();
    stageFigures.save(*shown, walk.nameOf(*shown),
                      notesShown ? std::optional(notesLettering(board.font())) : std::nullopt,
                      [this](const QString& files) { emit saved(files); });
    board.takePointerWhereItIs();
}
