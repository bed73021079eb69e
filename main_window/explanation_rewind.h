// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class Announcer;
class ExplanationHistory;
class StepPredictor;
struct ExplanationState;

// Step back and Restart: the explanation as it stood one press of Step ago, or when the pair was
// defined, handed on to be shown; the predictions of the stages taken back are forgotten, and a
// screen reader is told where the explanation now stands.
class ExplanationRewind : public QObject
{
    Q_OBJECT

public:
    ExplanationRewind(ExplanationHistory& history, StepPredictor& predictor, Announcer& announcer,
                      QObject* parent);

    void stepBack();
    void restart();

signals:
    void returnedTo(const ExplanationState& state);

private:
    ExplanationHistory& history;
    StepPredictor& predictor;
    Announcer& announcer;
};
