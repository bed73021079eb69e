// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "challenges.h"
#include "command_offer.h"
#include "example_pairs.h"

#include <QObject>
#include <array>
#include <memory>
#include <optional>
#include <vector>

class QAction;
class QActionGroup;
class QKeySequence;
class QMenu;
class QPoint;
class QWidget;

// The main window's commands beyond its buttons: an action each, with its key, in the window and
// in the window's menu, which also opens from the keyboard (Shift+F10, Menu) beside the control
// that has the focus. A focused field keeps Backspace, Ctrl+C and Ctrl+V for its own text. Each
// action has an object name of its own; the Examples action holds the examples' submenu, the
// Challenges action the challenges', where the one chosen is checked.
class WindowCommands : public QObject
{
    Q_OBJECT

public:
    explicit WindowCommands(QWidget& window);
    ~WindowCommands() override;

    QAction* action(Command command) const;
    // The command's key as the desktop writes it; empty where it has none.
    QString keyText(Command command) const;
    // The keys of the commands beside the buttons, in the buttons' tooltips.
    void describeKeysOn(QWidget& step, QWidget& construct, QWidget& help, QWidget& exit) const;
    // The commands' keys in another window of the program, the numbers window, as in this one:
    // all but Copy's, which copies that window's own text there. F2 closes the numbers window.
    void lendKeysTo(QWidget& other) const;
    // Every command's key, Copy's too, in a window of the program that has no text of its own.
    void lendAllKeysTo(QWidget& other) const;
    // Whether the learner predicts or does each stage before Step tells it: what the stage
    // answers then waits until the learner has.
    bool learnerAnswersFirst() const;
    // The challenge checked in the Challenges submenu, if any.
    std::optional<Challenge> chosenChallenge() const;
    // The challenge checked, as if chosen from the menu: a lesson's.
    void chooseChallenge(Challenge challenge);
    // Offers each command just when it may be given.
    void offer(const WindowSituation& situation);
    // The window's menu at a point on the screen, over the window of the widget it was asked
    // for from.
    void popUpMenu(QPoint at, const QWidget& from);
    // A right click's menu, over the main window.
    void popUpMenuAt(QPoint at);

    bool eventFilter(QObject* watched, QEvent* event) override;

signals:
    void exampleChosen(const ExamplePair& example);
    // A challenge chosen, or chosen again, which leaves none chosen.
    void challengeChosen();
    void menuClosed();

private:
    QAction* add(Command command, const char* name, const QString& text, const QKeySequence& key);
    void addExamples();
    void addChallenges();
    void fillSubmenus();
    void addMenuKeys();
    void keepClickerKeysFromButtons();

    QWidget& window;
    std::unique_ptr<QMenu> menu;       // a window of its own, not one of the form's controls
    std::vector<QAction*> menuEntries; // in the menu's order, none where a separator goes
    std::array<QAction*, windowCommands.size()> actions{};
    QActionGroup* challengeChoice = nullptr;
    bool submenusFilled = false;
};
