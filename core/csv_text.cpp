// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "csv_text.h"

// An empty list and a single empty field both come out as a bare CR LF, which csvRows skips as a
// blank line.
std::string csvRow(const std::vector<std::string>& fields)
{
    std::string row;
    for (std::size_t index = 0; index < fields.size(); ++index) {
        if (index > 0) {
            row += ',';
        }
        const std::string& field = fields[index];
        if (field.find_first_of(",\"\r\n") == std::string::npos) {
            row += field;
            continue;
        }
        row += '"';
        // The field a"b goes out as "a""b".
        for (const char c : field) {
            row += c;
            if (c == '"') {
                row += '"';
            }
        }
        row += '"';
    }
    row += "\r\n";
    return row;
}

CsvReading csvRows(std::string_view text)
{
    CsvReading reading;
    CsvRow row{1, {}};
    std::string field;
    int line = 1;
    bool quoted = false;
    int quoteLine = 0;
    bool rowHasText = false;
    const auto endRow = [&] {
        // A blank line adds no row, but a line of just "" has set rowHasText and gives one empty
        // field.
        if (rowHasText || !row.fields.empty()) {
            row.fields.push_back(std::move(field));
            reading.rows.push_back(std::move(row));
        }
        // A moved-from string has an unspecified value, so it is cleared before reuse.
        field.clear();
        row = CsvRow{line, {}};
        rowHasText = false;
    };
    for (std::size_t at = 0; at < text.size(); ++at) {
        const char c = text[at];
        if (quoted) {
            // Tested before the closing quote, as a doubled quote would otherwise end the field at
            // its first half.
            if (c == '"' && at + 1 < text.size() && text[at + 1] == '"') {
                field += '"';
                ++at;
            } else if (c == '"') {
                quoted = false;
            } else {
                // Line breaks inside quotes count too, so later rows keep their true line numbers.
                line += c == '\n' ? 1 : 0;
                field += c;
            }
            continue;
        }
        switch (c) {
        case '"':
            quoted = true;
            quoteLine = line;
            rowHasText = true;
            break;
        case ',':
            row.fields.push_back(std::move(field));
            field.clear();
            rowHasText = true;
            break;
        case '\r':
            break; // CR LF and LF end a row alike
        case '\n':
            // Counted before endRow, which stamps the next row with this number.
            ++line;
            endRow();
            break;
        default:
            field += c;
            rowHasText = true;
        }
    }
    if (quoted) {
        reading.unclosedAt = quoteLine;
    }
    // Takes in a last row without a line break; after a final one it adds nothing.
    endRow();
    return reading;
}
