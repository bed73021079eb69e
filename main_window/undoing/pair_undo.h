// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explanation.h"

#include <QObject>
#include <QUndoStack>

// Undo and redo of the pairs defined (Construct, Random, four clicks, an example, a paste, a
// lesson's next or previous pair, a move of an end, Clear): each takes the window back to the pair
// as it was shown, its explanation at the stage it stood at. A whole drag of an end is one step,
// and so is a run of arrow presses on one end. Step back is the explanation's own and stays apart.
class PairUndo : public QObject
{
    Q_OBJECT

public:
    PairUndo(Explanation& explanation, QObject* parent);
    ~PairUndo() override;

    bool canUndo() const { return changes.canUndo(); }
    bool canRedo() const { return changes.canRedo(); }
    // Each shows what was shown before or after a change; the explanation's show() records
    // nothing of its own.
    void undo();
    void redo();
    // A drag of an end begun or let go, or an end chosen for the keys: the next move of an end is
    // a step of its own.
    void endMoveRun();

signals:
    // What undo or redo showed again.
    void shownAgain(bool undone);
    void canUndoOrRedoChanged();

private:
    void recorded(const Explanation::Shown& before);

    Explanation& explanation;
    QUndoStack changes;
    std::optional<End> movedEnd; // the end that the change being recorded moved
    bool moveRunOpen = false;    // the last change a move, which the next move of its end joins
};
