// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "task_window.h"

#include "arrow_step.h"

#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

// Adds to the question window the controls that a stage's tasks need: a field for a value, a
// button that checks a drawn rectangle and one that asks to be shown the stage. askTask() shows
// those that suit the task before it calls ask(), and tellDone() hides them before tell(). Both
// set `drawn`, which decides whether the check button takes the focus and its keys move corners.
// Nothing is checked here: what the learner does goes out as signals.
TaskWindow::TaskWindow(QWidget* mainWindow)
    : QuestionWindow(mainWindow, tr("Do the step")),
      valueLabel(new QLabel(tr("Its value, if you have worked it out (Enter checks it):"))),
      valueField(new QLineEdit), checkButton(new QPushButton(tr("Check the rectangle"))),
      showMeButton(new QPushButton(tr("Show me")))
{
    setObjectName(QStringLiteral("taskWindow"));
    valueLabel->setWordWrap(true);
    valueLabel->setBuddy(valueField);
    valueField->setObjectName(QStringLiteral("valueField"));
    checkButton->setObjectName(QStringLiteral("checkRectangle"));
    showMeButton->setObjectName(QStringLiteral("showMe"));
    showMeButton->setToolTip(tr("Step performs the stage too"));
    checkButton->setAutoDefault(true); // Enter checks the rectangle while it has the focus
    showMeButton->setAutoDefault(false);
    extras().addWidget(valueLabel);
    extras().addWidget(valueField);
    extras().addWidget(checkButton);
    extras().addWidget(showMeButton);
    checkButton->installEventFilter(this);
    connect(valueField, &QLineEdit::returnPressed, this,
            [this] { emit valueTyped(valueField->text().trimmed()); });
    connect(checkButton, &QPushButton::clicked, this, &TaskWindow::rectangleChecked);
    connect(showMeButton, &QPushButton::clicked, this, &TaskWindow::showMe);
}

// The controls are set before ask(), which sizes the window to what is shown and asks
// answeredWith() where the focus goes. A task that is not drawn needs at least one answer, since
// the first answer's button then takes the focus.
bool TaskWindow::askTask(const QString& task, const QStringList& answers, bool takesValue,
                         bool drawnOnTheBoard, const QString& toldBefore)
{
    drawn = drawnOnTheBoard;
    valueField->clear();
    valueLabel->setVisible(takesValue);
    valueField->setVisible(takesValue);
    checkButton->setVisible(drawn);
    showMeButton->show();
    return ask(task, answers, toldBefore);
}

void TaskWindow::tellDone(const QString& told, const QString& score)
{
    drawn = false;
    // The casts give the list one element type, which a loop over a braced list needs.
    for (QWidget* control :
         {static_cast<QWidget*>(valueLabel), static_cast<QWidget*>(valueField),
          static_cast<QWidget*>(checkButton), static_cast<QWidget*>(showMeButton)}) {
        control->hide();
    }
    tell(told, score);
}

QWidget* TaskWindow::answeredWith()
{
    return drawn ? checkButton : nullptr;
}

// While a rectangle is drawn, the check button keeps the focus and the keys draw: the arrows move
// the chosen corner, rather than moving the focus on or stepping the explanation as they do
// elsewhere, and 1 and 2 choose the corner.
bool TaskWindow::eventFilter(QObject* watched, QEvent* event)
{
    const bool key = event->type() == QEvent::ShortcutOverride || event->type() == QEvent::KeyPress;
    if (watched != checkButton || !key || !drawn || !isAsking()) {
        return QuestionWindow::eventFilter(watched, event);
    }
    const auto* pressed = static_cast<QKeyEvent*>(event);
    const std::optional<Point> step = arrowStep(*pressed);
    const bool corner = pressed->modifiers() == Qt::NoModifier &&
                        (pressed->key() == Qt::Key_1 || pressed->key() == Qt::Key_2);
    if (!step && !corner) {
        return QuestionWindow::eventFilter(watched, event);
    }
    // Qt offers a key first as a ShortcutOverride; accepting it makes the key come back as a
    // KeyPress instead of setting off a shortcut. The signals wait for that second event, so one
    // press moves the corner once.
    if (event->type() == QEvent::ShortcutOverride) {
        event->accept();
    } else if (step) {
        emit cornerMovedBy(*step);
    } else {
        emit cornerChosen(pressed->key() - Qt::Key_1);
    }
    return true;
}
