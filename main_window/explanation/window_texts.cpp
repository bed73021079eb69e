// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "window_texts.h"

#include "coordinate_label.h"

#include <QLabel>

// Formats a pair's ends or its verdict and hands the string to a setter, which stores it before
// putting it on its label. Segment numbers count from 1, so segment 2 is kept at index 1.
void WindowTexts::showSegment(int segment, const SegmentPair& pair)
{
    setSegmentText(segment, segment == 1 ? formatPairText(pair.p1, pair.p2)
                                         : formatPairText(pair.p3, pair.p4));
}

void WindowTexts::showVerdict(const SegmentPair& pair)
{
    // The leading :: picks the free function; inside the class the plain name means the member
    // string.
    setVerdict(::verdictText(pair));
}

void WindowTexts::setSegmentText(int segment, const std::string& text)
{
    segmentTexts[segment - 1] = text;
    segmentLabels[segment - 1]->setText(QString::fromStdString(text));
}

void WindowTexts::setStatus(const std::string& text)
{
    statusText = text;
    statusLine.setText(QString::fromStdString(text));
}

void WindowTexts::setVerdict(const std::string& text)
{
    verdictText = text;
    verdictLabel.setText(QString::fromStdString(text));
}
