// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <array>
#include <cstddef>

// The main window's controls that its commands enable and disable; every other control is
// always enabled.
enum class Control { Board, Random, Construct, Clear, Step };

inline constexpr std::array<Control, 5> switchedControls{
    Control::Board, Control::Random, Control::Construct, Control::Clear, Control::Step};

// What an event does to a control: enables it, disables it, or keeps it as it was.
enum class Switch { Keep, Enable, Disable };

// What an event does to each switched control, in the order of Control.
struct EnableRule
{
    std::array<Switch, switchedControls.size()> switches;

    constexpr Switch of(Control control) const
    {
        return switches[static_cast<std::size_t>(control)];
    }
};

namespace enableRules {

constexpr Switch E = Switch::Enable;
constexpr Switch D = Switch::Disable;
constexpr Switch K = Switch::Keep;

// clang-format off
//                                            Board Random Construct Clear Step
inline constexpr EnableRule windowCreated{{     E,    E,      E,       D,    D}};
inline constexpr EnableRule construct{{         D,    E,      K,       E,    E}};
inline constexpr EnableRule random{{            D,    K,      K,       E,    E}};
inline constexpr EnableRule clear{{             E,    K,      K,       D,    D}};
// A click on the board that fixes a point; the fourth one completes the entry as well.
inline constexpr EnableRule boardClickAccepted{{K,    D,      D,       K,    K}};
inline constexpr EnableRule entryCompleted{{    K,    E,      E,       E,    E}};
// Step at a verdict.
inline constexpr EnableRule conclusion{{        K,    K,      K,       K,    D}};
// Step back to a state that had a further stage to show.
inline constexpr EnableRule stepTakenBack{{     K,    K,      K,       K,    E}};
// clang-format on

} // namespace enableRules
