// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QString>
#include <optional>

// What the command line asks for.
struct CommandLine
{
    std::optional<SegmentPair> pair; // to start with, defined as Construct defines it
    QString lessonFile;              // a lesson to start with, at its first pair; empty: none
    std::optional<int> exitCode;     // the program ends at once with it: --help, --version, or
                                     // arguments it cannot take, said on standard error (2)
};

// Reads "vantrel [X1 Y1 X2 Y2 X3 Y3 X4 Y4 | FILE]" with Qt's command-line parser, before any window
// or display is needed, and answers --help and --version on standard output. Qt's own options, such
// as -platform and -style, are left for the application object.
CommandLine readCommandLine(int argc, char* argv[]);
