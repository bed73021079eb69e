// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "move_mode.h"

#include "announcer.h"
#include "board.h"
#include "enabled_controls.h"
#include "end_mover.h"
#include "move_narration.h"

// Joins the mover, which asks for moves of the board's ends, to the narration, which speaks of
// them. A request only goes out as moveAsked; the mover gets the new pair when moved() reports the
// move done. When the pair changes in another way, follow() gives both their new start.
MoveMode::MoveMode(Board& board, QWidget& lastField, QWidget& afterBoard, const ViewerState& state,
                   EnabledControls& enabled, Announcer& announcer)
    : QObject(&board), board(board), lastField(lastField), afterBoard(afterBoard), state(state),
      enabled(enabled), announcer(announcer), mover(new EndMover(board)),
      narration(new MoveNarration(announcer))
{
    connect(mover, &EndMover::moveAsked, this, &MoveMode::moveAsked);
    connect(mover, &EndMover::moveEnded, narration, &MoveNarration::ended);
    connect(mover, &EndMover::endChosen, this, &MoveMode::sayChosen);
}

void MoveMode::setOn(bool on)
{
    mover->setOn(on);
    if (on) {
        // Qt leaves a control that takes no focus out of the tab order.
        QWidget::setTabOrder(&lastField, &board);
        QWidget::setTabOrder(&board, &afterBoard);
    }
    enabled.keepBoardEnabled(on);
    announcer.sayMovingTheEnds(on);
}

bool MoveMode::moves() const
{
    return mover->moves();
}

void MoveMode::follow()
{
    mover->setPair(shownPair(state));
    narration->startFrom(state.pair);
}

void MoveMode::moved(End end, std::optional<int> explanationBackTo)
{
    // The pair is read from the state, so the state must hold the moved ends before this call.
    mover->setPair(state.pair);
    narration->moved(end, state.pair, explanationBackTo);
}

void MoveMode::setSidesKept(bool kept)
{
    narration->setSidesKept(kept);
}

void MoveMode::sayChosen(End end)
{
    // Starting afresh drops words still waiting about an earlier move, which would otherwise
    // follow the choice.
    narration->startFrom(state.pair);
    announcer.sayChosenEnd(end, pointAt(state.pair, end));
}
