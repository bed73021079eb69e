// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_walk.h"

namespace {

// Ends are compared in order, so a segment given with its ends swapped makes a different pair.
bool samePair(const SegmentPair& a, const SegmentPair& b)
{
    const auto same = [](Point p, Point q) { return p.x == q.x && p.y == q.y; };
    return same(a.p1, b.p1) && same(a.p2, b.p2) && same(a.p3, b.p3) && same(a.p4, b.p4);
}

} // namespace

void LessonWalk::open(Lesson lesson)
{
    walked = std::move(lesson);
    at = 0;
    opened = true;
}

bool LessonWalk::isAt(const SegmentPair& shown) const
{
    return at && samePair(walked.at(*at).pair, shown);
}

void LessonWalk::note(const LessonPair& pair)
{
    if (isAt(pair.pair)) {
        return;
    }
    // Taking the returned index moves the walk to the new pair, so pairs noted in a row keep their
    // order.
    at = walked.insertAfter(at, pair);
}

bool LessonWalk::hasNext() const
{
    return at && *at + 1 < walked.size();
}

bool LessonWalk::hasPrevious() const
{
    return at && *at > 0;
}

const LessonPair& LessonWalk::next()
{
    // Call only after hasNext() holds: the index moves unchecked.
    return walked.at(++*at);
}

const LessonPair& LessonWalk::previous()
{
    // Call only after hasPrevious() holds: from index 0 the unsigned decrement would wrap.
    return walked.at(--*at);
}

std::optional<std::string> LessonWalk::placeOf(const SegmentPair& shown) const
{
    if (!opened || !isAt(shown)) {
        return std::nullopt;
    }
    return placeInLesson(*at, walked.size(), walked.at(*at).name);
}

std::string LessonWalk::nameOf(const SegmentPair& shown) const
{
    return isAt(shown) ? walked.at(*at).name : std::string();
}

std::string LessonWalk::caseOf(const SegmentPair& shown) const
{
    // A pair in a lesson begun in the program has no place, so its name is used.
    return placeOf(shown).value_or(nameOf(shown));
}
