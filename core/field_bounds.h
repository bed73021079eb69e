// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

// The range of a typed coordinate: far enough inside the board that a typed point and its dot
// stay on it.
constexpr int typedMinimum = 5;
constexpr int typedXMaximum = 350;
constexpr int typedYMaximum = 290;
