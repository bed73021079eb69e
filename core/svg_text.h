// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>

// Text as an SVG file holds it, in an element or an attribute's quotes.
std::string escapedForSvg(const std::string& text);
