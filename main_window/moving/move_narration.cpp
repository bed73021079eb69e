// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "move_narration.h"

#include "announcer.h"
#include "end_moves.h"

MoveNarration::MoveNarration(Announcer& announcer) : QObject(&announcer), announcer(announcer)
{
    pause.setSingleShot(true);
    pause.setInterval(pauseMilliseconds);
    connect(&pause, &QTimer::timeout, this, &MoveNarration::speak);
}

void MoveNarration::startFrom(const SegmentPair& pair)
{
    // A timer left running would speak of a pair that has been replaced.
    pause.stop();
    pending = false;
    backTo.reset();
    spoken = pair;
    latest = pair;
}

void MoveNarration::moved(End end, const SegmentPair& pair, std::optional<int> explanationBackTo)
{
    movedEnd = end;
    latest = pair;
    pending = true;
    // A later move without a stage does not erase one still to be told: 2 followed by none still
    // says Step 2.
    if (explanationBackTo) {
        backTo = explanationBackTo;
    }
    // A running pause is not started again, or a steady drag would stay silent. Moves at 0, 100
    // and 300 ms are told once, at 400, with the last place.
    if (!pause.isActive()) {
        pause.start();
    }
}

void MoveNarration::ended()
{
    if (pending) {
        pause.stop();
        speak();
    }
}

void MoveNarration::speak()
{
    if (!pending) {
        return;
    }
    // Comparing the latest pair with itself shows no changed side, so only the place is told.
    QString words = QString::fromStdString(sidesKept ? endMovedInWords(movedEnd, latest, latest)
                                                     : endMovedInWords(movedEnd, spoken, latest));
    if (backTo) {
        words += ' ' + tr("The explanation went back: Step%1 comes next.").arg(*backTo);
    }
    announcer.say(words);
    // While the sides are held, the old pair stays the one compared with, so a change made
    // meanwhile is told later.
    if (!sidesKept) {
        spoken = latest;
    }
    pending = false;
    backTo.reset();
}
