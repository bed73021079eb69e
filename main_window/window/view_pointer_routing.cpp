// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "view_pointer_routing.h"

#include "end_mover.h"
#include "presentation_mode.h"
#include "stage_doer.h"

// Connects each pointer signal of the view to a lambda that asks the doer afresh whether the
// learner draws on the board, so the target follows the present stage. The choosing and stepping
// of ends go straight to the mover. The view owns this object; both other references must outlive
// the connections.
ViewPointerRouting::ViewPointerRouting(PresentationMode& view, StageDoer& doer, EndMover& mover)
    : QObject(&view)
{
    connect(&view, &PresentationMode::pressedAt, this, [&doer, &mover](Point pixel) {
        doer.drawsOnTheBoard() ? doer.pressAt(pixel) : mover.takeAt(pixel);
    });
    connect(&view, &PresentationMode::draggedTo, this, [&doer, &mover](Point pixel) {
        doer.drawsOnTheBoard() ? doer.dragTo(pixel) : mover.dragTo(pixel);
    });
    connect(&view, &PresentationMode::releasedAt, this, [&doer, &mover](Point pixel) {
        doer.drawsOnTheBoard() ? doer.letGoAt(pixel) : mover.letGoAt(pixel);
    });
    connect(&view, &PresentationMode::endChosen, &mover, &EndMover::choose);
    connect(&view, &PresentationMode::chosenEndStepped, &mover, &EndMover::moveChosenBy);
}
