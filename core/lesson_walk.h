// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson.h"

#include <cstddef>
#include <optional>
#include <string>

// Where a class is in its lesson: the lesson opened, or one begun with the pairs defined since the
// program started, and the pair it is at. A pair defined otherwise than by walking (typed, Random,
// clicked, an example, a paste) joins the lesson after the pair it is at, so that a case the class
// suggests stays where it came up.
class LessonWalk
{
public:
    // At the lesson's first pair; the lesson has one at least.
    void open(Lesson lesson);
    const Lesson& lesson() const { return walked; }
    // Opened, not begun in the program: its pairs' places are shown.
    bool isOpened() const { return opened; }

    // A pair that has just been defined; the same pair as the one the walk is at stays that one.
    void addDefined(const LessonPair& pair);
    // The pairs added to an opened lesson since it was opened or last saved.
    std::size_t unsavedAdditions() const { return unsaved; }
    void saved() { unsaved = 0; }
    bool hasNext() const;
    bool hasPrevious() const;
    // The pair after or before the one the walk is at, which it is at now.
    const LessonPair& next();
    const LessonPair& previous();

    // "3 of 8: the T", while the pair shown is the one an opened lesson's walk is at.
    std::optional<std::string> placeOf(const SegmentPair& shown) const;
    // The name of the pair shown, while it is the one the walk is at; empty otherwise.
    std::string nameOf(const SegmentPair& shown) const;
    // Its place where it has one, else its name: what the class is told the pair is.
    std::string caseOf(const SegmentPair& shown) const;
    // The text after the opened lesson's title, where it has one: "The cases, 3 of 8: the T";
    // the title alone for an empty text, and the text alone for a lesson without a title.
    std::string titled(const std::string& text) const;

private:
    bool isAt(const SegmentPair& shown) const;

    Lesson walked = Lesson::begun();
    std::optional<std::size_t> at; // none before the first pair is defined
    bool opened = false;
    std::size_t unsaved = 0;
};
