// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QObject>
#include <QTimer>
#include <optional>

class Announcer;

// What a screen reader hears as an end moves: where it is, and which side of which line the ends
// lie on where a sign changed since it was last said. Not at every pixel: at most every
// pauseMilliseconds, the latest place, and at once when the move ends.
class MoveNarration : public QObject
{
    Q_OBJECT

public:
    static constexpr int pauseMilliseconds = 400;

    explicit MoveNarration(Announcer& announcer);

    // The pair as it stands before its ends move, which the next words are said against.
    void startFrom(const SegmentPair& pair);
    // The end moved; where the move took back a result the explanation had told, the stage that
    // comes next now.
    void moved(End end, const SegmentPair& pair, std::optional<int> explanationBackTo);
    void ended();
    // While a question of the predict mode is open, the sides would answer it: they wait.
    void setSidesKept(bool kept) { sidesKept = kept; }

private:
    void speak();

    Announcer& announcer;
    QTimer pause;
    SegmentPair spoken{};
    SegmentPair latest{};
    End movedEnd = End::P1;
    bool pending = false;
    std::optional<int> backTo;
    bool sidesKept = false;
};
