// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "command_offer.h"

class Explanation;
class FocusParking;
class LessonWalk;
class PairUndo;
class ResultsKeeper;
class QAction;
class WindowCommands;
struct EnableRule;

namespace Ui {
class TForm1;
}

// What can be done in the main window: its switched controls as the enable table leaves them,
// and every command as its rule offers it. The only place that enables or disables anything; a
// control that loses the keyboard focus so keeps it in the window. While the ends are moved (F4),
// the board stays enabled whatever the table says of it: it then takes no points, but the mouse
// and the keys that move the ends.
class EnabledControls
{
public:
    EnabledControls(const Ui::TForm1& form, FocusParking& focusParking, WindowCommands& commands,
                    const Explanation& explanation, const LessonWalk& walk, const PairUndo& undo,
                    const ResultsKeeper& results);

    // The controls after a row of the enable table, shown.
    void apply(const EnableRule& rule);
    // Every control and command as the window's state allows it now.
    void reapply();

private:
    const Ui::TForm1& form;
    FocusParking& focusParking;
    WindowCommands& commands;
    const Explanation& explanation;
    const LessonWalk& walk;
    const PairUndo& undo;
    const ResultsKeeper& results;
    const QAction& moveEndsCommand;
    ControlStates controls;
};
