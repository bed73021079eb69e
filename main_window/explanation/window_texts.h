// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <array>
#include <string>

class CoordinateLabel;
class QLabel;

// The texts the main window's labels show, written through here and kept as written, so that
// nothing reads the model back from a widget: the two segments' coordinates, the status line and
// the verdict.
class WindowTexts
{
public:
    WindowTexts(CoordinateLabel& firstSegment, CoordinateLabel& secondSegment, QLabel& statusLine,
                QLabel& verdict)
        : segmentLabels{&firstSegment, &secondSegment}, statusLine(statusLine),
          verdictLabel(verdict)
    {
    }

    // 1: the first segment's coordinate label, 2: the second's, with that segment of the pair.
    void showSegment(int segment, const SegmentPair& pair);
    void showVerdict(const SegmentPair& pair);
    void setSegmentText(int segment, const std::string& text);
    // The status line has no accessible name of its own: its message is its name, and a screen
    // reader is told of each new one.
    void setStatus(const std::string& text);
    void setVerdict(const std::string& text);

    const std::string& segmentText(int segment) const { return segmentTexts[segment - 1]; }
    const std::string& status() const { return statusText; }
    const std::string& verdict() const { return verdictText; }

private:
    std::array<CoordinateLabel*, 2> segmentLabels;
    QLabel& statusLine;
    QLabel& verdictLabel;
    std::array<std::string, 2> segmentTexts; // of the first segment and of the second
    std::string statusText;
    std::string verdictText;
};
