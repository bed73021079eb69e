// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation.h"

#include "board.h"
#include "board_drawing.h"
#include "end_moves.h"
#include "window_texts.h"

// Carries a pair and its explanation through entry, definition, steps, moves and undo, keeping
// viewerState, the board, the texts and the history in step. Each operation updates the state, the
// board and the texts first, and only then starts or records the history, because a recorded state
// is a copy of what they hold at that moment. The signals changed and redefined follow, so that
// listeners read the finished state. Going back copies a recorded state out again, while moving an
// end and undo perform the stages anew on a freshly drawn pair.
Explanation::Explanation(Board& board, WindowTexts& texts, QObject* parent)
    : QObject(parent), board(board), texts(texts)
{
}

const std::string& Explanation::status() const
{
    return texts.status();
}

void Explanation::open()
{
    viewerState.EntrySegment = 1;
    openForEntry(enableRules::windowCreated);
}

void Explanation::clear()
{
    // Read first, because openForEntry starts the history over, and with it the step count that
    // shown() reports.
    const Shown before = shown();
    openForEntry(enableRules::clear);
    emit redefined(before);
}

void Explanation::openForEntry(const EnableRule& rule)
{
    emit ruleMet(rule);
    viewerState.StepState = 1;
    texts.setStatus({});
    viewerState.BoardLocked = false;

    resetBoardForEntry(board);

    texts.setVerdict({});
    texts.setSegmentText(1, {});
    texts.setSegmentText(2, {});
    viewerState.EntryComplete = false;
    beginAfresh();
}

void Explanation::define(const SegmentPair& pair, Defined how)
{
    const Shown before = shown();
    drawDefined(pair, how);
    beginAfresh();
    emit redefined(before);
}

// Only Added goes back to the first stage: with StepState at 3, a typed or random pair stays at 3.
// The history and changed() are left to the caller, which must start the history once the pair is
// drawn.
void Explanation::drawDefined(const SegmentPair& pair, Defined how)
{
    if (how == Defined::Added) {
        viewerState.StepState = 1;
    }
    emit ruleMet(how == Defined::AtRandom ? enableRules::random : enableRules::construct);
    viewerState.BoardLocked = true;
    texts.setStatus({});

    resetBoard(board);
    viewerState.pair = pair;
    // Random fills the second segment's label first.
    const int first = how == Defined::AtRandom ? 2 : 1;
    texts.showSegment(first, pair);
    texts.showSegment(3 - first, pair);
    drawPair(board, pair);
}

void Explanation::pointerAt(Point pointer)
{
    const std::optional<EntryMove> move = entryMove(viewerState, pointer);
    if (!move) {
        return;
    }
    pointAt(viewerState.pair, move->end) = pointer;
    if (move->shownSegment != 0) {
        texts.showSegment(move->shownSegment, viewerState.pair);
    }
}

void Explanation::fixPoint()
{
    // Emptied before the click is judged, so a click that fixes nothing still clears the message.
    texts.setStatus({});
    const std::optional<EntryClick> click = entryClick(viewerState);
    if (!click) {
        return;
    }
    emit ruleMet(enableRules::boardClickAccepted);

    // The click brings no position of its own: the end is fixed where pointerAt last put it.
    drawFixedEnd(board, pointAt(viewerState.pair, click->end), click->joinsSegment);
    viewerState.EntryPhase = click->nextPhase;
    viewerState.EntrySegment = click->nextSegment;
    if (click->completes) {
        const Shown before = shown();
        viewerState.EntryComplete = true;
        emit ruleMet(enableRules::entryCompleted);
        texts.showVerdict(viewerState.pair);
        // Emitted before beginAfresh, so that a directly connected listener has dealt with the
        // pair before changed() makes the views show it.
        emit entryCompleted(viewerState.pair);
        beginAfresh();
        emit redefined(before);
    } else {
        emit changed(); // the ends still to place
    }
}

void Explanation::step()
{
    const StepOutcome outcome = performStage();
    history.record(stateNow());
    emit changed();
    // Last, so that at a conclusion it comes after the focus has moved to the window.
    if (outcome.status) {
        emit messageShown();
    }
}

