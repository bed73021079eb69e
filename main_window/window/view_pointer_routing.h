// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QObject>

class EndMover;
class PresentationMode;
class StageDoer;

// Where the presentation view's pointer and keys go: the pointer draws a rectangle that a stage
// done by hand has the learner draw, or else moves the ends, as the board's own pointer does; the
// keys move the ends.
class ViewPointerRouting : public QObject
{
    Q_OBJECT

public:
    ViewPointerRouting(PresentationMode& view, StageDoer& doer, EndMover& mover);
};
