// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_notes.h"

#include <QObject>

class EnabledControls;
class ExplanationHistory;
class ExplanationViews;
class FocusParking;
class LessonWalk;
class MoveMode;
class PresentationMode;
class StepPredictor;
class WindowTexts;
struct ExplanationState;
struct Explained;
struct StepOutcome;
struct ViewerState;

namespace Ui {
class TForm1;
}

// The explanation of the crossing test on the pair shown: begun afresh for a new pair, one stage
// performed at each press of Step, taken again after a move of an end, and a state it passed
// through shown again; each time with the board, the status line, the verdict, the numbers, the
// names and vectors and the presentation view following it, and every state kept for Step back.
class ExplanationFlow : public QObject
{
    Q_OBJECT

public:
    ExplanationFlow(Ui::TForm1& ui, ViewerState& viewerState, WindowTexts& texts,
                    EnabledControls& enabled, ExplanationHistory& history, ExplanationViews& views,
                    MoveMode& moveMode, StepPredictor& predictor, const LessonWalk& walk,
                    PresentationMode& presentation, FocusParking& focusParking, QObject* parent);

    // A new pair, or Clear: the numbers and notes follow the pair at the stage the explanation
    // stands at; Step back goes no further back than this.
    void beginAfresh();
    // Step: the next stage, its numbers and notes shown, said last.
    void step();
    // The pair just moved, explained again from Step1 through the given number of stages.
    void takeAgainThrough(int stages);
    // Step back and Restart: a state the explanation passed through.
    void returnTo(const ExplanationState& state);
    // What is explained so far shown again, as something that decides what is shown changed.
    void showAgain();

private:
    StepOutcome performStage();
    ExplanationState stateAt(const Explained& explained) const;
    ExplanationState stateNow() const;
    // Where the names and vectors were placed for it before, they are shown there.
    void showExplained(const Explained& explained, const BoardNotes& placed = {});

    Ui::TForm1& ui;
    ViewerState& viewerState;
    WindowTexts& texts;
    EnabledControls& enabled;
    ExplanationHistory& history;
    ExplanationViews& views;
    MoveMode& moveMode;
    StepPredictor& predictor;
    const LessonWalk& walk;
    PresentationMode& presentation;
    FocusParking& focusParking;
};
