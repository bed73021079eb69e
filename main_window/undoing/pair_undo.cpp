// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "pair_undo.h"

#include <QUndoCommand>
#include <utility>

namespace {

// One change of the pair shown, from what was shown before it to what it showed.
class PairChange : public QUndoCommand
{
public:
    PairChange(Explanation& explanation, const Explanation::Shown& before,
               const Explanation::Shown& after, std::optional<End> moved, bool joinsMoves)
        : explanation(explanation), before(before), after(after), moved(moved),
          joinsMoves(joinsMoves)
    {
    }

    // Moves of one end in a run, each going on from where the last left the pair, are one change.
    int id() const override { return moved ? 1 : -1; }
    bool mergeWith(const QUndoCommand* other) override
    {
        const auto* next = static_cast<const PairChange*>(other);
        if (!next->joinsMoves || next->moved != moved || !(next->before == after)) {
            return false;
        }
        after = next->after;
        setObsolete(after == before); // moved back to where it began
        return true;
    }
    // The change has been made when it is recorded; only a redo after an undo makes it again.
    void redo() override
    {
        if (done) {
            explanation.show(after);
        }
        done = true;
    }
    void undo() override { explanation.show(before); }

private:
    Explanation& explanation;
    Explanation::Shown before;
    Explanation::Shown after;
    std::optional<End> moved;
    bool joinsMoves;
    bool done = false;
};

} // namespace

PairUndo::PairUndo(Explanation& explanation, QObject* parent)
    : QObject(parent), explanation(explanation)
{
    connect(&explanation, &Explanation::endMoved, this, [this](End end) { movedEnd = end; });
    connect(&explanation, &Explanation::redefined, this, &PairUndo::recorded);
    connect(&changes, &QUndoStack::canUndoChanged, this, &PairUndo::canUndoOrRedoChanged);
    connect(&changes, &QUndoStack::canRedoChanged, this, &PairUndo::canUndoOrRedoChanged);
}

// The stack empties itself as it goes, which the window, going too, is not to hear of.
PairUndo::~PairUndo()
{
    changes.blockSignals(true);
}

void PairUndo::recorded(const Explanation::Shown& before)
{
    const std::optional<End> moved = std::exchange(movedEnd, std::nullopt);
    const Explanation::Shown after = explanation.shown();
    if (after == before) {
        return; // the same pair defined again at the same stage
    }
    changes.push(new PairChange(explanation, before, after, moved, moveRunOpen));
    moveRunOpen = moved.has_value();
}

void PairUndo::endMoveRun()
{
    moveRunOpen = false;
}

void PairUndo::undo()
{
    changes.undo();
    moveRunOpen = false;
    emit shownAgain(true);
}

void PairUndo::redo()
{
    changes.redo();
    moveRunOpen = false;
    emit shownAgain(false);
}
