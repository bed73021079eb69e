// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_commands.h"

#include "accessible_menu.h"
#include "example_pairs.h"
#include "keypad_review_keys.h"

#include <QAbstractButton>
#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QKeyEvent>
#include <QMenu>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>

namespace {

std::size_t indexOf(Command command)
{
    return static_cast<std::size_t>(command);
}

} // namespace

WindowCommands::WindowCommands(QWidget& window)
    : QObject(&window), window(window), menu(std::make_unique<QMenu>())
{
    installMenuAccessibility(); // before a screen reader first asks about the menu
    new KeypadReviewKeys(this);
    // A presenter's clicker sends Page Down and Page Up, or the arrow keys. A focused field keeps
    // them for its own text and number.
    add(Command::Step, "step", tr("Step"), Qt::Key_PageDown)
        ->setShortcuts({Qt::Key_PageDown, Qt::Key_Right});
    add(Command::StepBack, "stepBack", tr("Step back"), Qt::Key_Backspace)
        ->setShortcuts({Qt::Key_Backspace, Qt::Key_PageUp, Qt::Key_Left});
    add(Command::Restart, "restartExplanation", tr("Restart the explanation"), Qt::Key_Home);
    addExamples();
    add(Command::OpenLesson, "openLesson", tr("Open a lesson..."), QKeySequence::Open);
    add(Command::NextPair, "nextPair", tr("Next pair"), Qt::CTRL | Qt::Key_PageDown);
    add(Command::PreviousPair, "previousPair", tr("Previous pair"), Qt::CTRL | Qt::Key_PageUp);
    // The pairs defined, told apart from Step back, which is the explanation's own.
    add(Command::Undo, "undoPair", tr("Undo the pair"), Qt::CTRL | Qt::Key_Z);
    add(Command::Redo, "redoPair", tr("Redo the pair"), Qt::CTRL | Qt::SHIFT | Qt::Key_Z);
    menuEntries.push_back(nullptr);
    add(Command::NamesAndVectors, "namesAndVectors", tr("Names and vectors"), Qt::Key_F3)
        ->setCheckable(true);
    // F2 closes the numbers window from inside it too.
    add(Command::NumbersWindow, "numbersWindow", tr("Numbers of the test"), Qt::Key_F2)
        ->setCheckable(true);
    add(Command::MoveEnds, "moveEnds", tr("Move the ends"), Qt::Key_F4)->setCheckable(true);
    add(Command::Predict, "predict", tr("Predict each step"), Qt::Key_F6)->setCheckable(true);
    add(Command::DoEachStep, "doEachStep", tr("Do each step yourself"), Qt::Key_F7)
        ->setCheckable(true);
    // Before a stage, the learner either predicts it or does it: one of the two at a time.
    auto* beforeEachStage = new QActionGroup(this);
    beforeEachStage->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    beforeEachStage->addAction(action(Command::Predict));
    beforeEachStage->addAction(action(Command::DoEachStep));
    addChallenges();
    add(Command::CheckChallenge, "checkChallenge", tr("Check the challenge"), Qt::Key_F8);
    add(Command::Presentation, "presentation", tr("Presentation view"), Qt::Key_F11)
        ->setCheckable(true);
    menuEntries.push_back(nullptr);
    add(Command::Paste, "pastePair", tr("Paste a pair"), QKeySequence::Paste);
    add(Command::Copy, "copyFigure", tr("Copy"), QKeySequence::Copy);
    add(Command::Save, "saveFigure", tr("Save the figure..."), QKeySequence::Save);
    add(Command::SaveTactile, "saveTactileFigure", tr("Save for tactile printing..."), {});
    add(Command::SaveAllStages, "saveAllStages", tr("Save all stages..."), {});
    add(Command::SaveLesson, "saveLesson", tr("Save the lesson..."), {});
    add(Command::Results, "showResults", tr("Results..."), {});
    add(Command::SaveResults, "saveResults", tr("Save the results..."), {});
    menuEntries.push_back(nullptr);
    // The introduction, Help and Exit from the keyboard, in the help window too.
    add(Command::Introduction, "introduction", tr("Introduction to the test"),
        Qt::SHIFT | Qt::Key_F1)
        ->setShortcutContext(Qt::ApplicationShortcut);
    add(Command::Help, "help", tr("Help"), Qt::Key_F1)->setShortcutContext(Qt::ApplicationShortcut);
    add(Command::Exit, "exit", tr("Exit"), Qt::CTRL | Qt::Key_Q)
        ->setShortcutContext(Qt::ApplicationShortcut);
    addMenuKeys();
    keepClickerKeysFromButtons();
    window.installEventFilter(this); // for the first frame, after which the submenus are filled
    connect(menu.get(), &QMenu::aboutToHide, this, &WindowCommands::menuClosed);
}

WindowCommands::~WindowCommands() = default;

QAction* WindowCommands::action(Command command) const
{
    return actions[indexOf(command)];
}

QString WindowCommands::keyText(Command command) const
{
    return action(command)->shortcut().toString(QKeySequence::NativeText);
}

void WindowCommands::describeKeysOn(QWidget& step, QWidget& construct, QWidget& help,
                                    QWidget& exit) const
{
    step.setToolTip(
        tr("The next stage of the test; %1 steps back").arg(keyText(Command::StepBack)));
    construct.setToolTip(tr("Draw the typed pair; %1 pastes a pair").arg(keyText(Command::Paste)));
    help.setToolTip(tr("Open the help window (%1)").arg(keyText(Command::Help)));
    exit.setToolTip(tr("End the program (%1)").arg(keyText(Command::Exit)));
}

void WindowCommands::lendKeysTo(QWidget& other) const
{
    for (QAction* each : window.actions()) {
        if (each != action(Command::Copy)) {
            other.addAction(each);
        }
    }
}

