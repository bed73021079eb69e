// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "predictions.h"
#include "viewer_state.h"

#include <QObject>
#include <optional>

class Announcer;
class ExplanationViews;
class PredictWindow;
class QWidget;
class WindowCommands;

// Predict each step (F6): before Step performs a stage, the question that the stage answers, in
// the predict window and to a screen reader; the answer told right or wrong with its reason and
// counted, and then the stage asked for. While it is on, what a part asked will answer waits for
// the answer in the explanation's views.
class StepPredictor : public QObject
{
    Q_OBJECT

public:
    // The window's state is read for the pair and the stage that Step performs next.
    StepPredictor(QWidget& mainWindow, const ViewerState& state, const WindowCommands& commands,
                  Announcer& announcer, ExplanationViews& views);

    void setOn(bool on);
    // The question before the stage Step performs next, put: whether it was. Asked again while it
    // stays open.
    bool askFirst();
    // Step back, Restart, a move or a new pair took the stage and those after it back: their
    // answers are forgotten, and an open question goes with them.
    void forgetFrom(int stage);

signals:
    // The question answered and told: the stage it came before is to be performed.
    void stageAnswered();

private:
    void answer(int chosen);
    PredictWindow& window();

    QWidget& mainWindow;
    const ViewerState& state;
    const WindowCommands& commands;
    Announcer& announcer;
    ExplanationViews& views;
    bool on = false;
    Predictions predictions;
    std::optional<Question> openQuestion;
    PredictWindow* predictWindow = nullptr; // made when first asked
};
