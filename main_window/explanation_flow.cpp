// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation_flow.h"

#include "board.h"
#include "board_drawing.h"
#include "enabled_controls.h"
#include "explanation_history.h"
#include "explanation_views.h"
#include "focus_parking.h"
#include "lesson_walk.h"
#include "move_mode.h"
#include "presentation_mode.h"
#include "step_predictor.h"
#include "ui_tform1.h"
#include "viewer_state.h"
#include "window_texts.h"

// Runs the explanation over the shared viewer state, whose StepState names the stage to perform
// next. A stage first changes the board, the status line and the verdict; showExplained then
// brings the numbers, notes and presentation into line. The flow keeps no progress of its own, so
// a snapshot for the history is put together from the viewer state, the texts and the board, and
// is right only once these have been updated.
ExplanationFlow::ExplanationFlow(Ui::TForm1& ui, ViewerState& viewerState, WindowTexts& texts,
                                 EnabledControls& enabled, ExplanationHistory& history,
                                 ExplanationViews& views, MoveMode& moveMode,
                                 StepPredictor& predictor, const LessonWalk& walk,
                                 PresentationMode& presentation, FocusParking& focusParking,
                                 QObject* parent)
    : QObject(parent), ui(ui), viewerState(viewerState), texts(texts), enabled(enabled),
      history(history), views(views), moveMode(moveMode), predictor(predictor), walk(walk),
      presentation(presentation), focusParking(focusParking)
{
}

void ExplanationFlow::beginAfresh()
{
    showExplained(explainedBefore(viewerState.StepState));
    history.start(stateNow());
    moveMode.follow();
    predictor.forgetFrom(1);
}

void ExplanationFlow::step()
{
    const StepOutcome outcome = performStage();
    showExplained(outcome.explained);
    // After showExplained, since stateNow reads the explained parts from the views and the placed
    // notes from the board.
    history.record(stateNow());
    // Last, so that at a conclusion it comes after the focus has moved to the window.
    if (outcome.status) {
        ui.Label16->announce();
    }
}

void ExplanationFlow::takeAgainThrough(int stages)
{
    viewerState.StepState = 1;
    Explained explained = explainedBefore(1);
    history.start(stateAt(explained));
    // The views are shown once, after the loop. Through 2 stages the history gets three states,
    // the beginning and one after each stage; through 0 it gets the beginning alone.
    for (int stage = 1; stage <= stages; ++stage) {
        explained = performStage().explained;
        history.record(stateAt(explained));
    }
    showExplained(explained);
    predictor.forgetFrom(viewerState.StepState);
}

// Nothing is recorded here: the state may lie in the history's own list, which a new entry could
// move. The status is restored before showExplained, which hands it on to the presentation.
void ExplanationFlow::returnTo(const ExplanationState& state)
{
    viewerState.StepState = state.StepState;
    ui.Image1->setCanvas(state.canvas);
    texts.setStatus(state.status);
    texts.setVerdict(state.verdict);
    showExplained(state.explained, state.notes);
    moveMode.follow();
    // Every state but the last had Step to press next.
    enabled.apply(enableRules::stepTakenBack);
    // After the rules are applied, because a disabled control cannot take the focus.
    focusParking.resumeAt(ui.Button4);
}

void ExplanationFlow::showAgain()
{
    showExplained(views.explained());
}

// The stage that Step performs next, on the board, the status line and the verdict; its numbers
// and notes are the caller's to show.
StepOutcome ExplanationFlow::performStage()
{
    StepOutcome outcome = explainStage(viewerState.StepState, viewerState.pair);
    if (outcome.drawsRectangles) {
        drawBoundingRectangles(*ui.Image1, viewerState.pair);
    }
    // A stage without a message leaves the earlier one standing.
    if (outcome.status) {
        texts.setStatus(*outcome.status);
    }
    viewerState.StepState = outcome.nextStage;
    if (outcome.concludes()) {
        enabled.apply(enableRules::conclusion);
    }

    texts.showSegment(2, viewerState.pair);
    texts.showSegment(1, viewerState.pair);
    texts.showVerdict(viewerState.pair);
    return outcome;
}

// The state as a move takes the explanation again, before its names and vectors are placed.
ExplanationState ExplanationFlow::stateAt(const Explained& explained) const
{
    // The notes stay empty, so a return to this state places them afresh; the explained parts come
    // from the caller, as the views still hold older ones.
    return {
        viewerState.StepState, texts.status(), texts.verdict(), explained, ui.Image1->canvas(), {}};
}

ExplanationState ExplanationFlow::stateNow() const
{
    return {viewerState.StepState, texts.status(),      texts.verdict(),
            views.explained(),     ui.Image1->canvas(), ui.Image1->notes()};
}

void ExplanationFlow::showExplained(const Explained& explained, const BoardNotes& placed)
{
    const std::optional<SegmentPair> shown = shownPair(viewerState);
    // Set before show, which is what displays the place.
    views.setPlace(QString::fromStdString(shown ? walk.placeOf(*shown).value_or("") : ""));
    views.show(viewerState, explained, placed);
    // Read after show, which may hold back results and so change how many parts are shown.
    moveMode.setSidesKept(views.explained().partsShown() < views.explained().partsAsked());
    presentation.showCase(QString::fromStdString(shown ? walk.caseOf(*shown) : ""),
                          QString::fromStdString(texts.status()));
}
