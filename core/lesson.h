// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "lesson_settings.h"
#include "segment_pair.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// One case of a lesson: a pair and the name the class knows it by, which may be empty.
struct LessonPair
{
    SegmentPair pair;
    std::string name;
};

// A line of a lesson file that gives no pair, and why, for the teacher who wrote it.
struct LessonProblem
{
    int line = 0; // counted from 1
    std::string reason;
};

struct LessonReading;

// A sequence of pairs for a class, as a plain text file holds it: one pair a line, the eight
// numbers as a paste takes them, optionally followed by the pair's name. A line "Title: ..." names
// the lesson, and lines "Modes: ..." and "Challenge: ..." set the room it opens in
// (LessonSettings); blank lines, lines starting with # and a spreadsheet's header row (a line whose
// first word is x1, before the first pair) are passed over.
//
// Every line read is kept as it came, the ones that give no pair among them, so that the lesson
// is written back byte for byte with only the pairs added since.
class Lesson
{
public:
    // A lesson begun in the program, which notes the format in its first line.
    static Lesson begun();

    const std::string& title() const { return lessonTitle; }
    const LessonSettings& settings() const { return lessonSettings; }
    std::size_t size() const { return pairLines.size(); }
    bool empty() const { return pairLines.empty(); }
    const LessonPair& at(std::size_t index) const { return *lines[pairLines[index]].pair; }

    // The pair after the one at `index`, or at the end where none is given; where it now is.
    std::size_t insertAfter(std::optional<std::size_t> index, const LessonPair& pair);
    // The file's contents.
    std::string text() const;

private:
    friend LessonReading lessonFromText(std::string_view text);

    struct Line
    {
        std::string text;
        std::string end; // as it came: "\n", "\r\n", or none for a last line without one
        std::optional<LessonPair> pair;
    };

    void add(Line line);

    std::string lessonTitle;
    LessonSettings lessonSettings;
    std::vector<Line> lines;
    std::vector<std::size_t> pairLines; // the lines that give pairs, in order
    std::string lineEnd = "\n";         // for the lines added: the file's own
    bool byteOrderMark = false;
};

// The largest lesson file read; a class's lesson is a few lines.
inline constexpr std::size_t lessonSizeLimit = std::size_t{1024} * 1024;

// A lesson read from a file's contents: the pairs its good lines give and the problems of the
// others. Where the text as a whole is no lesson (not UTF-8 text, or too large), `refused` says
// why and the lesson is empty.
struct LessonReading
{
    Lesson lesson;
    std::vector<LessonProblem> problems;
    std::string refused;
};

LessonReading lessonFromText(std::string_view text);

// The line that a pair added to a lesson is written as.
std::string lessonLine(const LessonPair& pair);

// "3 of 8: the T", or "3 of 8" for a pair without a name; index counts from 0.
std::string placeInLesson(std::size_t index, std::size_t count, const std::string& name);
