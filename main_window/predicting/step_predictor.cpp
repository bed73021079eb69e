// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "step_predictor.h"

#include "announcer.h"
#include "explanation.h"
#include "question_window.h"
#include "window_commands.h"

#include <QAction>

// The predictor never performs a stage itself. askFirst() puts the question, answer() judges it,
// and stageAnswered then tells the listener to go on.
StepPredictor::StepPredictor(QWidget& mainWindow, const Explanation& explanation,
                             const WindowCommands& commands, Announcer& announcer)
    : QObject(&mainWindow), mainWindow(mainWindow), explanation(explanation), commands(commands),
      predictCommand(*commands.action(Command::Predict)), announcer(announcer)
{
    connect(&predictCommand, &QAction::toggled, this, &StepPredictor::turned);
}

void StepPredictor::turned(bool on)
{
    // Turning the mode on or off drops the answers from stage 1 on, and any open question with
    // them.
    forgetFrom(1);
    if (!on && predictWindow != nullptr) {
        predictWindow->reject();
    }
    announcer.sayPredicting(on);
}

// False means that no question stands in the way, because the mode is off or the stage has none,
// and the caller can go straight on.
bool StepPredictor::askFirst()
{
    if (!predictCommand.isChecked()) {
        return false;
    }
    const ViewerState& state = explanation.state();
    const std::optional<Question> question = questionBefore(state.StepState, state.pair);
    if (!question) {
        return false;
    }
    openQuestion = question;
    QStringList answers;
    for (const std::string& each : answersTo(*question)) {
        answers << QString::fromStdString(each);
    }
    const QString asked = QString::fromStdString(questionText(*question));
    window().ask(asked, answers);
    return true;
}

void StepPredictor::forgetFrom(int stage)
{
    predictions.forgetFrom(stage);
    // An open question goes whatever the stage. A told answer goes only if its stage is taken
    // back: with 3 told, forgetting from 2 withdraws it and from 4 leaves it.
    const bool shownTakenBack = openQuestion || (toldStage && *toldStage >= stage);
    openQuestion.reset();
    if (shownTakenBack) {
        toldStage.reset();
        // The window exists here: a question is opened, and an answer told, only by way of it.
        predictWindow->withdraw(QString::fromStdString(predictions.score()));
    }
}

void StepPredictor::answer(int chosen)
{
    // A second answer to the same question is neither counted nor emitted.
    if (!openQuestion) {
        return;
    }
    const Question question = *openQuestion;
    // Cleared before any signal, so that a slot calling forgetFrom() does not find the question
    // still open.
    openQuestion.reset();
    const ViewerState& state = explanation.state();
    const std::size_t right = rightAnswer(question, state.pair);
    // The answer is counted under the stage still to come, which is the number forgetFrom()
    // compares with. The choice is an index into the answers: 1 is right only if rightAnswer()
    // gives 1.
    predictions.answered(state.StepState, std::size_t(chosen) == right);
    emit answerGiven(predictionGiven(question, state.pair, std::size_t(chosen)));
    toldStage = state.StepState;
    const QString told =
        std::size_t(chosen) == right
            ? tr("Right. %1").arg(QString::fromStdString(reasonFor(question, state.pair)))
            : QString::fromStdString(wrongAnswerTold(question, state.pair));
    const QString score = QString::fromStdString(predictions.score());
    predictWindow->tell(told, score);
    // This comes last because the listener performs the stage, which changes the state read above.
    // The words, the score and the told stage must be settled by then.
    emit stageAnswered();
}

void StepPredictor::askOver(QWidget* view, const QRect& room, const QFont& type)
{
    // This makes the window if no question has been put yet, so the first one already appears in
    // the right place.
    window().askOver(view, room, type);
}

QuestionWindow& StepPredictor::window()
{
    // Made and connected once, then used for every question; a second connection would deliver
    // each answer twice.
    if (predictWindow == nullptr) {
        predictWindow = new QuestionWindow(&mainWindow, tr("Predict the step"));
        predictWindow->setObjectName(QStringLiteral("predictWindow"));
        commands.lendKeysTo(*predictWindow);
        connect(predictWindow, &QuestionWindow::answered, this, &StepPredictor::answer);
    }
    return *predictWindow;
}
