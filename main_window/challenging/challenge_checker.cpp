// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenge_checker.h"

#include "announcer.h"
#include "challenges.h"
#include "explanation.h"
#include "question_window.h"
#include "window_commands.h"

#include <QAction>

ChallengeChecker::ChallengeChecker(QWidget& mainWindow, const Explanation& explanation,
                                   const WindowCommands& commands, Announcer& announcer)
    : QObject(&mainWindow), mainWindow(mainWindow), explanation(explanation), commands(commands),
      announcer(announcer)
{
    connect(&commands, &WindowCommands::challengeChosen, this, &ChallengeChecker::chosen);
    connect(commands.action(Command::CheckChallenge), &QAction::triggered, this,
            &ChallengeChecker::check);
}

// A challenge chosen opens its window; chosen again, none is left and the window goes.
void ChallengeChecker::chosen()
{
    if (commands.chosenChallenge()) {
        putChallenge();
    } else if (challengeWindow != nullptr) {
        challengeWindow->reject();
    }
}

// The challenge with its one answer, the check, to a screen reader too.
void ChallengeChecker::putChallenge()
{
    const QString challenge = QString::fromStdString(challengeText(*commands.chosenChallenge()));
    //: The one answer of the challenge window, on its button.
    const QStringList answers{tr("Check the pair")};
    window().ask(challenge, answers);
}

void ChallengeChecker::check()
{
    const std::optional<Challenge> challenge = commands.chosenChallenge();
    const std::optional<SegmentPair> pair = explanation.shownPair();
    if (!challenge) {
        return;
    }
    if (!window().isVisible()) {
        putChallenge();
    }
    const QString told = pair ? QString::fromStdString(challengeChecked(*challenge, *pair))
                              : tr("No pair is shown yet: define one, then check it.");
    window().note(told);
    announcer.say(told);
    if (pair) {
        emit answerGiven(challengeGiven(*challenge, *pair));
    }
}

QuestionWindow& ChallengeChecker::window()
{
    if (challengeWindow == nullptr) {
        challengeWindow = new QuestionWindow(&mainWindow, tr("Challenge"));
        challengeWindow->setObjectName(QStringLiteral("challengeWindow"));
        commands.lendKeysTo(*challengeWindow);
        connect(challengeWindow, &QuestionWindow::answered, this, &ChallengeChecker::check);
    }
    return *challengeWindow;
}
