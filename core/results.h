// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_rectangle.h"
#include "challenges.h"
#include "predictions.h"
#include "segment_pair.h"
#include "stage_tasks.h"

#include <array>
#include <string>
#include <string_view>
#include <vector>

// One answer a learner gave: to a prediction, a task of a stage done by hand, or a challenge
// checked. The texts are in the learner's language; the keys stay the same in every language.
struct GivenAnswer
{
    std::string time; // local time, as 2027-01-02T09:15:00
    SegmentPair pair;
    std::string pairCase; // its place in the lesson, or its name; may be empty
    TestPart part = TestPart::FirstInequality;
    std::string kind; // "prediction", "task" or "challenge"
    std::string question;
    std::string answer;
    std::string answerKey;
    std::string rightAnswer;
    std::string rightKey;
    bool right = false;
};

// What each kind of answer gives, the time and the pair's case left for the one who keeps it.
GivenAnswer predictionGiven(Question question, const SegmentPair& pair, std::size_t chosen);
GivenAnswer taskGiven(Task task, const SegmentPair& pair, std::size_t chosen);
GivenAnswer rectangleGiven(Task task, const SegmentPair& pair, BoardRectangle drawn);
GivenAnswer challengeGiven(Challenge challenge, const SegmentPair& pair);

// The answers given in a session, in order, and their counts.
class Results
{
public:
    void add(GivenAnswer given) { answersGiven.push_back(std::move(given)); }
    const std::vector<GivenAnswer>& answers() const { return answersGiven; }
    bool empty() const { return answersGiven.empty(); }

private:
    std::vector<GivenAnswer> answersGiven;
};

// How many of a part's answers were right, of those given.
struct PartCount
{
    int right = 0;
    int given = 0;
};
std::array<PartCount, testParts.size()> countsOf(const std::vector<GivenAnswer>& answers);

// The results as a spreadsheet opens them: UTF-8, a header row of the same columns in every
// language, one answer a row.
std::string resultsFile(const std::vector<GivenAnswer>& answers, std::string_view learner);

// A results file read back: its answers, or why it is not one, by its line.
struct ResultsReading
{
    std::vector<GivenAnswer> answers;
    int badLine = 0; // 0 where the file is read whole
    std::string problem;
};
ResultsReading resultsFromFile(std::string_view text);

// What the results window shows: the counts of each part of the test, then each answer that was
// wrong with its pair, the answer given and the right one.
std::string resultsOverview(const std::vector<GivenAnswer>& answers);

// What `vantrel --summary` prints for the answers of a class's files: a line a part of the test,
// the count right of the count given, then the pairs most often wrong, up to five.
std::string resultsSummary(const std::vector<GivenAnswer>& answers);
