// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "results.h"

#include <QObject>

class Announcer;
class Explanation;
class QuestionWindow;
class QWidget;
class WindowCommands;

// Cases to order: the challenge chosen in the Challenges menu, in a window of its own beside the
// main window, while the learner builds a pair any way the window allows. Check (F8, or the
// window's button) says whether the pair shown meets it, or which part of the test says otherwise;
// the window and a screen reader tell it.
class ChallengeChecker : public QObject
{
    Q_OBJECT

public:
    ChallengeChecker(QWidget& mainWindow, const Explanation& explanation,
                     const WindowCommands& commands, Announcer& announcer);

signals:
    // Every check of a pair, for the session's results.
    void answerGiven(const GivenAnswer& given);

private:
    void chosen();
    void check();
    void putChallenge();
    QuestionWindow& window();

    QWidget& mainWindow;
    const Explanation& explanation;
    const WindowCommands& commands;
    Announcer& announcer;
    QuestionWindow* challengeWindow = nullptr; // made when a challenge is first chosen
};