void Explanation::moveEnd(End end, Point to)
{
    const Point from = pointAt(viewerState.pair, end);
    if (from == to) {
        return;
    }
    const Shown before = shown();
    SegmentPair moved = viewerState.pair;
    pointAt(moved, end) = to;
    // Both counts are taken before drawDefined replaces the pair and takeAgainThrough resets what
    // was told. With 4 stages told and 2 still holding, two are performed again, the history has
    // three states, and endMoved names the stage that comes next.
    const int told = explained.stagesDone;
    const int holding = stagesStillHolding(viewerState.pair, moved, told);

    drawDefined(moved, Defined::Typed);
    takeAgainThrough(holding);
    emit endMoved(end, holding < told ? std::optional<int>(viewerState.StepState) : std::nullopt);
    emit redefined(before);
}

void Explanation::stepBack()
{
    // The pointer leads into the history's own vector, so nothing may start or record the history
    // until the last use of it below.
    if (const ExplanationState* before = history.stepBack()) {
        returnTo(*before);
        emit steppedBack(before->StepState, before->status);
    }
}

void Explanation::restart()
{
    if (const ExplanationState* first = history.restart()) {
        returnTo(*first);
        emit restarted();
    }
}

// A new pair, or Clear: told is what the stage the explanation stands at has told; Step back goes
// no further back than this.
void Explanation::beginAfresh()
{
    explained = explainedBefore(viewerState.StepState);
    history.start(stateNow());
    // Stage 1 even where StepState is higher, since no stage has been performed on this pair yet.
    emit takenBackTo(1);
    emit changed();
    emit shownAnew();
}

// The stage that Step performs next, on the board, the status line and the verdict.
StepOutcome Explanation::performStage()
{
    // Performs the stage without recording it or emitting changed(); the callers do both, so that
    // several stages can be replayed under one changed().
    StepOutcome outcome = explainStage(viewerState.StepState, viewerState.pair);
    if (outcome.drawsRectangles) {
        drawBoundingRectangles(board, viewerState.pair);
    }
    if (outcome.status) {
        texts.setStatus(*outcome.status);
    }
    viewerState.StepState = outcome.nextStage;
    if (outcome.concludes()) {
        emit ruleMet(enableRules::conclusion);
    }

    texts.showSegment(2, viewerState.pair);
    texts.showSegment(1, viewerState.pair);
    texts.showVerdict(viewerState.pair);
    explained = outcome.explained;
    return outcome;
}

// Needs the pair already drawn afresh, since the first state recorded copies the canvas. With no
// stages to take, that state is the only one.
void Explanation::takeAgainThrough(int stages)
{
    viewerState.StepState = 1;
    explained = explainedBefore(1);
    history.start(stateNow());
    for (int stage = 1; stage <= stages; ++stage) {
        performStage();
        history.record(stateNow());
    }
    emit takenBackTo(viewerState.StepState);
    emit changed();
}

void Explanation::returnTo(const ExplanationState& state)
{
    // The pair is not part of a state: the history starts over with each pair defined, so its
    // states belong to the pair already shown.
    viewerState.StepState = state.StepState;
    explained = state.explained;
    board.setCanvas(state.canvas);
    texts.setStatus(state.status);
    texts.setVerdict(state.verdict);
    emit takenBackTo(state.StepState);
    emit changed();
    emit shownAnew();
    // Every state but the last had Step to press next.
    emit ruleMet(enableRules::stepTakenBack);
}

Explanation::Shown Explanation::shown() const
{
    return {shownPair(), history.firstStage(), history.steps()};
}

void Explanation::show(const Shown& shown)
{
    if (!shown.pair) {
        openForEntry(enableRules::clear);
        return;
    }
    // Set before drawDefined, which keeps the stage for Typed, so the history starts at the same
    // stage as it did then. With firstStage 3 and steps 2, two stages are performed from 3 on, and
    // shown() gives 3 and 2 again.
    viewerState.StepState = shown.firstStage;
    drawDefined(*shown.pair, Defined::Typed);
    beginAfresh();
    for (int step = 0; step < shown.steps; ++step) {
        performStage();
        history.record(stateNow());
    }
    // beginAfresh emitted this before the stages were performed, so the views need it once more.
    emit changed();
}

ExplanationState Explanation::stateNow() const
{
    return {viewerState.StepState, texts.status(), texts.verdict(), explained, board.canvas()};
}
