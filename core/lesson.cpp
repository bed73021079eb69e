// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson.h"

#include "integer_text.h"
#include "line_words.h"
#include "pair_text.h"
#include "translation.h"

#include <cctype>
#include <cstdint>

namespace {

constexpr std::string_view byteOrderMarkBytes = "\xEF\xBB\xBF";
constexpr std::string_view titleTag = "title:";
constexpr int numbersInAPair = 8;

bool isHeaderRow(std::string_view line)
{
    return startsWithWord(line, "x1") && (line.size() == 2 || isPairSeparator(line[2]));
}

struct WordPlace
{
    std::size_t start;
    std::size_t end;
};

// The first word of the line at or after `at`.
WordPlace wordFrom(std::string_view line, std::size_t at)
{
    while (at < line.size() && isPairSeparator(line[at])) {
        ++at;
    }
    std::size_t end = at;
    while (end < line.size() && !isPairSeparator(line[end])) {
        ++end;
    }
    return {at, end};
}

// Where the line's pair ends: after its eighth word, and after any whole numbers that follow,
// since a ninth number is one too many rather than the pair's name.
std::size_t endOfNumbers(std::string_view line)
{
    std::size_t end = 0;
    for (int word = 0; word < numbersInAPair; ++word) {
        end = wordFrom(line, end).end;
    }
    for (WordPlace next = wordFrom(line, end);
         next.end > next.start && isWholeNumber(line.substr(next.start, next.end - next.start));
         next = wordFrom(line, end)) {
        end = next.end;
    }
    return end;
}

// What follows the pair's numbers, without the separators between.
std::string nameAfter(std::string_view rest)
{
    const std::size_t start = wordFrom(rest, 0).start;
    const std::size_t end = rest.find_last_not_of(" \t\r\n,;");
    return end == std::string_view::npos || end < start
               ? std::string()
               : std::string(rest.substr(start, end - start + 1));
}

// Well-formed UTF-8 without NUL bytes, what a text editor writes: no byte out of place, no code
// point written longer than it need be, no surrogate and nothing beyond U+10FFFF.
bool isText(std::string_view text)
{
    std::size_t at = 0;
    while (at < text.size()) {
        const auto lead = static_cast<unsigned char>(text[at]);
        if (lead == 0) {
            return false;
        }
        const int length = lead < 0x80    ? 1
                           : lead >= 0xf0 ? 4
                           : lead >= 0xe0 ? 3
                           : lead >= 0xc0 ? 2
                                          : 0;
        if (length == 0 || at + length > text.size()) {
            return false;
        }
        std::uint32_t point = length == 1 ? lead : lead & (0x7fu >> length);
        for (int i = 1; i < length; ++i) {
            const auto next = static_cast<unsigned char>(text[at + i]);
            if ((next & 0xc0) != 0x80) {
                return false;
            }
            point = (point << 6) | (next & 0x3fu);
        }
        constexpr std::uint32_t shortest[] = {0, 0, 0x80, 0x800, 0x10000};
        if (point < shortest[length] || (point >= 0xd800 && point < 0xe000) || point > 0x10ffff) {
            return false;
        }
        at += static_cast<std::size_t>(length);
    }
    return true;
}

} // namespace

Lesson Lesson::begun()
{
    Lesson lesson;
    //: The first line of a lesson file saved from pairs of the session's own; it must begin with #.
    lesson.add({translate("Lesson", "# A Vantrel lesson: a pair a line, x1 y1 x2 y2 x3 y3 x4 y4 "
                                    "and its name."),
                "\n",
                {}});
    return lesson;
}

void Lesson::add(Line line)
{
    if (line.pair) {
        pairLines.push_back(lines.size());
    }
    lines.push_back(std::move(line));
}

std::size_t Lesson::insertAfter(std::optional<std::size_t> index, const LessonPair& pair)
{
    const std::size_t lineAt = index ? pairLines[*index] + 1 : lines.size();
    const std::size_t pairAt = index ? *index + 1 : pairLines.size();
    if (lineAt > 0 && lines[lineAt - 1].end.empty()) {
        lines[lineAt - 1].end = lineEnd; // a file that ended in the middle of its last line goes on
    }
    lines.insert(lines.begin() + static_cast<std::ptrdiff_t>(lineAt),
                 {lessonLine(pair), lineEnd, pair});
    pairLines.insert(pairLines.begin() + static_cast<std::ptrdiff_t>(pairAt), lineAt);
    for (std::size_t later = pairAt + 1; later < pairLines.size(); ++later) {
        ++pairLines[later];
    }
    return pairAt;
}

