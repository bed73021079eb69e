// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation_history.h"

void ExplanationHistory::start(ExplanationState first)
{
    states.clear();
    states.push_back(std::move(first));
}

void ExplanationHistory::record(ExplanationState next)
{
    states.push_back(std::move(next));
}

const ExplanationState* ExplanationHistory::stepBack()
{
    if (!canGoBack()) {
        return nullptr;
    }
    states.pop_back();
    return &states.back();
}

bool ExplanationHistory::canRestart() const
{
    return canGoBack() || (!states.empty() && states.front().StepState != 1);
}

const ExplanationState* ExplanationHistory::restart()
{
    if (!canRestart()) {
        return nullptr;
    }
    states.resize(1);
    // A pair is defined with an empty status line, so only the stage and what it has announced
    // differ from its beginning.
    ExplanationState& first = states.front();
    first.StepState = 1;
    first.explained = explainedBefore(1);
    return &first;
}
