// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results.h"

#include "csv_text.h"
#include "figure_in_words.h"
#include "integer_text.h"
#include "lesson.h"
#include "translation.h"

#include <algorithm>
#include <cstdint>
#include <map>
#include <optional>

namespace {

// The columns of a results file, its header row; the same in every language.
const std::vector<std::string> columns{"time",         "learner", "pair",       "case",
                                       "part",         "kind",    "question",   "answer",
                                       "right_answer", "right",   "answer_key", "right_answer_key"};

// The keys that a results file holds for the parts. resultsFile picks one by the TestPart's
// numeric value, and partFromKey pairs each with the testParts entry at the same index, so this
// order, the enum's and that of testParts must agree. A key changed here makes partFromKey refuse
// files written with the old one.
constexpr std::array<const char*, 5> partKeys{"first-inequality", "second-inequality", "rectangles",
                                              "verdict", "challenge"};

// In the order of answersTo: choiceGiven takes the text and the key at the same index, so answer 1
// to a question of sides is "On the same side" there and "same-side" here.
std::vector<const char*> keysOf(Question question)
{
    switch (question) {
    case Question::FirstSides:
    case Question::SecondSides:
        return {"different-sides", "same-side", "on-the-line"};
    case Question::Rectangles:
        return {"overlap", "apart"};
    default:
        return {"cross", "no-cross"};
    }
}

// Ordered as taskAnswers orders its texts, since taskGiven hands both lists to choiceGiven with
// one index for the two.
std::vector<const char*> keysOf(Task task)
{
    // Asked before the switch, because a value task without a case there would fall to the default
    // and get the keys of a crossing.
    if (takesValue(task)) {
        return {"positive", "negative", "zero"};
    }
    switch (task) {
    case Task::FirstInequality:
    case Task::SecondInequality:
        return {"holds", "fails"};
    case Task::XRanges:
    case Task::YRanges:
        return {"overlap", "apart"};
    default:
        return {"cross", "no-cross"};
    }
}

TestPart partOfQuestion(Question question)
{
    switch (question) {
    case Question::FirstSides:
        return TestPart::FirstInequality;
    case Question::SecondSides:
        return TestPart::SecondInequality;
    case Question::Rectangles:
        return TestPart::Rectangles;
    default:
        return TestPart::Verdict;
    }
}

std::string rectangleInWords(const BoardRectangle& rectangle)
{
    //: A rectangle's ranges, as "x 100 to 200, y 80 to 220".
    return filledIn(translate("Results", "x %1, y %2"),
                    {rangeInWords(rectangle.left, rectangle.right),
                     rangeInWords(rectangle.top, rectangle.bottom)});
}

// The pair's form in the file's third column, which pairFromNumbers must be able to read back:
// eight whole numbers with single spaces between them. The case is not part of it and has its own
// column.
std::string pairNumbers(const SegmentPair& pair)
{
    return lessonLine({pair, {}});
}

// The eight numbers as pairNumbers writes them, any point of the board among them.
std::optional<SegmentPair> pairFromNumbers(std::string_view text)
{
    std::array<std::int32_t, 8> numbers{};
    std::size_t count = 0;
    while (!text.empty()) {
        // After the last number find gives npos, which min turns into the text's length, so that
        // number runs to the end.
        const std::size_t end = std::min(text.find(' '), text.size());
        const std::optional<std::int32_t> number = integerFromText(text.substr(0, end));
        // The count is checked before the store below, so a ninth number is refused instead of
        // being written past the array.
        if (!number || count == numbers.size()) {
            return std::nullopt;
        }
        numbers[count++] = *number;
        // Steps over the number and the space after it. The last number has no space, and min
        // keeps the step within the text, beyond which remove_prefix is undefined. A single space
        // after the eighth number is therefore accepted.
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    // Fewer than eight numbers, an empty field among them.
    if (count != numbers.size()) {
        return std::nullopt;
    }
    return SegmentPair{{numbers[0], numbers[1]},
                       {numbers[2], numbers[3]},
                       {numbers[4], numbers[5]},
                       {numbers[6], numbers[7]}};
}

// A failed reading carries no answers: the rows read before the fault are dropped with it.
ResultsReading badAt(int line, std::string problem)
{
    return {{}, line, std::move(problem)};
}

std::optional<TestPart> partFromKey(const std::string& key)
{
    for (std::size_t index = 0; index < partKeys.size(); ++index) {
        if (key == partKeys[index]) {
            return testParts[index];
        }
    }
    return std::nullopt;
}

// What was asked, for an answer chosen among several.
struct Asked
{
    // The kind is a bare pointer that Asked does not own; the callers pass string literals, which
    // outlive it.
    SegmentPair pair;
    TestPart part;
    const char* kind;
    std::string question;
};

// Both indexes count from 0 into answers and keys alike; at() throws std::out_of_range for one
// past either list. The time and the pair's case are not set here.
GivenAnswer choiceGiven(const Asked& asked, const std::vector<std::string>& answers,
                        const std::vector<const char*>& keys, std::size_t chosen, std::size_t right)
{
    GivenAnswer given;
    given.pair = asked.pair;
    given.part = asked.part;
    given.kind = asked.kind;
    given.question = asked.question;
    given.answer = answers.at(chosen);
    given.answerKey = keys.at(chosen);
    given.rightAnswer = answers.at(right);
    given.rightKey = keys.at(right);
    given.right = chosen == right;
    return given;
}

} // namespace

GivenAnswer predictionGiven(Question question, const SegmentPair& pair, std::size_t chosen)
{
    return choiceGiven({pair, partOfQuestion(question), "prediction", questionText(question)},
                       answersTo(question), keysOf(question), chosen, rightAnswer(question, pair));
}

GivenAnswer taskGiven(Task task, const SegmentPair& pair, std::size_t chosen)
{
    const std::vector<std::string> answers = taskAnswers(task);
    std::size_t right = 0;
    // Tries the answers in turn until checkAnswer accepts one. The last is never tried but taken
    // as right once the others have failed: of three answers, 0 and 1 refused leave 2.
    while (right + 1 < answers.size() && !checkAnswer(task, pair, right).right) {
        ++right;
    }
    return choiceGiven({pair, partOf(task), "task", taskText(task)}, answers, keysOf(task), chosen,
                       right);
}

GivenAnswer rectangleGiven(Task task, const SegmentPair& pair, BoardRectangle drawn)
{
    // segmentOf must give a segment here, as its result is dereferenced unchecked: only tasks that
    // ask for one segment's rectangle may come this way.
    const BoardRectangle truth = boundingRectangle(pair, *segmentOf(task));
    GivenAnswer given;
    given.pair = pair;
    given.part = TestPart::Rectangles;
    given.kind = "task";
    given.question = taskText(task);
    given.answer = rectangleInWords(drawn);
    // No tolerance is applied: a drawn rectangle that differs from the true one counts as wrong,
    // and its key is "off".
    given.right = drawn == truth;
    given.answerKey = given.right ? "exact" : "off";
    given.rightAnswer = rectangleInWords(truth);
    given.rightKey = "exact";
    return given;
}

GivenAnswer challengeGiven(Challenge challenge, const SegmentPair& pair)
{
    GivenAnswer given;
    given.pair = pair;
    given.part = TestPart::Challenges;
    given.kind = "challenge";
    given.question = challengeText(challenge);
    given.right = meets(challenge, pair);
    //: A challenge checked, in the results: the pair met it, or did not.
    given.answer = given.right ? translate("Results", "Met") : translate("Results", "Not met");
    given.answerKey = given.right ? "met" : "not-met";
    given.rightAnswer = translate("Results", "Met");
    given.rightKey = "met";
    return given;
}

std::array<PartCount, testParts.size()> countsOf(const std::vector<GivenAnswer>& answers)
{
    // Zeroed at the start, so a part without answers counts 0 of 0. The index is the TestPart's
    // own value, which must stay below the size of testParts.
    std::array<PartCount, testParts.size()> counts{};
    for (const GivenAnswer& given : answers) {
        PartCount& count = counts[static_cast<std::size_t>(given.part)];
        ++count.given;
        count.right += given.right ? 1 : 0;
    }
    return counts;
}

std::string resultsFile(const std::vector<GivenAnswer>& answers, std::string_view learner)
{
    std::string text = csvRow(columns);
    for (const GivenAnswer& given : answers) {
        // The fields stand in the order of columns, which resultsFromFile reads by position: a
        // column added or moved must change in both functions and in the header.
        text += csvRow({given.time, std::string(learner), pairNumbers(given.pair), given.pairCase,
                        partKeys[static_cast<std::size_t>(given.part)], given.kind, given.question,
                        given.answer, given.rightAnswer, given.right ? "yes" : "no",
                        given.answerKey, given.rightKey});
    }
    return text;
}

ResultsReading resultsFromFile(std::string_view text)
{
    // Left in place, the mark would belong to the first header field, which would then differ from
    // "time" and have the whole file refused.
    if (text.substr(0, 3) == "\xEF\xBB\xBF") {
        text.remove_prefix(3); // a spreadsheet's byte order mark
    }
    const CsvReading reading = csvRows(text);
    if (reading.rows.empty() || reading.rows.front().fields != columns) {
        //: A file given to vantrel --summary whose first line is not a results file's.
        return badAt(1, translate("Results", "this is not a results file: its first line is not "
                                             "the header of one."));
    }
    ResultsReading read;
    for (std::size_t index = 1; index < reading.rows.size(); ++index) {
        const CsvRow& row = reading.rows[index];
        // Without this stop, the swallowed rest of the file could be reported as a wrong number of
        // fields instead of as the open quote. Faults in earlier rows are still reported first.
        if (reading.unclosedAt != 0 && index + 1 == reading.rows.size()) {
            break; // the last row runs to the end, in the quote never closed
        }
        // Must come before the fields are indexed below, up to 11.
        if (row.fields.size() != columns.size()) {
            //: %1 and %2 are numbers of fields.
            return badAt(row.line, filledIn(translate("Results", "%1 fields, where a row of "
                                                                 "results has %2."),
                                            {std::to_string(row.fields.size()),
                                             std::to_string(columns.size())}));
        }
        const std::optional<SegmentPair> pair = pairFromNumbers(row.fields[2]);
        const std::optional<TestPart> part = partFromKey(row.fields[4]);
        const std::string& right = row.fields[9];
        if (!pair) {
            //: %1 is the pair's field as the file gives it.
            return badAt(row.line,
                         filledIn(translate("Results", "\"%1\" is not a pair."), {row.fields[2]}));
        }
        if (!part || (right != "yes" && right != "no")) {
            return badAt(row.line, filledIn(translate("Results", "\"%1\" is not a part of the "
                                                                 "test, or \"%2\" not yes or no."),
                                            {row.fields[4], right}));
        }
        // The order here is that of GivenAnswer's members, not of the columns: the answer's key,
        // field 10, comes before the right answer, field 8. The learner, field 1, is not kept, and
        // whether the answer was right is taken from the file's word, not worked out again from
        // the pair.
        read.answers.push_back({row.fields[0], *pair, row.fields[3], *part, row.fields[5],
                                row.fields[6], row.fields[7], row.fields[10], row.fields[8],
                                row.fields[11], right == "yes"});
    }
    if (reading.unclosedAt != 0) {
        return badAt(reading.unclosedAt, translate("Results", "a quote here is never closed."));
    }
    return read;
}

namespace {

// A line a part of the test: "First inequality: 12 of 15 right".
std::string countLines(const std::vector<GivenAnswer>& answers)
{
    std::string text;
    const std::array<PartCount, testParts.size()> counts = countsOf(answers);
    for (const TestPart part : testParts) {
        const PartCount& count = counts[static_cast<std::size_t>(part)];
        text += partCount(part, count.right, count.given) + '\n';
    }
    return text;
}

// Also the key by which resultsSummary groups wrong answers, so the same numbers under two
// different cases count as two pairs.
std::string pairAndCase(const GivenAnswer& given)
{
    const std::string pair = pairNumbers(given.pair);
    return given.pairCase.empty() ? pair : pair + " (" + given.pairCase + ")";
}

} // namespace

std::string resultsOverview(const std::vector<GivenAnswer>& answers)
{
    std::string text = countLines(answers);
    bool first = true;
    for (const GivenAnswer& given : answers) {
        if (given.right) {
            continue;
        }
        // The heading waits for the first wrong answer, so that when every answer is right the
        // counts stand alone.
        if (first) {
            text += '\n' + translate("Results", "The answers that were wrong:") + '\n';
            first = false;
        }
        //: An answer that was wrong, in the results window: %1 the pair, %2 the question, %3 the
        //: answer given, %4 the right one.
        text += filledIn(translate("Results", "%1: %2 Answered: %3. Right: %4."),
                         {pairAndCase(given), given.question, given.answer, given.rightAnswer}) +
                '\n';
    }
    return text;
}

std::string resultsSummary(const std::vector<GivenAnswer>& answers)
{
    std::string text = countLines(answers);
    std::map<std::string, int> wrongByPair;
    for (const GivenAnswer& given : answers) {
        if (!given.right) {
            ++wrongByPair[pairAndCase(given)];
        }
    }
    if (wrongByPair.empty()) {
        return text;
    }
    std::vector<std::pair<std::string, int>> most(wrongByPair.begin(), wrongByPair.end());
    // The map hands the pairs over in the order of their text, and the stable sort keeps that
    // order among equal counts: wrong counts A 1, B 3, C 1 become B, A, C.
    std::stable_sort(most.begin(), most.end(),
                     [](const auto& a, const auto& b) { return a.second > b.second; });
    // At most five pairs are shown, even if the sixth ties with the fifth. The min matters for
    // shorter lists, which a plain resize to 5 would fill up with empty names and zero counts.
    most.resize(std::min<std::size_t>(most.size(), 5));
    text += translate("Results", "The pairs most often answered wrong:") + '\n';
    for (const auto& [pair, times] : most) {
        //: A pair most often answered wrong in the summary; %1 is the pair's numbers and case.
        text +=
            filledIn(translate("Results", "  %n times wrong: %1", nullptr, times), {pair}) + '\n';
    }
    return text;
}