std::string Lesson::text() const
{
    std::string text = byteOrderMark ? std::string(byteOrderMarkBytes) : std::string();
    for (const Line& line : lines) {
        text += line.text + line.end;
    }
    return text;
}

LessonReading lessonFromText(std::string_view text)
{
    LessonReading reading;
    if (text.size() > lessonSizeLimit) {
        //: Why a file is not opened as a lesson; %1 is the largest size, in KiB.
        reading.refused =
            filledIn(translate("Lesson", "It is larger than a lesson can be (%1 KiB)."),
                     {std::to_string(lessonSizeLimit / 1024)});
        return reading;
    }
    if (!isText(text)) {
        //: Why a file is not opened as a lesson.
        reading.refused = translate("Lesson", "It is not a text file in UTF-8.");
        return reading;
    }
    Lesson& lesson = reading.lesson;
    if (text.substr(0, byteOrderMarkBytes.size()) == byteOrderMarkBytes) {
        lesson.byteOrderMark = true;
        text.remove_prefix(byteOrderMarkBytes.size());
    }
    const std::size_t firstBreak = text.find('\n');
    if (firstBreak != std::string_view::npos && firstBreak > 0 && text[firstBreak - 1] == '\r') {
        lesson.lineEnd = "\r\n";
    }

    int number = 0;
    std::size_t start = 0;
    while (start < text.size()) {
        std::size_t end = text.find('\n', start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        std::string_view line = text.substr(start, end - start);
        std::string ending = end < text.size() ? "\n" : "";
        if (!ending.empty() && !line.empty() && line.back() == '\r') {
            line.remove_suffix(1);
            ending = "\r\n";
        }
        start = end + 1;
        ++number;
        const std::string kept(line);
        line = trimmed(line);
        if (line.empty() || line.front() == '#' || (lesson.empty() && isHeaderRow(line))) {
            lesson.add({kept, ending, {}});
            continue;
        }
        if (const SettingLine setting = readSetting(line, lesson.lessonSettings);
            setting.isSetting) {
            // Kept as it came, so that Save the lesson writes it back.
            if (!setting.problem.empty()) {
                reading.problems.push_back({number, setting.problem});
            }
            lesson.add({kept, ending, {}});
            continue;
        }
        if (startsWithWord(line, titleTag)) {
            lesson.lessonTitle = std::string(trimmed(line.substr(titleTag.size())));
            lesson.add({kept, ending, {}});
            continue;
        }
        const std::size_t numbersEnd = endOfNumbers(line);
        const PairReading pair = pairFromText(line.substr(0, numbersEnd));
        if (!pair.pair) {
            reading.problems.push_back({number, pair.problem});
            lesson.add({kept, ending, {}});
            continue;
        }
        lesson.add({kept, ending, LessonPair{*pair.pair, nameAfter(line.substr(numbersEnd))}});
    }
    return reading;
}

std::string lessonLine(const LessonPair& pair)
{
    std::string line;
    for (const Point p : {pair.pair.p1, pair.pair.p2, pair.pair.p3, pair.pair.p4}) {
        line += std::to_string(p.x) + ' ' + std::to_string(p.y) + ' ';
    }
    if (pair.name.empty()) {
        line.pop_back();
    }
    return line + pair.name;
}

std::string placeInLesson(std::size_t index, std::size_t count, const std::string& name)
{
    const std::string number = std::to_string(index + 1);
    const std::string total = std::to_string(count);
    //: A pair's place in a lesson, as "3 of 8".
    return name.empty() ? filledIn(translate("Lesson", "%1 of %2"), {number, total})
                        //: As above, with the pair's name: "3 of 8: the T".
                        : filledIn(translate("Lesson", "%1 of %2: %3"), {number, total, name});
}
