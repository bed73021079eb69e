// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QLabel>

// The main window's form built from plain Qt controls.
using CaptionLabel = QLabel;
