// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// Text that is on its way to a number: nothing but digits, after an optional sign. The
// coordinate fields take no other text.
bool isSignAndDigits(std::string_view text);

// A whole number written out, of any size: an optional sign and at least one digit.
bool isWholeNumber(std::string_view text);

// The integer a coordinate field's text holds: sign and digits with at least one digit, within
// the signed 32-bit range. Anything else holds no integer.
std::optional<std::int32_t> integerFromText(std::string_view text);
