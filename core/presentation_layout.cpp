// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation_layout.h"

#include "board_size.h"

#include <algorithm>

namespace {

// A thirtieth of the screen's height: about 36 pixels on a 1080-line projector.
constexpr int linesOfTypePerScreen = 30;
constexpr int smallestType = 16;
// The name's line, the message's two and the space between them and the board, in text heights.
constexpr int textBands = 5;

} // namespace

PresentationLayout presentationLayout(int screenWidth, int screenHeight)
{
    const int textPixels = std::max(smallestType, screenHeight / linesOfTypePerScreen);
    const int boardRoom = screenHeight - textBands * textPixels;
    const int scale = std::max(1, std::min(screenWidth / boardWidth, boardRoom / boardHeight));
    return {scale, textPixels};
}
