// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation_history.h"

// Keeps the explanation's states in order, the first being where the pair began and the last the
// one now shown. The pointers handed back refer into that container, so starting again makes them
// invalid.
void ExplanationHistory::start(ExplanationState first)
{
    states.clear();
    states.push_back(std::move(first));
    changed();
}

void ExplanationHistory::record(ExplanationState next)
{
    states.push_back(std::move(next));
    changed();
}

const ExplanationState* ExplanationHistory::stepBack()
{
    if (!canGoBack()) {
        return nullptr;
    }
    states.pop_back();
    changed();
    return &states.back();
}

const ExplanationState* ExplanationHistory::restart()
{
    if (!canGoBack()) {
        return nullptr;
    }
    states.resize(1);
    changed();
    return &states.front();
}
