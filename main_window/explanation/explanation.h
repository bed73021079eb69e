// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "enable_rules.h"
#include "explanation_history.h"
#include "step_explanation.h"
#include "viewer_state.h"

#include <QObject>
#include <optional>
#include <string>

class Board;
class WindowTexts;

// The pair shown and the explanation of the crossing test on it: the window's state (the pair,
// point entry and the stage), what has been told, and the states passed through since the pair
// was defined, for Step back and Restart. The only writer of all these, and of what they put on
// the board and into the coordinate labels, the status line and the verdict; whoever shows
// anything more of them follows its signals.
class Explanation : public QObject
{
    Q_OBJECT

public:
    // How a pair comes to the board. Construct and Random leave the stage of the explanation as it
    // is, applied to the new pair; a pair added otherwise (an example, a lesson's pair, a paste,
    // the command line) begins it at Step1, as Construct draws it.
    enum class Defined { Typed, AtRandom, Added };

    // What the window shows of a pair: the pair, or none while the board is cleared or takes
    // points, and how far its explanation has got since it was defined.
    struct Shown
    {
        std::optional<SegmentPair> pair;
        int firstStage = 1; // the stage its explanation began at
        int steps = 0;      // the presses of Step since

        bool operator==(const Shown& other) const
        {
            return pair == other.pair && firstStage == other.firstStage && steps == other.steps;
        }
    };

    Explanation(Board& board, WindowTexts& texts, QObject* parent);

    const ViewerState& state() const { return viewerState; }
    // The pair that the board shows: none while it is cleared or takes points.
    std::optional<SegmentPair> shownPair() const
    {
        return takesPoints(viewerState) ? std::nullopt : std::optional(viewerState.pair);
    }
    const Explained& told() const { return explained; }
    // What has been told as it is shown: while the learner predicts or does each step, what the
    // part asked will answer waits for the learner's answer.
    Explained toldAsShown(bool learnerAnswersFirst) const
    {
        Explained shown = explained;
        shown.resultsWait = learnerAnswersFirst;
        return shown;
    }
    const std::string& status() const;
    bool canStepBack() const { return history.canGoBack(); }
    bool canRestart() const { return history.canRestart(); }
    Shown shown() const;

    // The window created: a white board with the entry frame, ready for four clicks.
    void open();
    // A pair defined is to be added to the lesson first, as the views show its place there.
    void define(const SegmentPair& pair, Defined how);
    // Clear: the board wiped and opened for point entry, the explanation back at Step1.
    void clear();
    // Point entry: the pointer over the board at the pixel, and a click fixing the next end.
    void pointerAt(Point pointer);
    void fixPoint();
    // Step: the next stage performed.
    void step();
    // The end moved to the pixel, the moved pair defined as Construct defines one, and the
    // explanation taken again from Step1 as far as what it had told still holds for the moved
    // pair: a result that the move changed goes, with every stage after it, so that nothing shown
    // contradicts the pair on the board.
    void moveEnd(End end, Point to);
    // The explanation as it stood one press of Step ago, and as it stood when the pair was defined.
    void stepBack();
    void restart();
    // The pair as it was shown once, for undo: defined again, or the board cleared, and its
    // explanation taken to the stage it stood at.
    void show(const Shown& shown);

signals:
    // A row of the enable table met.
    void ruleMet(const EnableRule& rule);
    // The pair shown, its point entry, the stage, what has been told or the history changed.
    void changed();
    // The pair shown as it was defined, cleared or gone back to: what a move of an end is said
    // against.
    void shownAnew();
    // A pair defined, cleared or moved, or completed by point entry; `before` is what was shown.
    void redefined(const Explanation::Shown& before);
    // The fourth click of point entry has defined the pair, which is shown next.
    void entryCompleted(const SegmentPair& pair);
    // The stage and those after it taken back, or not yet performed for a new pair.
    void takenBackTo(int stage);
    // Step has put a new message on the status line.
    void messageShown();
    // Where the move took back a result that had been told, the stage that comes next now.
    void endMoved(End end, std::optional<int> explanationBackTo);
    // Back at the stage, whose message the status line shows again, if any.
    void steppedBack(int stage, const std::string& message);
    void restarted();

private:
    void openForEntry(const EnableRule& rule);
    void drawDefined(const SegmentPair& pair, Defined how);
    void beginAfresh();
    StepOutcome performStage();
    void takeAgainThrough(int stages);
    void returnTo(const ExplanationState& state);
    ExplanationState stateNow() const;

    Board& board;
    WindowTexts& texts;
    ViewerState viewerState;
    Explained explained;
    ExplanationHistory history;
};
