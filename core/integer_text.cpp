// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "integer_text.h"

#include <algorithm>
#include <limits>

namespace {

// Checks text in widening steps: isSignAndDigits accepts unfinished text such as an empty string
// or a lone sign, isWholeNumber also demands a digit, and integerFromText demands the 32-bit range
// as well.
bool startsWithSign(std::string_view text)
{
    return !text.empty() && (text.front() == '+' || text.front() == '-');
}

} // namespace

bool isSignAndDigits(std::string_view text)
{
    if (startsWithSign(text)) {
        text.remove_prefix(1);
    }
    return std::all_of(text.begin(), text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

bool isWholeNumber(std::string_view text)
{
    return isSignAndDigits(text) && text.find_first_of("0123456789") != std::string_view::npos;
}

std::optional<std::int32_t> integerFromText(std::string_view text)
{
    if (!isSignAndDigits(text)) {
        return std::nullopt;
    }
    const bool negative = !text.empty() && text.front() == '-';
    if (startsWithSign(text)) {
        text.remove_prefix(1);
    }
    // Empty text and a lone sign pass the first check but hold no number.
    if (text.empty()) {
        return std::nullopt;
    }

    // Accumulate the magnitude; one more than INT32_MAX is allowed for the minimum.
    const std::int64_t limit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + negative;
    std::int64_t magnitude = 0;
    for (const char c : text) {
        magnitude = magnitude * 10 + (c - '0');
        // Tested after each digit, so a long input stops before the 64-bit magnitude can overflow;
        // 2147483648 passes only with a minus.
        if (magnitude > limit) {
            return std::nullopt;
        }
    }
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
