// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QImage>
#include <QString>

// Puts the board on the clipboard for a worksheet: its own pixels, one image pixel per board
// pixel at any screen density, and the two segments' coordinates as text.
void copyBoardToClipboard(const QImage& picture, const QString& pairText);
