// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "predictions.h"
#include "results.h"

#include <QObject>
#include <optional>

class Announcer;
class Explanation;
class QuestionWindow;
class QAction;
class QFont;
class QRect;
class QWidget;
class WindowCommands;

// Predict each step (F6): before Step performs a stage, the question that the stage answers, in
// the predict window and to a screen reader; the answer told right or wrong with its reason and
// counted, and then the stage asked for.
class StepPredictor : public QObject
{
    Q_OBJECT

public:
    // The explanation is read for the pair and the stage that Step performs next.
    StepPredictor(QWidget& mainWindow, const Explanation& explanation,
                  const WindowCommands& commands, Announcer& announcer);

    // The question before the stage Step performs next, put: whether it was. Asked again while it
    // stays open.
    bool askFirst();
    // Step back, Restart, a move or a new pair took the stage and those after it back: their
    // answers are forgotten, and the predict window goes with an open question or with what it
    // told of one of them.
    void forgetFrom(int stage);
    // The presentation view opened, with the room beside its board and its type, or closed.
    void askOver(QWidget* view, const QRect& room, const QFont& type);

signals:
    // The question answered and told: the stage it came before is to be performed.
    void stageAnswered();
    // Every answer, for the session's results.
    void answerGiven(const GivenAnswer& given);

private:
    void turned(bool on);
    void answer(int chosen);
    QuestionWindow& window();

    QWidget& mainWindow;
    const Explanation& explanation;
    const WindowCommands& commands;
    const QAction& predictCommand;
    Announcer& announcer;
    Predictions predictions;
    std::optional<Question> openQuestion;
    std::optional<int> toldStage;            // the stage whose answer the predict window tells
    QuestionWindow* predictWindow = nullptr; // made when first asked, or the view first opens
};
