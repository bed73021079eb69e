// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The board on a projector's whole screen, in the screen's own pixels: enlarged by the largest
// whole factor that leaves a band above it for the pair's name and one below for two lines of the
// Step message, so that each board pixel is a crisp square.
struct PresentationLayout
{
    int scale = 1;       // screen pixels per board pixel
    int textPixels = 16; // the type's height, large enough for the back row
};

PresentationLayout presentationLayout(int screenWidth, int screenHeight);
