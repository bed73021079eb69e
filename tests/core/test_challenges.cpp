// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "challenges.h"
#include "example_pairs.h"
#include "fixtures.h"
#include "grid_pairs.h"
#include "reference_crossing.h"
#include "reference_meeting.h"

#include <QTest>

using namespace pairs;

// Checks the challenge rules from two directions. On grids of segment pairs, meets has to agree
// with referenceMeets, which reads each challenge from referenceMeeting and
// referenceStrictlyOnOneSide without calling meets. On chosen pairs, challengeChecked has to
// return the expected sentence word for word. The example pairs are tried in between as ready
// answers. QTest runs each _data slot first and then calls the slot of the same name once per row;
// no slot relies on what another one left behind.
Q_DECLARE_METATYPE(Challenge)

namespace {

// Each challenge as its sentence says it, from how the segments meet.
bool referenceMeets(Challenge challenge, const SegmentPair& s)
{
    const ReferenceMeeting meeting = referenceMeeting(s);
    // Asks whether the last two points lie strictly on one side of the line through the first two;
    // the next line swaps the segments for the second inequality. An end exactly on the line is
    // not strictly to one side, so a T is not ruled out here.
    const bool firstRulesOut = referenceStrictlyOnOneSide(s.p1, s.p2, s.p3, s.p4);
    const bool secondRulesOut = referenceStrictlyOnOneSide(s.p3, s.p4, s.p1, s.p2);
    const bool onePoint = meeting.shared == ReferenceMeeting::OnePoint;
    switch (challenge) {
    case Challenge::Crossing:
        return meeting.shared != ReferenceMeeting::None;
    case Challenge::FirstRulesOut:
        return firstRulesOut;
    case Challenge::BothHoldApart:
        // Collinear segments with a gap answer this: for (10, 10)-(20, 20) and (30, 30)-(40, 40)
        // every cross product is 0, so neither inequality rules anything out, yet no point is
        // shared.
        return !firstRulesOut && !secondRulesOut && meeting.shared == ReferenceMeeting::None;
    case Challenge::OnlySecondRulesOut:
        return !firstRulesOut && secondRulesOut;
    case Challenge::TouchingAtAnEnd:
        return onePoint && meeting.endOfFirst && meeting.endOfSecond;
    case Challenge::T:
        // The != wants an end of exactly one segment: an end of both is touching, an end of
        // neither is a crossing inside both. On one line only a segment of length 0 inside the
        // other could get past that, and !sameLine turns it away.
        return onePoint && meeting.endOfFirst != meeting.endOfSecond && !meeting.sameLine;
    case Challenge::CollinearOverlapping:
        return meeting.sameLine && meeting.shared == ReferenceMeeting::ManyPoints;
    case Challenge::CollinearApart:
        return meeting.sameLine && meeting.shared == ReferenceMeeting::None;
    default:
        // ParallelApart lands here, and so would a challenge added to the enum without a case of
        // its own.
        return meeting.parallelLines;
    }
}

} // namespace

class TestChallenges : public QObject
{
    Q_OBJECT

private slots:
    void eachChallengeAgreesWithTheReferenceOnAGrid_data();
    void eachChallengeAgreesWithTheReferenceOnAGrid();
    void eachExampleAnswersItsChallenge();
    void aCheckSaysWhatTheTestSays_data();
    void aCheckSaysWhatTheTestSays();
};

void TestChallenges::eachChallengeAgreesWithTheReferenceOnAGrid_data()
{
    QTest::addColumn<Challenge>("challenge");
    for (const Challenge challenge : challenges) {
        // newRow keeps its own copy of the name, so the temporary string may end with the
        // statement.
        QTest::newRow(challengeText(challenge).c_str()) << challenge;
    }
}

