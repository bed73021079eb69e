// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <optional>
#include <string>

// What a saved figure says it shows, for a worksheet and for a screen reader: the case and the
// stage of its explanation in the title, and with them the stage's message and the figure in
// words in the description.
struct FigureCaption
{
    std::string title;
    std::string description;
};

// `name` is the case's, an example's or a lesson's, empty for none; `stagesDone` is none while no
// pair is shown.
FigureCaption figureCaption(const std::string& name, std::optional<int> stagesDone,
                            const std::string& message, const std::string& figureInWords);
