// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The size of each label of the main window once the program has fitted the captions to their
// English texts in its font, written out so that the plain form takes them with no work.
struct CaptionSize
{
    const char* label;
    int width;
    int height;
};

inline constexpr CaptionSize englishCaptionSizes[] = {
    {"Label1", 200, 14}, {"Label2", 147, 14},  {"Label3", 161, 14},  {"Label4", 440, 14},
    {"Label5", 440, 14}, {"Label6", 19, 14},   {"Label7", 19, 14},   {"Label8", 19, 14},
    {"Label9", 19, 14},  {"Label10", 19, 14},  {"Label11", 19, 14},  {"Label12", 19, 14},
    {"Label13", 19, 14}, {"Label14", 147, 14}, {"Label15", 161, 14}, {"Label16", 464, 14},
};
