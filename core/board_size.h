#pragma once

// The drawing board, in pixels.
constexpr int boardWidth = 361;
constexpr int boardHeight = 297;
