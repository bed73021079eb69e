// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fields_apart_note.h"

#include "announcer.h"
#include "explanation.h"
#include "form_set_up.h"
#include "spin_edit.h"

#include <QApplication>

// Takes every focus change of the application to focusedOn(), which compares the fields with the
// pair shown and has the announcer speak where they differ.
FieldsApartNote::FieldsApartNote(const QWidget& window, const Ui::TForm1& form,
                                 const Explanation& explanation, Announcer& announcer)
    : window(window), form(form), explanation(explanation), announcer(announcer)
{
    connect(qApp, &QApplication::focusChanged, this,
            [this](QWidget*, QWidget* now) { focusedOn(now); });
}

void FieldsApartNote::focusedOn(const QWidget* focused)
{
    const auto* field = qobject_cast<const SpinEdit*>(focused);
    // The focus widget is null when the focus leaves the application, so it is tested before its
    // parent is asked for.
    if (field == nullptr && focused != nullptr) {
        field = qobject_cast<const SpinEdit*>(focused->parentWidget()); // its inner line edit
    }
    const std::optional<SegmentPair> shown = explanation.shownPair();
    // The signal covers all windows, hence the window test. Moving between fields does not repeat
    // the note for the same pair.
    if (field == nullptr || field->window() != &window || !shown || *shown == pairInFields(form) ||
        toldApart == shown) {
        return;
    }
    toldApart = shown;
    announcer.sayFieldsNotShown();
}
