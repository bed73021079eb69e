// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The lesson reader takes any file a teacher picks: whatever it is given, it refuses it with a
// reason or gives pairs that the coordinate fields could hold and a reason for each line it could
// not read; it writes back exactly what it read, and a pair added is read again as it was added.
#include "field_bounds.h"
#include "lesson.h"
#include "segment_pair.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

bool inFieldRange(Point p)
{
    return p.x >= typedMinimum && p.x <= typedXMaximum && p.y >= typedMinimum &&
           p.y <= typedYMaximum;
}

bool samePair(const LessonPair& a, const LessonPair& b)
{
    return a.pair == b.pair && a.name == b.name;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    LessonReading reading = lessonFromText(text);
    if (!reading.refused.empty()) {
        if (!reading.lesson.empty() || !reading.problems.empty()) {
            __builtin_trap();
        }
        return 0;
    }
    Lesson& lesson = reading.lesson;
    if (lesson.text() != text) {
        __builtin_trap();
    }
    int lastLine = 0;
    for (const LessonProblem& problem : reading.problems) {
        if (problem.reason.empty() || problem.line <= lastLine) {
            __builtin_trap();
        }
        lastLine = problem.line;
    }
    for (std::size_t i = 0; i < lesson.size(); ++i) {
        const SegmentPair& pair = lesson.at(i).pair;
        for (const Point p : {pair.p1, pair.p2, pair.p3, pair.p4}) {
            if (!inFieldRange(p)) {
                __builtin_trap();
            }
        }
    }
    if (lesson.empty()) {
        return 0;
    }
    const LessonPair first = lesson.at(0);
    const std::size_t added = lesson.insertAfter(lesson.size() - 1, first);
    const LessonReading again = lessonFromText(lesson.text());
    if (again.lesson.size() != lesson.size() || !samePair(again.lesson.at(added), first) ||
        again.problems.size() != reading.problems.size()) {
        __builtin_trap();
    }
    return 0;
}
