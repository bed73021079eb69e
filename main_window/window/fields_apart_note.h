// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QObject>
#include <optional>

class Announcer;
class Explanation;
class QWidget;

namespace Ui {
class TForm1;
}

// After Random or four clicks on the board the fields keep the numbers typed last, which the board
// no longer shows: a screen reader, which does not see the board, is told so once for the pair, as
// a field of the main window takes the focus. It watches the focus while it lives, so the window
// owns it apart from its controls and lets it go before them.
class FieldsApartNote : public QObject
{
    Q_OBJECT

public:
    FieldsApartNote(const QWidget& window, const Ui::TForm1& form, const Explanation& explanation,
                    Announcer& announcer);

private:
    void focusedOn(const QWidget* focused);

    const QWidget& window;
    const Ui::TForm1& form;
    const Explanation& explanation;
    Announcer& announcer;
    std::optional<SegmentPair> toldApart; // the pair shown when the note was said last
};
