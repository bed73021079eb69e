// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The drawing board, in pixels.
constexpr int boardWidth = 361;
constexpr int boardHeight = 297;
