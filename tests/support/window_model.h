// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "point_entry.h"
#include "segment_pair.h"

#include <array>
#include <optional>
#include <string>

// What the main and help windows should show after each thing a user does, worked out without
// the window code: how Qt delivers input to the windows (grabs, double clicks, focus changes,
// disabled controls) and what each command changes there. Crossings are decided by the textbook
// reference; the step and entry outcomes come from the core's rules, which their own tests
// check against spelled-out tables and the reference. The random-session test compares the real
// windows with it after every action.
class WindowModel
{
public:
    enum class Command { Clear, Random, Step, Construct, Help };

    // A mouse click on one of the main window's buttons; a disabled one ignores it.
    void click(Command command);
    // A click into field 0..7 (SpinEdit1..SpinEdit8), then typing after emptying it.
    void typeInto(int field, const std::string& keys);
    // OK in the help window (a mouse click there), or its close box (a key or the window
    // manager, leaving the pointer where it was); nothing happens while it is hidden.
    void closeHelp(bool withOk);
    // Random's next pair.
    void setNextRandomPair(const SegmentPair& pair) { nextRandomPair = pair; }

    // The mouse on the board, in board pixels; positions off the board are allowed.
    void hover(Point p);
    void leftClick(Point p);
    void leftDrag(Point from, Point to);
    void doubleClick(Point p);
    // Right or middle: press, move away, back, release. A right click then opens the window's
    // menu, which takes the keyboard focus from a field, and is closed again.
    void otherButtonClick(Point p, Point away, bool right);

    SegmentPair pair{};
    EntryState entry{0, 1, false, false};
    int StepState = 1;

    bool boardEnabled = true;
    bool randomEnabled = true;
    bool constructEnabled = true;
    bool clearEnabled = false;
    bool stepEnabled = false;
    bool helpShown = false;

    std::string coordinatesFirst;  // Label4
    std::string coordinatesSecond; // Label5
    std::string status;            // Label16
    std::optional<bool> crossing;  // Label1 tells the verdict; none: it is empty
    std::array<std::string, 8> fieldTexts{"100", "200", "50", "150", "100", "200", "220", "80"};

private:
    void leaveField();
    int fieldValue(int field) const;
    static int fieldMaximum(int field);
    void pointerTo(Point p);
    void press(Point p, bool left);
    void release(Point p, bool left);
    void boardMove(Point p);
    void boardClick();

    void construct();
    void random();
    void clearBoard();
    void step();
    void showFirst();
    void showSecond();

    std::optional<Point> pointer;  // none: somewhere off the board
    bool leftPressOnBoard = false; // Qt then sends every move to the board, on it or not
    int typedField = -1;           // the field that has the focus after typing, if any
    SegmentPair nextRandomPair{};
};
