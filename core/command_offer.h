// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "enable_rules.h"

#include <array>
#include <cstddef>

// The main window's commands beyond its switched controls, each with its menu entry or its key.
enum class Command {
    Step,
    StepBack,
    Restart,
    Examples,
    OpenLesson,
    NextPair,
    PreviousPair,
    Undo,
    Redo,
    NamesAndVectors,
    NumbersWindow,
    MoveEnds,
    Predict,
    DoEachStep,
    Challenges,
    CheckChallenge,
    Presentation,
    Paste,
    Copy,
    Save,
    SaveTactile,
    SaveLesson,
    SaveAllStages,
    Results,
    SaveResults,
    Introduction,
    Help,
    Exit,
};

// clang-format off
inline constexpr std::array<Command, 28> windowCommands{
    Command::Step,
    Command::StepBack,
    Command::Restart,
    Command::Examples,
    Command::OpenLesson,
    Command::NextPair,
    Command::PreviousPair,
    Command::Undo,
    Command::Redo,
    Command::NamesAndVectors,
    Command::NumbersWindow,
    Command::MoveEnds,
    Command::Predict,
    Command::DoEachStep,
    Command::Challenges,
    Command::CheckChallenge,
    Command::Presentation,
    Command::Paste,
    Command::Copy,
    Command::Save,
    Command::SaveTactile,
    Command::SaveLesson,
    Command::SaveAllStages,
    Command::Results,
    Command::SaveResults,
    Command::Introduction,
    Command::Help,
    Command::Exit,
};
// clang-format on

// Each command in its place, none left out: a command missing from the list would never be
// offered or withdrawn.
constexpr bool listsEveryCommand()
{
    for (std::size_t i = 0; i < windowCommands.size(); ++i) {
        if (windowCommands[i] != static_cast<Command>(i)) {
            return false;
        }
    }
    return windowCommands.back() == Command::Exit;
}
static_assert(listsEveryCommand());

// Which switched controls are enabled, as the enable rules have left them.
class ControlStates
{
public:
    constexpr bool isEnabled(Control control) const
    {
        return enabled[static_cast<std::size_t>(control)];
    }

    constexpr ControlStates after(const EnableRule& rule) const
    {
        ControlStates next = *this;
        for (const Control control : switchedControls) {
            const Switch change = rule.of(control);
            if (change != Switch::Keep) {
                next.enabled[static_cast<std::size_t>(control)] = change == Switch::Enable;
            }
        }
        return next;
    }

private:
    std::array<bool, switchedControls.size()> enabled{};
};

// What the window's state says of its commands: its controls as the enable rules left them, and
// where the explanation can go back to.
struct WindowSituation
{
    ControlStates controls;
    bool canStepBack = false; // Step has been pressed since the pair was defined
    bool canRestart = false;  // that, or the pair came in the middle of an explanation
    bool hasNextPair = false; // in the lesson, after the pair it is at
    bool hasPreviousPair = false;
    bool hasLessonPairs = false;
    bool challengeChosen = false;
    bool canUndo = false; // a pair's change to take back
    bool canRedo = false;
    bool hasResults = false; // an answer given in the session
};

// Whether the command may be given now. Step is the Step button's command; Step back and Restart go
// back to where the explanation stood before, or Restart to its beginning; an example, a paste, a
// lesson and its next or previous pair define a pair as Construct does, so they wait while it
// does, for the end of point entry.
constexpr bool isOffered(Command command, const WindowSituation& situation)
{
    switch (command) {
    case Command::Step:
        return situation.controls.isEnabled(Control::Step);
    case Command::StepBack:
        return situation.canStepBack;
    case Command::Restart:
        return situation.canRestart;
    case Command::Examples:
    case Command::OpenLesson:
    case Command::Paste:
        return situation.controls.isEnabled(Control::Construct);
    case Command::NextPair:
        return situation.hasNextPair && situation.controls.isEnabled(Control::Construct);
    case Command::PreviousPair:
        return situation.hasPreviousPair && situation.controls.isEnabled(Control::Construct);
    case Command::Undo:
        return situation.canUndo && situation.controls.isEnabled(Control::Construct);
    case Command::Redo:
        return situation.canRedo && situation.controls.isEnabled(Control::Construct);
    case Command::SaveLesson:
        return situation.hasLessonPairs;
    case Command::SaveAllStages:
        return situation.controls.isEnabled(Control::Clear); // offered just while a pair is shown
    case Command::SaveResults:
        return situation.hasResults;
    case Command::CheckChallenge:
        return situation.challengeChosen && situation.controls.isEnabled(Control::Clear);
    case Command::NamesAndVectors:
    case Command::NumbersWindow:
    case Command::MoveEnds:
    case Command::Predict:
    case Command::DoEachStep:
    case Command::Challenges:
    case Command::Presentation:
    case Command::Results:
    case Command::Copy:
    case Command::Save:
    case Command::SaveTactile:
    case Command::Introduction:
    case Command::Help:
    case Command::Exit:
        return true;
    }
    return true;
}
