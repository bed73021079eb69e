// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_canvas.h"
#include "step_explanation.h"

#include <string>
#include <vector>

// The explanation as it stands between two presses of Step.
struct ExplanationState
{
    int StepState = 1;
    std::string status;
    std::string verdict;
    Explained explained;
    BoardCanvas canvas;
};

// The states the explanation of the pair on the board has passed through since the pair was
// defined, the first state first: what Step back and Restart go back to.
class ExplanationHistory
{
public:
    // A new pair, or Clear: the explanation starts here, and goes back no further.
    void start(ExplanationState first);
    // One press of Step further.
    void record(ExplanationState next);
    bool canGoBack() const { return states.size() > 1; }
    // The stage the explanation began at, and the presses of Step since.
    int firstStage() const { return states.empty() ? 1 : states.front().StepState; }
    int steps() const { return states.empty() ? 0 : static_cast<int>(states.size()) - 1; }
    // Back to the first state, or where the pair came in the middle of an explanation, to the
    // beginning of its own.
    bool canRestart() const;
    // The state one press of Step ago, which becomes the last; none when Step has not been
    // pressed since the pair was defined.
    const ExplanationState* stepBack();
    // The explanation of the pair at its beginning, the only state; none where it is there.
    const ExplanationState* restart();

private:
    std::vector<ExplanationState> states;
};