void WindowCommands::lendAllKeysTo(QWidget& other) const
{
    other.addActions(window.actions());
}

void WindowCommands::offer(const WindowSituation& situation)
{
    for (const Command command : windowCommands) {
        action(command)->setEnabled(isOffered(command, situation));
    }
}

void WindowCommands::popUpMenu(QPoint at, const QWidget& from)
{
    // The menu is filled as it is first shown, after the window's first frame.
    fillSubmenus();
    if (menu->isEmpty()) {
        for (QAction* entry : menuEntries) {
            if (entry != nullptr) {
                menu->addAction(entry);
            } else {
                menu->addSeparator();
            }
        }
    }
    // Else Qt would tie the menu to whichever window last had the focus: on Wayland, where a menu
    // is placed against its window, far from where it was asked for.
    menu->winId();
    menu->windowHandle()->setTransientParent(from.window()->windowHandle());
    menu->popup(at);
}

void WindowCommands::popUpMenuAt(QPoint at)
{
    popUpMenu(at, window);
}

QAction* WindowCommands::add(Command command, const char* name, const QString& text,
                             const QKeySequence& key)
{
    auto* added = new QAction(text, this);
    added->setObjectName(QString::fromLatin1(name));
    added->setShortcut(key);
    menuEntries.push_back(added);
    window.addAction(added);
    actions[indexOf(command)] = added;
    return added;
}

void WindowCommands::addExamples()
{
    auto* examples = new QMenu(menu.get());
    connect(examples, &QMenu::aboutToShow, this, &WindowCommands::fillSubmenus);
    add(Command::Examples, "examples", tr("Examples"), {})->setMenu(examples);
}

// A challenge chosen stays checked until another is, or it is chosen again.
void WindowCommands::addChallenges()
{
    auto* list = new QMenu(menu.get());
    connect(list, &QMenu::aboutToShow, this, &WindowCommands::fillSubmenus);
    challengeChoice = new QActionGroup(this);
    challengeChoice->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
    connect(challengeChoice, &QActionGroup::triggered, this, &WindowCommands::challengeChosen);
    add(Command::Challenges, "challenges", tr("Challenges"), {})->setMenu(list);
}

// The examples' and the challenges' entries, made once the window has shown its first frame, or
// as soon as one of them is wanted before.
void WindowCommands::fillSubmenus()
{
    if (submenusFilled) {
        return;
    }
    submenusFilled = true;
    auto* examples = action(Command::Examples)->menu<QMenu*>();
    for (const ExamplePair& example : examplePairs) {
        connect(examples->addAction(QString::fromStdString(example.translatedName())),
                &QAction::triggered, this, [this, &example] { emit exampleChosen(example); });
    }
    auto* list = action(Command::Challenges)->menu<QMenu*>();
    for (const Challenge challenge : challenges) {
        QAction* entry = list->addAction(QString::fromStdString(challengeText(challenge)));
        entry->setCheckable(true);
        entry->setData(static_cast<int>(challenge));
        challengeChoice->addAction(entry);
    }
}

bool WindowCommands::learnerAnswersFirst() const
{
    return action(Command::Predict)->isChecked() || action(Command::DoEachStep)->isChecked();
}

void WindowCommands::chooseChallenge(Challenge challenge)
{
    fillSubmenus();
    for (QAction* entry : challengeChoice->actions()) {
        if (entry->data().toInt() == static_cast<int>(challenge)) {
            entry->setChecked(true);
            emit challengeChosen();
        }
    }
}

std::optional<Challenge> WindowCommands::chosenChallenge() const
{
    const QAction* chosen = challengeChoice->checkedAction();
    if (chosen == nullptr) {
        return std::nullopt;
    }
    return static_cast<Challenge>(chosen->data().toInt());
}

// Where Step or Step back cannot be given, a button would take the clicker's arrows to move the
// focus on, into a field that then keeps the keys: the buttons leave them alone.
void WindowCommands::keepClickerKeysFromButtons()
{
    for (QAbstractButton* button : window.findChildren<QAbstractButton*>()) {
        button->installEventFilter(this);
    }
}

bool WindowCommands::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == &window) {
        if (event->type() == QEvent::Paint) {
            window.removeEventFilter(this);
            QTimer::singleShot(0, this, &WindowCommands::fillSubmenus);
        }
        return false;
    }
    if (event->type() == QEvent::KeyPress) {
        const auto* key = static_cast<QKeyEvent*>(event);
        const QKeySequence pressed(key->keyCombination());
        const auto isClickerKey = [&pressed](const QAction* command) {
            return command->shortcuts().contains(pressed);
        };
        if (isClickerKey(action(Command::Step)) || isClickerKey(action(Command::StepBack))) {
            return true;
        }
    }
    return QObject::eventFilter(watched, event);
}

void WindowCommands::addMenuKeys()
{
    auto* openMenu = new QAction(tr("Menu"), this);
    openMenu->setObjectName(QStringLiteral("openMenu"));
    openMenu->setShortcuts({Qt::SHIFT | Qt::Key_F10, Qt::Key_Menu});
    window.addAction(openMenu);
    // From the numbers window too, beside its text.
    connect(openMenu, &QAction::triggered, this, [this] {
        const QWidget* at =
            QApplication::focusWidget() != nullptr ? QApplication::focusWidget() : &window;
        popUpMenu(at->mapToGlobal(at->rect().center()), *at);
        // Opened from the keyboard, on its first entry that can be chosen, as the Down key would
        // put it, so that a screen reader says where the keys go on from.
        QKeyEvent down(QEvent::KeyPress, Qt::Key_Down, Qt::NoModifier);
        QCoreApplication::sendEvent(menu.get(), &down);
    });
}
