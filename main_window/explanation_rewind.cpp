// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "explanation_rewind.h"

#include "announcer.h"
#include "explanation_history.h"
#include "step_predictor.h"

// Takes a state from the history, drops the predictions from its stage on, emits it to be shown
// and then has it announced; where the history has nothing to go back to, nothing happens.
ExplanationRewind::ExplanationRewind(ExplanationHistory& history, StepPredictor& predictor,
                                     Announcer& announcer, QObject* parent)
    : QObject(parent), history(history), predictor(predictor), announcer(announcer)
{
}

void ExplanationRewind::stepBack()
{
    if (const ExplanationState* before = history.stepBack()) {
        predictor.forgetFrom(before->StepState);
        // The state still belongs to the history, so a slot must not record or start there while
        // using it.
        emit returnedTo(*before);
        announcer.saySteppedBack(before->StepState, before->status);
    }
}

void ExplanationRewind::restart()
{
    if (const ExplanationState* first = history.restart()) {
        predictor.forgetFrom(1);
        emit returnedTo(*first);
        announcer.sayRestarted();
    }
}
