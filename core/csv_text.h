// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <string>
#include <string_view>
#include <vector>

// Comma-separated values as spreadsheets read and write them (RFC 4180): a field with a comma, a
// quote or a line break is quoted, its quotes doubled; rows end with CR LF.
std::string csvRow(const std::vector<std::string>& fields);

// A row read back, with the line of the text it began on, counted from 1.
struct CsvRow
{
    int line = 0;
    std::vector<std::string> fields;
};
// The rows of the text, a quoted field's line breaks kept in it; an unclosed quote ends the text
// and is reported by `unclosedAt`, the line the field began on (0: none).
struct CsvReading
{
    std::vector<CsvRow> rows;
    int unclosedAt = 0;
};
CsvReading csvRows(std::string_view text);
