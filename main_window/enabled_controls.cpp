// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enabled_controls.h"

#include "explanation_history.h"
#include "focus_parking.h"
#include "form_set_up.h"
#include "lesson_walk.h"
#include "window_commands.h"

#include <QWidget>

// Folds rows of the enable table into the current control states, lays boardKept over them for the
// board alone, and has show() bring the widgets and then the commands up to date.
void EnabledControls::apply(const EnableRule& rule)
{
    controls = controls.after(rule);
    show();
}

void EnabledControls::show()
{
    for (const Control control : switchedControls) {
        if (controls.isEnabled(control) || (control == Control::Board && boardKept)) {
            switchedControl(form, control)->setEnabled(true);
        } else {
            focusParking.disable(switchedControl(form, control));
        }
    }
    // The commands get the table's own states without boardKept, so the board can count as
    // disabled here while its widget is enabled.
    commands.offer({controls, history.canGoBack(), history.canRestart(), lessons.hasNext(),
                    lessons.hasPrevious(), !lessons.lesson().empty()});
}

void EnabledControls::keepBoardEnabled(bool kept)
{
    boardKept = kept;
    show();
}
