// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// The coordinate fields' text-to-value rule against its definition: an optional sign, then one
// or more digits and nothing else, of a value within the signed 32-bit range.
#include "integer_text.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>

namespace {

std::optional<std::int64_t> byDefinition(const std::string& text)
{
    const bool negative = !text.empty() && text[0] == '-';
    std::string digits = text.substr(!text.empty() && (text[0] == '-' || text[0] == '+'));
    if (digits.empty() || digits.find_first_not_of("0123456789") != std::string::npos) {
        return std::nullopt;
    }
    digits.erase(0, digits.find_first_not_of('0'));
    if (digits.size() > 10) {
        return std::nullopt;
    }
    std::int64_t value = 0;
    for (const char c : digits) {
        value = value * 10 + (c - '0');
    }
    value = negative ? -value : value;
    if (value < INT32_MIN || value > INT32_MAX) {
        return std::nullopt;
    }
    return value;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::optional<std::int32_t> parsed = integerFromText(text);
    const std::optional<std::int64_t> expected = byDefinition(text);
    if (parsed.has_value() != expected.has_value() || (parsed && *parsed != *expected)) {
        __builtin_trap();
    }
    return 0;
}