// Every pair of ends on a 4 x 4 grid (ends that coincide, segments of length 0, every slope)
// and on a coarse grid across the board.
void TestChallenges::eachChallengeAgreesWithTheReferenceOnAGrid()
{
    QFETCH(Challenge, challenge);
    // Counted over both grids and by the reference's verdict, so a challenge that no pair answers
    // cannot pass by both sides saying false throughout.
    int met = 0;
    const auto agrees = [&](const SegmentPair& pair) {
        const bool expected = referenceMeets(challenge, pair);
        met += expected ? 1 : 0;
        if (meets(challenge, pair) == expected) {
            return true;
        }
        qWarning("(%d, %d) (%d, %d) (%d, %d) (%d, %d): the reference says %d", pair.p1.x, pair.p1.y,
                 pair.p2.x, pair.p2.y, pair.p3.x, pair.p3.y, pair.p4.x, pair.p4.y, expected);
        return false;
    };
    // 4 x 4 points and four free ends give 16^4 = 65536 pairs. The coarse grid below has the
    // coordinates 5, 175 and 345, so 9^4 = 6561 pairs.
    QVERIFY(everyPairOnGrid(4, 1, 0, agrees));
    QVERIFY(everyPairOnGrid(3, 170, 5, agrees));
    QVERIFY(met > 0); // the grid holds answers as well as misses
}

void TestChallenges::eachExampleAnswersItsChallenge()
{
    for (const ExamplePair& example : examplePairs) {
        QVERIFY2(meets(example.challenge, example.pair), example.name);
    }
    // Every challenge but one has an example; the collinear pair that lies apart answers that
    // one too.
    for (const Challenge challenge : challenges) {
        // Looks only at the challenge an example is labelled with; that the pair answers it was
        // settled by the loop above.
        const bool answered =
            std::any_of(examplePairs.begin(), examplePairs.end(),
                        [&](const ExamplePair& example) { return example.challenge == challenge; });
        QCOMPARE(answered, challenge != Challenge::BothHoldApart);
    }
    // Relies on the collinear pair that lies apart being last in examplePairs, so the order of
    // that list matters here.
    QVERIFY(meets(Challenge::BothHoldApart, examplePairs.back().pair));
}

