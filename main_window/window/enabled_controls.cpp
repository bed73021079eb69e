// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enabled_controls.h"

#include "explanation.h"
#include "focus_parking.h"
#include "form_set_up.h"
#include "lesson_walk.h"
#include "pair_undo.h"
#include "results_keeper.h"
#include "window_commands.h"

#include <QAction>
#include <QWidget>

// Joins the enable table's states with the live state of the explanation, lesson, undo and
// results, and pushes the outcome to the form's controls and the commands. apply() stores the
// states that a rule leaves, and reapply() shows them, so it can run again whenever anything else
// has changed.
EnabledControls::EnabledControls(const Ui::TForm1& form, FocusParking& focusParking,
                                 WindowCommands& commands, const Explanation& explanation,
                                 const LessonWalk& walk, const PairUndo& undo,
                                 const ResultsKeeper& results)
    : form(form), focusParking(focusParking), commands(commands), explanation(explanation),
      walk(walk), undo(undo), results(results), moveEndsCommand(*commands.action(Command::MoveEnds))
{
}

void EnabledControls::apply(const EnableRule& rule)
{
    // Kept, so that a later reapply() without a rule starts from these states.
    controls = controls.after(rule);
    reapply();
}

void EnabledControls::reapply()
{
    // The exception is not written into the stored states, so the table's word on the board counts
    // again once the action is unchecked.
    const bool boardKept = moveEndsCommand.isChecked();
    for (const Control control : switchedControls) {
        if (controls.isEnabled(control) || (control == Control::Board && boardKept)) {
            switchedControl(form, control)->setEnabled(true);
        } else {
            focusParking.disable(switchedControl(form, control));
        }
    }
    // The commands get the table's own states, without the exception made for the board.
    commands.offer({controls, explanation.canStepBack(), explanation.canRestart(), walk.hasNext(),
                    walk.hasPrevious(), !walk.lesson().empty(),
                    commands.chosenChallenge().has_value(), undo.canUndo(), undo.canRedo(),
                    !results.empty()});
}
