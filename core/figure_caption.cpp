// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_caption.h"

FigureCaption figureCaption(const std::string& name, std::optional<int> stagesDone,
                            const std::string& message, const std::string& figureInWords)
{
    std::string title = name.empty() ? "Vantrel figure" : name;
    if (stagesDone) {
        title +=
            *stagesDone == 0 ? ", before Step 1" : ", after Step " + std::to_string(*stagesDone);
    }
    std::string description = title + ". ";
    if (!message.empty()) {
        description += message + ' ';
    }
    return {title, description + figureInWords};
}
