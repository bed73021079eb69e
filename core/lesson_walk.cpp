// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_walk.h"

#include "translation.h"

// Keeps a position in a lesson, which opening sets to the first pair and defining or stepping
// moves. Queries about a shown pair answer only while it equals the pair at that position, so a
// pair shown from elsewhere gets no place or name. Callers check hasNext or hasPrevious before
// stepping, since the steps themselves check nothing.
void LessonWalk::open(Lesson lesson)
{
    walked = std::move(lesson);
    at = 0;
    opened = true;
    unsaved = 0;
}

bool LessonWalk::isAt(const SegmentPair& shown) const
{
    return at && walked.at(*at).pair == shown;
}

void LessonWalk::addDefined(const LessonPair& pair)
{
    if (isAt(pair.pair)) {
        return;
    }
    // At index 2 of five pairs, the new pair becomes index 3 and the walk moves there. Before any
    // pair is defined, it goes at the end.
    at = walked.insertAfter(at, pair);
    if (opened) {
        ++unsaved;
    }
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
    return walked.at(++*at);
}

const LessonPair& LessonWalk::previous()
{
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
    return placeOf(shown).value_or(nameOf(shown));
}

std::string LessonWalk::titled(const std::string& text) const
{
    const std::string& title = walked.title();
    if (!opened || title.empty()) {
        return text;
    }
    //: The lesson's title, then a pair's place in it or its name, as "The cases, 3 of 8: the T".
    return text.empty() ? title : filledIn(translate("LessonWalk", "%1, %2"), {title, text});
}