void TestChallenges::aCheckSaysWhatTheTestSays_data()
{
    QTest::addColumn<Challenge>("challenge");
    QTest::addColumn<SegmentPair>("pair");
    // Compared as a whole, so a change of wording in the explanations has to be repeated in these
    // rows.
    QTest::addColumn<QString>("told");
    const SegmentPair touching{{60, 200}, {160, 100}, {160, 100}, {300, 180}};
    const SegmentPair t{{100, 100}, {200, 100}, {150, 100}, {150, 200}};
    const SegmentPair overlapping{{40, 40}, {160, 160}, {100, 100}, {220, 220}};
    // Both lie on the line x = y and share just (20, 20): touching at an end, but no overlap.
    const SegmentPair collinearTouching{{10, 10}, {20, 20}, {20, 20}, {30, 30}};
    const SegmentPair sameLine = collinearApart;
    QTest::newRow("crossing, met")
        << Challenge::Crossing << typedDefaults
        << "Met: this pair is an answer to \"A pair whose segments cross\".";
    // With p2-p1 = (10, 10) and p3-p1 = (20, 0), d1 = 20*10 - 0*10 = 200; p4-p1 = (30, 10) gives
    // d2 = 30*10 - 10*10 = 200.
    QTest::newRow("crossing, missed")
        << Challenge::Crossing << parallel
        << "Not yet. The first inequality rules the crossing out: d1 = 200 and d2 = 200 have the "
           "same sign: p3 and p4 lie on the same side of the line through p1 and p2.";
    // Here p2-p1 = (100, 100) and p3-p1 = (-50, 120), so d1 = -50*100 - 120*100 = -17000.
    QTest::newRow("first rules out, missed")
        << Challenge::FirstRulesOut << typedDefaults
        << "Not yet. The first inequality holds: d1 = -17000 and d2 = 7000 have opposite signs: "
           "p3 and p4 lie on opposite sides of the line through p1 and p2.";
    QTest::newRow("both hold apart, met")
        << Challenge::BothHoldApart << collinearApart
        << "Met: this pair is an answer to \"Both inequalities hold but the segments do not "
           "cross\".";
    QTest::newRow("both hold apart, missed by a crossing")
        << Challenge::BothHoldApart << typedDefaults
        << "Not yet. The segments meet. Both inequalities hold and the bounding rectangles "
           "overlap.";
    // The first inequality has to hold before the second counts, so the answer speaks of the first
    // and has the same text as for a missed crossing.
    QTest::newRow("only the second, missed by the first")
        << Challenge::OnlySecondRulesOut << parallel
        << "Not yet. The first inequality rules the crossing out: d1 = 200 and d2 = 200 have the "
           "same sign: p3 and p4 lie on the same side of the line through p1 and p2.";
    QTest::newRow("only the second, missed")
        << Challenge::OnlySecondRulesOut << typedDefaults
        << "Not yet. The second inequality holds: d3 = 5000 and d4 = -19000 have opposite signs: "
           "p1 and p2 lie on opposite sides of the line through p3 and p4.";
    QTest::newRow("only the second, met")
        << Challenge::OnlySecondRulesOut << secondFails
        << "Met: this pair is an answer to \"Only the second inequality rules the crossing out\".";
    QTest::newRow("touching, missed by a T")
        << Challenge::TouchingAtAnEnd << t
        << "Not yet. The segments meet, but not at an end of both.";
    // p1 and p3 coincide, but the segments also share everything up to (20, 20), so a common end
    // alone is not enough.
    QTest::newRow("touching, missed by an overlap")
        << Challenge::TouchingAtAnEnd << SegmentPair{{10, 10}, {30, 30}, {10, 10}, {20, 20}}
        << "Not yet. The segments lie on one line and share more than an end.";
    QTest::newRow("touching on one line, met")
        << Challenge::TouchingAtAnEnd << collinearTouching
        << "Met: this pair is an answer to \"Touching at an end\".";
    QTest::newRow("T, missed by touching")
        << Challenge::T << touching
        << "Not yet. The segments meet at an end of both: they touch, they make no T.";
    QTest::newRow("T, missed by a crossing")
        << Challenge::T << typedDefaults
        << "Not yet. None of d1 to d4 is 0: no end lies on the other segment, the segments cross "
           "inside both.";
    QTest::newRow("T, missed on one line")
        << Challenge::T << overlapping
        << "Not yet. The segments lie on one line: d1 to d4 are all 0.";
    QTest::newRow("overlapping, missed off the line")
        << Challenge::CollinearOverlapping << typedDefaults
        << "Not yet. The segments do not lie on one line: d1 = -17000 is not 0.";
    QTest::newRow("overlapping, missed by touching")
        << Challenge::CollinearOverlapping << collinearTouching
        << "Not yet. The segments lie on one line but share only a point.";
    QTest::newRow("overlapping, missed apart")
        << Challenge::CollinearOverlapping << sameLine
        << "Not yet. The rectangles do not overlap. The rectangles' ranges: x 10 to 20 and "
           "30 to 40 do not overlap, y 10 to 20 and 30 to 40 do not overlap.";
    QTest::newRow("collinear apart, missed")
        << Challenge::CollinearApart << overlapping
        << "Not yet. The segments meet. Both inequalities hold and the bounding rectangles "
           "overlap.";
    // The directions are (100, 100) and (100, -140): 100*-140 - 100*100 = -24000.
    QTest::newRow("parallel, missed")
        << Challenge::ParallelApart << typedDefaults
        << "Not yet. (p2-p1)x(p4-p3) = -24000 is not 0: the segments are not parallel.";
    // Both directions are (10, 10), so their product is 0 and a test of direction alone would
    // accept the pair.
    QTest::newRow("parallel, missed on one line")
        << Challenge::ParallelApart << sameLine
        << "Not yet. The segments lie on one line: d1 to d4 are all 0.";
    // p2-p1 is (0, 0), whose product with any direction is 0, so a point needs an answer of its
    // own.
    QTest::newRow("parallel, missed by a point")
        << Challenge::ParallelApart << SegmentPair{{10, 10}, {10, 10}, {30, 10}, {40, 20}}
        << "Not yet. A segment whose ends coincide has no direction: it cannot be parallel.";
    QTest::newRow("parallel, met") << Challenge::ParallelApart << parallel
                                   << "Met: this pair is an answer to \"Parallel and apart\".";
}

void TestChallenges::aCheckSaysWhatTheTestSays()
{
    QFETCH(Challenge, challenge);
    QFETCH(SegmentPair, pair);
    QFETCH(QString, told);
    QCOMPARE(QString::fromStdString(challengeChecked(challenge, pair)), told);
}

QTEST_APPLESS_MAIN(TestChallenges)
#include "test_challenges.moc"
