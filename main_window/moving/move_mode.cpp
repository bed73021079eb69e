// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "move_mode.h"

#include "announcer.h"
#include "board.h"
#include "end_mover.h"
#include "explanation.h"
#include "move_narration.h"
#include "window_commands.h"

#include <QAction>

// The mover is a child of the board and the narration a child of the announcer, so neither is
// deleted here. The mover only asks for a move: moveAsked is passed on, and whoever performs it
// reports back through moved().
MoveMode::MoveMode(Board& board, QWidget& lastField, QWidget& afterBoard,
                   const Explanation& explanation, const WindowCommands& commands,
                   Announcer& announcer)
    : QObject(&board), board(board), lastField(lastField), afterBoard(afterBoard),
      explanation(explanation), commands(commands), announcer(announcer),
      mover(new EndMover(board, *commands.action(Command::MoveEnds), explanation)),
      narration(new MoveNarration(announcer))
{
    // The mover connected to this same signal in its constructor, and Qt calls slots in the order
    // of connection. The board thus accepts focus by the time turned() sets the tab order.
    connect(commands.action(Command::MoveEnds), &QAction::toggled, this, &MoveMode::turned);
    for (const Command answeredFirst : {Command::Predict, Command::DoEachStep}) {
        connect(commands.action(answeredFirst), &QAction::toggled, this,
                &MoveMode::keepSidesWhileAsked);
    }
    connect(mover, &EndMover::moveAsked, this, &MoveMode::moveAsked);
    connect(mover, &EndMover::moveEnded, narration, &MoveNarration::ended);
    connect(mover, &EndMover::endChosen, this, &MoveMode::sayChosen);
}

void MoveMode::turned(bool on)
{
    if (on) {
        // Qt leaves a control that takes no focus out of the tab order.
        QWidget::setTabOrder(&lastField, &board);
        QWidget::setTabOrder(&board, &afterBoard);
    }
    announcer.sayMovingTheEnds(on);
}

bool MoveMode::moves() const
{
    return mover->moves();
}

void MoveMode::follow()
{
    mover->follow();
    // Words still waiting about the former pair are dropped.
    narration->startFrom(explanation.state().pair);
}

void MoveMode::moved(End end, std::optional<int> explanationBackTo)
{
    // Unlike follow(), this does not restart the narration, which would lose the sides last spoken
    // and with them any change to tell.
    mover->follow();
    narration->moved(end, explanation.state().pair, explanationBackTo);
}

void MoveMode::keepSidesWhileAsked()
{
    const Explained shown = explanation.toldAsShown(commands.learnerAnswersFirst());
    // With one of two parts shown the sides are held back; with both shown they are told again.
    narration->setSidesKept(shown.partsShown() < shown.partsAsked());
}

void MoveMode::sayChosen(End end)
{
    // The announcement below gives the end's place itself, so waiting words about an earlier move
    // would only repeat or contradict it.
    narration->startFrom(explanation.state().pair);
    announcer.sayChosenEnd(end, pointAt(explanation.state().pair, end));
}
