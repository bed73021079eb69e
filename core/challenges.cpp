// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenges.h"

#include "board_rectangle.h"
#include "exact_cross.h"
#include "predictions.h"
#include "step_numbers.h"
#include "translation.h"

namespace {

bool collinear(const SegmentPair& pair)
{
    for (const CrossTerm& term : crossTerms) {
        if (exactCross(pair, term) != 0) {
            return false;
        }
    }
    return true;
}

bool anyCrossIsZero(const SegmentPair& pair)
{
    for (const CrossTerm& term : crossTerms) {
        if (exactCross(pair, term) == 0) {
            return true;
        }
    }
    return false;
}

bool shareAnEnd(const SegmentPair& pair)
{
    return pair.p1 == pair.p3 || pair.p1 == pair.p4 || pair.p2 == pair.p3 || pair.p2 == pair.p4;
}

// For collinear segments that meet, whether they share a single point: their bounding rectangles
// then meet in one.
bool meetInOnePoint(const SegmentPair& pair)
{
    const BoardRectangle a = boundingRectangle(pair, 1);
    const BoardRectangle b = boundingRectangle(pair, 2);
    return std::max(a.left, b.left) == std::min(a.right, b.right) &&
           std::max(a.top, b.top) == std::min(a.bottom, b.bottom);
}

ExactProduct directionsCross(const SegmentPair& pair)
{
    return (ExactProduct{pair.p2.x} - pair.p1.x) * (ExactProduct{pair.p4.y} - pair.p3.y) -
           (ExactProduct{pair.p2.y} - pair.p1.y) * (ExactProduct{pair.p4.x} - pair.p3.x);
}

bool degenerate(const SegmentPair& pair)
{
    return pair.p1 == pair.p2 || pair.p3 == pair.p4;
}

// The part of the test that rules the crossing out, with its numbers.
std::string whyApart(const SegmentPair& pair)
{
    if (!firstInequality(pair)) {
        //: %1 is the first inequality's reason, as "d1 = 5 and d2 = 7 have the same sign: p3
        //: and p4 lie on the same side of the line through p1 and p2."
        return filledIn(translate("Challenges", "The first inequality rules the crossing out: %1"),
                        {reasonFor(Question::FirstSides, pair)});
    }
    if (!secondInequality(pair)) {
        return filledIn(translate("Challenges", "The second inequality rules the crossing out: %1"),
                        {reasonFor(Question::SecondSides, pair)});
    }
    //: %1 is "The rectangles' ranges: x 100 to 200 and 300 to 400 do not overlap, ...".
    return filledIn(translate("Challenges", "The rectangles do not overlap. %1"),
                    {reasonFor(Question::Rectangles, pair)});
}

std::string whyMeeting(const SegmentPair& pair)
{
    //: %1 is "Both inequalities hold and the bounding rectangles overlap."
    return filledIn(translate("Challenges", "The segments meet. %1"),
                    {reasonFor(Question::Crossing, pair)});
}

// The first of d1 to d4 that is not 0, with its value.
std::string notOnOneLine(const SegmentPair& pair)
{
    std::size_t term = 0;
    while (exactCross(pair, crossTerms[term]) == 0) {
        ++term;
    }
    //: %1 is a cross product that is not 0, as "d1 = -17000".
    return filledIn(translate("Challenges", "The segments do not lie on one line: %1 is not 0."),
                    {crossValue(pair, term)});
}

std::string onOneLine()
{
    return translate("Challenges", "The segments lie on one line: d1 to d4 are all 0.");
}

// Why the pair misses the challenge; called only for a pair that does.
std::string whyMissed(Challenge challenge, const SegmentPair& pair)
{
    const bool cross = CrossingTest(pair);
    switch (challenge) {
    case Challenge::Crossing:
        return whyApart(pair);
    case Challenge::FirstRulesOut:
        //: %1 is why, as "d1 = -17000 and d2 = 7000 have opposite signs: ..."
        return filledIn(translate("Challenges", "The first inequality holds: %1"),
                        {reasonFor(Question::FirstSides, pair)});
    case Challenge::OnlySecondRulesOut:
        if (!firstInequality(pair)) {
            return whyApart(pair);
        }
        return filledIn(translate("Challenges", "The second inequality holds: %1"),
                        {reasonFor(Question::SecondSides, pair)});
    case Challenge::BothHoldApart:
        return cross ? whyMeeting(pair) : whyApart(pair);
    case Challenge::TouchingAtAnEnd:
        if (!cross) {
            return whyApart(pair);
        }
        if (!shareAnEnd(pair)) {
            return translate("Challenges", "The segments meet, but not at an end of both.");
        }
        return translate("Challenges", "The segments lie on one line and share more than an end.");
    case Challenge::T:
        if (!cross) {
            return whyApart(pair);
        }
        if (collinear(pair)) {
            return onOneLine();
        }
        if (shareAnEnd(pair)) {
            return translate("Challenges",
                             "The segments meet at an end of both: they touch, they make no T.");
        }
        return translate("Challenges", "None of d1 to d4 is 0: no end lies on the other "
                                       "segment, the segments cross inside both.");
    case Challenge::CollinearOverlapping:
        if (!collinear(pair)) {
            return notOnOneLine(pair);
        }
        if (cross) {
            return translate("Challenges", "The segments lie on one line but share only a point.");
        }
        return whyApart(pair);
    case Challenge::CollinearApart:
        return collinear(pair) ? whyMeeting(pair) : notOnOneLine(pair);
    default: // ParallelApart
        if (degenerate(pair)) {
            return translate(
                "Challenges",
                "A segment whose ends coincide has no direction: it cannot be parallel.");
        }
        if (collinear(pair)) {
            return onOneLine();
        }
        //: %1 is the cross product of the two segments' directions; keep the formula.
        return filledIn(translate("Challenges",
                                  "(p2-p1)x(p4-p3) = %1 is not 0: the segments are not parallel."),
                        {decimalText(directionsCross(pair))});
    }
}

} // namespace

