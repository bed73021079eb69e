// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_rectangle.h"
#include "segment_pair.h"
#include "test_parts.h"

#include <array>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What a learner who does each step themselves does before Step performs a stage: the stage's own
// work, one task at a time, each checked.
enum class Task {
    SignOfD1, // before Step 2, with the first inequality
    SignOfD2,
    FirstInequality,
    SignOfD3, // before Step 3, with the second inequality
    SignOfD4,
    SecondInequality,
    RedRectangle, // before Step 4: each rectangle drawn, then its ranges compared
    BlueRectangle,
    XRanges,
    YRanges,
    Verdict, // before the conclusion at Step 5
};

TestPart partOf(Task task);

// The tasks of the stage that Step performs next, in order; none where the stage only says what
// it checks (Step 1) or does nothing for the pair.
std::vector<Task> tasksBefore(int stage, const SegmentPair& pair);

// The task as the learner is asked it.
std::string taskText(Task task);
// The answers to choose from, by their keys 1, 2 and 3; none for a rectangle, which is drawn.
std::vector<std::string> taskAnswers(Task task);
// Whether the learner may type the task's value: a cross product's, before its sign.
bool takesValue(Task task);
// The term, 0 to 3, whose sign a task asks for.
std::optional<std::size_t> termOf(Task task);
// Whether the segment, 1 or 2, of a rectangle task.
std::optional<int> segmentOf(Task task);

// An answer checked: whether it is right, and what the learner is told, in the stage's numbers.
// A wrong answer is told how to find the right one without being given it, and may be tried
// again.
struct TaskCheck
{
    bool right = false;
    std::string told;
};

// The answer chosen, an index into taskAnswers.
TaskCheck checkAnswer(Task task, const SegmentPair& pair, std::size_t chosen);
// A typed value of a cross product. Text that is not a whole number, or one beyond the 64-bit
// range, is refused (neither right nor wrong); refused says so.
struct ValueCheck
{
    enum Kind { Right, Wrong, Refused } kind;
    std::string told;
};
ValueCheck checkValue(Task task, const SegmentPair& pair, std::string_view typed);
// A rectangle drawn for a segment's bounding rectangle: exact, or how far off each side lies.
TaskCheck checkRectangle(Task task, const SegmentPair& pair, BoardRectangle drawn);

// How many tasks of each part of the test were done right at the first try, of those done, in
// the session: a task shown rather than done counts as not right.
class TaskCounts
{
public:
    void done(Task task, bool rightAtFirstTry);
    // "First inequality: 3 of 3 right; rectangles: 1 of 4 right"; the parts not yet done left
    // out, empty before the first task.
    std::string text() const;

private:
    struct Count
    {
        int right = 0;
        int done = 0;
    };
    std::array<Count, testParts.size()> counts{};
};
