// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "enable_rules.h"
#include "segment_pair.h"

class QWidget;

namespace Ui {
class TForm1;
}

// The main window's form made ready once its controls exist: the segments' captions, the fields'
// ranges, the window's chrome with captions sized to their texts, and what a screen reader
// reads of it.
void setUpForm(Ui::TForm1& form, QWidget& window);

void putIntoFields(Ui::TForm1& form, const SegmentPair& pair);
// The pair the coordinate fields hold.
SegmentPair pairInFields(const Ui::TForm1& form);

// The form's control that the enable rules name.
QWidget* switchedControl(const Ui::TForm1& form, Control control);
