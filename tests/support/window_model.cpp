// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_model.h"

#include "board_size.h"
#include "fixtures.h"
#include "integer_text.h"
#include "reference_crossing.h"
#include "step_explanation.h"

#include <algorithm>

namespace {

// The far edges are exclusive: the last column on the board is boardWidth - 1, and a point at x ==
// boardWidth is off it.
bool onBoard(Point p)
{
    return p.x >= 0 && p.y >= 0 && p.x < boardWidth && p.y < boardHeight;
}

// A sign, if any, and nothing but digits after it: what the fields' validator lets through.
bool signAndDigits(const std::string& text)
{
    // Empty text and a lone sign pass, because all_of over no characters is true; typeInto() needs
    // that to get from an empty field through "-" to "-7".
    const std::size_t first = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(),
                       [](char c) { return c >= '0' && c <= '9'; });
}

} // namespace

void WindowModel::click(Command command)
{
    // Even a disabled button draws the pointer off the board, so going back to the same board
    // point afterwards counts as a new arrival in pointerTo().
    pointer.reset();
    const bool enabled = (command == Command::Clear && clearEnabled) ||
                         (command == Command::Random && randomEnabled) ||
                         (command == Command::Step && stepEnabled) ||
                         (command == Command::Construct && constructEnabled) ||
                         command == Command::Help;
    if (!enabled) {
        return;
    }
    // Comes after the enabled test, since a click on a disabled button leaves the field its focus,
    // and before the command, since construct() reads the texts that leaving may have bounded.
    leaveField();
    switch (command) {
    case Command::Clear:
        clearBoard();
        break;
    case Command::Random:
        random();
        break;
    case Command::Step:
        step();
        break;
    case Command::Construct:
        construct();
        break;
    case Command::Help:
        helpShown = true;
        break;
    }
}

void WindowModel::typeInto(int field, const std::string& keys)
{
    pointer.reset();
    if (typedField != field) {
        leaveField();
    }
    typedField = field;
    // Only keys that leave a sign followed by digits are taken.
    std::string typed;
    // Each key is judged against the text kept so far, and a refused key is dropped without ending
    // the typing: "1a2 -3.4" leaves "1234", the minus being refused because "12-" is not a sign
    // and digits.
    for (const char key : keys) {
        if (signAndDigits(typed + key)) {
            typed += key;
        }
    }
    fieldTexts[field] = typed;
}

void WindowModel::closeHelp(bool withOk)
{
    if (!helpShown) {
        return;
    }
    leaveField(); // the help window takes the activation, and the main window's focus with it
    if (withOk) {
        pointer.reset();
    }
    helpShown = false;
}

void WindowModel::leaveField()
{
    if (typedField < 0) {
        return;
    }
    // Text that gives no number stays as typed, and a number within the bounds is not rewritten,
    // so a typed plus sign stays too.
    if (const auto value = integerFromText(fieldTexts[typedField])) {
        const int bounded = std::clamp(*value, fieldMinimum, fieldMaximum(typedField));
        if (bounded != *value) {
            fieldTexts[typedField] = std::to_string(bounded);
        }
    }
    typedField = -1;
}

int WindowModel::fieldValue(int field) const
{
    // Does not bound the number itself but relies on leaveField() having done so. Text without a
    // number counts as the minimum.
    return integerFromText(fieldTexts[field]).value_or(fieldMinimum);
}

int WindowModel::fieldMaximum(int field)
{
    // Fields 0 to 3 hold the x of p1 to p4 and fields 4 to 7 their y, so construct() pairs field i
    // with field i + 4.
    return field < 4 ? xFieldMaximum : yFieldMaximum;
}

// Qt reports a move whenever the pointer arrives somewhere new, before any press or release.
void WindowModel::pointerTo(Point p)
{
    if (pointer == p) {
        return;
    }
    // Recorded for points off the board too, so that coming back is seen as a move.
    pointer = p;
    if (boardEnabled && (leftPressOnBoard || onBoard(p))) {
        boardMove(p);
    }
}

void WindowModel::press(Point p, bool left)
{
    pointerTo(p);
    if (!boardEnabled || !onBoard(p)) {
        return;
    }
    // A press of another button on the board stores false, so it neither holds the later moves nor
    // lets a release count as a click.
    leftPressOnBoard = left;
}

