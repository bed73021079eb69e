// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_notes.h"
#include "segment_pair.h"

#include <QCoreApplication>
#include <QString>
#include <functional>
#include <optional>
#include <string>

class QWidget;

// Save all stages, for a worksheet: the explanation of a pair from its beginning, a figure for
// each stage as the board shows it there, from the pair alone to the conclusion. Each is an SVG
// named after the file chosen: "segments.svg" gives segments-pair.svg, segments-step1.svg and on.
class StageFigures
{
    Q_DECLARE_TR_FUNCTIONS(StageFigures)

public:
    explicit StageFigures(QWidget& window) : window(window) {}

    // Where to write; by default a file dialog asks. Empty: nowhere.
    void setSaveFileNameSource(std::function<QString()> source);

    // With the names and vectors in the lettering, where it is given. Files of the same names are
    // replaced, and those of the later stages that this pair does not reach removed, only once the
    // user says so: a set is always one pair's. `saved` hears of the files written.
    void save(const SegmentPair& pair, const std::string& name,
              const std::optional<Lettering>& lettering,
              std::function<void(const QString& files)> saved);

private:
    QWidget& window;
    std::function<QString()> saveFileNameSource;
};
