// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_caption.h"

#include "translation.h"

FigureCaption figureCaption(const std::string& name, std::optional<int> stagesDone,
                            const std::string& message, const std::string& figureInWords)
{
    //: A saved figure's title when its pair has no name.
    std::string title = name.empty() ? translate("FigureCaption", "Vantrel figure") : name;
    if (stagesDone) {
        //: A saved figure's title: %1 is the pair's name, as "Crossing".
        title = *stagesDone == 0
                    ? filledIn(translate("FigureCaption", "%1, before Step 1"), {title})
                    //: As above; %2 is the number of the last Step shown.
                    : filledIn(translate("FigureCaption", "%1, after Step %2"),
                               {title, std::to_string(*stagesDone)});
    }
    std::string description = title + ". ";
    if (!message.empty()) {
        description += message + ' ';
    }
    return {title, description + figureInWords};
}