void WindowModel::release(Point p, bool left)
{
    // The move has to come first, while leftPressOnBoard is still set, so that a drag let go off
    // the board still delivers its last point. Such a release is no click.
    pointerTo(p);
    const bool clicks = boardEnabled && left && leftPressOnBoard && onBoard(p);
    leftPressOnBoard = false;
    if (clicks) {
        boardClick();
    }
}

void WindowModel::hover(Point p)
{
    pointerTo(p);
}

void WindowModel::leftClick(Point p)
{
    pointerTo(p);
    press(p, true);
    release(p, true);
}

void WindowModel::leftDrag(Point from, Point to)
{
    pointerTo(from);
    press(from, true);
    pointerTo(to);
    release(to, true);
}

void WindowModel::doubleClick(Point p)
{
    leftClick(p);
    // The second press arrives as a double click, which the board leaves unanswered.
    pointerTo(p);
}

void WindowModel::otherButtonClick(Point p, Point away, bool right)
{
    press(p, false);
    pointerTo(away);
    pointerTo(p);
    release(p, false);
    if (right) {
        leaveField();
    }
}

void WindowModel::boardMove(Point p)
{
    const std::optional<EntryMove> move = entryMove(entry, p);
    if (!move) {
        return;
    }
    // The end follows the pointer before the click that fixes it, which is why boardClick() takes
    // no point.
    pointAt(pair, move->end) = p;
    if (move->shownSegment == 1) {
        showFirst();
    } else if (move->shownSegment == 2) {
        showSecond();
    }
}

void WindowModel::boardClick()
{
    status.clear();
    const std::optional<EntryClick> click = entryClick(entry);
    if (!click) {
        return;
    }
    // Both commands go off once a click is accepted and come back below when that click completes
    // the pair.
    randomEnabled = false;
    constructEnabled = false;
    entry.EntryPhase = click->nextPhase;
    entry.EntrySegment = click->nextSegment;
    if (click->completes) {
        entry.EntryComplete = true;
        stepEnabled = randomEnabled = constructEnabled = clearEnabled = true;
        crossing = referenceSegmentsShareAPoint(pair);
    }
}

void WindowModel::construct()
{
    boardEnabled = false;
    randomEnabled = clearEnabled = stepEnabled = true;
    entry.BoardLocked = true;
    status.clear();
    // StepState and crossing are left as they were: the new pair is taken up at the stage the
    // previous one had reached, and crossing is worked out by the next step().
    pair = {{fieldValue(0), fieldValue(4)},
            {fieldValue(1), fieldValue(5)},
            {fieldValue(2), fieldValue(6)},
            {fieldValue(3), fieldValue(7)}};
    showFirst();
    showSecond();
}

void WindowModel::random()
{
    boardEnabled = false;
    clearEnabled = stepEnabled = true;
    status.clear();
    pair = nextRandomPair;
    showSecond();
    showFirst();
    entry.BoardLocked = true;
}

void WindowModel::clearBoard()
{
    boardEnabled = true;
    clearEnabled = false;
    // Of the commands that change the pair or the board, this one alone puts the stage back to 1;
    // construct() and random() keep it.
    StepState = 1;
    status.clear();
    stepEnabled = false;
    entry.BoardLocked = false;
    crossing.reset();
    coordinatesFirst.clear();
    coordinatesSecond.clear();
    entry.EntryComplete = false;
}

void WindowModel::step()
{
    const StepOutcome outcome = explainStage(StepState, pair);
    // An outcome without a status text keeps the line that is already shown.
    if (outcome.status) {
        status = *outcome.status;
    }
    StepState = outcome.nextStage;
    if (outcome.concludes()) {
        stepEnabled = false;
    }
    showSecond();
    showFirst();
    crossing = referenceSegmentsShareAPoint(pair);
}

void WindowModel::showFirst()
{
    coordinatesFirst = formatPairText(pair.p1, pair.p2);
}

void WindowModel::showSecond()
{
    coordinatesSecond = formatPairText(pair.p3, pair.p4);
}