std::string challengeText(Challenge challenge)
{
    switch (challenge) {
    case Challenge::Crossing:
        //: A challenge, in the Challenges menu: the learner builds such a pair.
        return translate("Challenges", "A pair whose segments cross");
    case Challenge::FirstRulesOut:
        return translate("Challenges", "A pair that the first inequality rules out");
    case Challenge::BothHoldApart:
        return translate("Challenges", "Both inequalities hold but the segments do not cross");
    case Challenge::OnlySecondRulesOut:
        return translate("Challenges", "Only the second inequality rules the crossing out");
    case Challenge::TouchingAtAnEnd:
        return translate("Challenges", "Touching at an end");
    case Challenge::T:
        return translate("Challenges", "A T: one end on the other segment");
    case Challenge::CollinearOverlapping:
        return translate("Challenges", "Collinear and overlapping");
    case Challenge::CollinearApart:
        return translate("Challenges", "Collinear and apart");
    default:
        return translate("Challenges", "Parallel and apart");
    }
}

bool meets(Challenge challenge, const SegmentPair& pair)
{
    const bool first = firstInequality(pair);
    const bool second = secondInequality(pair);
    const bool cross = CrossingTest(pair);
    switch (challenge) {
    case Challenge::Crossing:
        return cross;
    case Challenge::FirstRulesOut:
        return !first;
    case Challenge::BothHoldApart:
        return first && second && !cross;
    case Challenge::OnlySecondRulesOut:
        return first && !second;
    case Challenge::TouchingAtAnEnd:
        return cross && shareAnEnd(pair) && (!collinear(pair) || meetInOnePoint(pair));
    case Challenge::T:
        return cross && !collinear(pair) && !shareAnEnd(pair) && anyCrossIsZero(pair);
    case Challenge::CollinearOverlapping:
        return cross && collinear(pair) && !meetInOnePoint(pair);
    case Challenge::CollinearApart:
        return !cross && collinear(pair);
    default: // ParallelApart
        return !degenerate(pair) && !collinear(pair) && directionsCross(pair) == 0;
    }
}

std::string challengeChecked(Challenge challenge, const SegmentPair& pair)
{
    if (meets(challenge, pair)) {
        //: A check of the pair built; %1 is the challenge, as "Touching at an end".
        return filledIn(translate("Challenges", "Met: this pair is an answer to \"%1\"."),
                        {challengeText(challenge)});
    }
    //: %1 is what the test says of the pair, in its numbers.
    return filledIn(translate("Challenges", "Not yet. %1"), {whyMissed(challenge, pair)});
}
