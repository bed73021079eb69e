// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "side_window.h"

#include <QString>
#include <QStringList>
#include <vector>

class QLabel;
class QPushButton;
class QVBoxLayout;

// A question put to the learner, as the coming stage of the explanation answers it, in a small
// window of its own beside the main window, with a button for each answer, pressed with the mouse
// or with its key (1, 2, 3). Then what the last answer was told, and the count of right answers.
// Escape hides it; the question stays open, and Step asks it again.
class QuestionWindow : public SideWindow
{
    Q_OBJECT

public:
    // The window's title names what the learner does in it.
    QuestionWindow(QWidget* mainWindow, const QString& title);

    // Shows the window beside the main window, whole on its screen, with the question, after what
    // the last answer was told if anything; over the presentation view, where askOver() says. A
    // screen reader reads the question once, with its answers and their keys: as the window takes
    // the focus, which goes to the first answer; or, in a window that has it already, as the
    // question takes it. False where the focus goes to a control of the window's own rather than
    // to the answers, in a window that has the focus already: the question is then still to be
    // said.
    bool ask(const QString& question, const QStringList& answers, const QString& toldBefore = {});
    // Asked over the presentation view, in the room the view leaves beside its board (in screen
    // coordinates) and in the view's type, so that the class reads it and it hides nothing of the
    // figure; the window then belongs to the view, which keeps it in front. With no view, beside
    // the main window again; a question open there goes with it.
    void askOver(QWidget* view, const QRect& room, const QFont& type);
    bool isAsking() const { return asking; }
    // The question answered: what it was told and the count so far, which take the focus in a
    // window that has it, so that a screen reader says them before anything that the answer
    // brings. The window keeps the focus, with the main window's keys, until Escape gives it back.
    void tell(const QString& told, const QString& score);
    // What an answer was told while the question stays open, to be answered again.
    void note(const QString& told);
    // Step back, Restart, a move or a new pair took the question back, or the stage whose answer
    // the window told: the window goes, the count kept for when it comes back.
    void withdraw(const QString& score);

    QString question() const;
    QString told() const;
    QString score() const;

signals:
    void answered(int answer);

protected:
    void keyPressEvent(QKeyEvent* event) override;
    // Where a window that asks more than the answers' buttons adds its controls: under them.
    QVBoxLayout& extras() { return *extraControls; }
    // The control that takes the focus when a question is put, if the answers' buttons do not.
    virtual QWidget* answeredWith() { return nullptr; }
    void fitToText();

private:
    void open(QWidget& focused);
    QWidget& focusOnAsking();
    void answer(int chosen);
    void showAnswers(const QStringList& answers);

    QWidget* mainWindow = nullptr;
    QRect roomOverTheView; // empty: beside the main window
    int ordinaryWidth = 0;
    QLabel* questionLabel = nullptr;
    QVBoxLayout* answerList = nullptr;
    QVBoxLayout* extraControls = nullptr;
    std::vector<QPushButton*> answerButtons;
    QLabel* toldLabel = nullptr;
    QLabel* scoreLabel = nullptr;
    bool asking = false;
};
