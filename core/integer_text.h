// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The integer a coordinate field's text holds: an optional sign and at least one digit,
// nothing else, within the signed 32-bit range. Anything else holds no integer.
std::optional<std::int32_t> integerFromText(std::string_view text);
