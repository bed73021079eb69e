// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "english_plurals.h"

#include <utility>

// Answers only texts that carry a count, from a translation file that is loaded at the first of
// them.
EnglishPlurals::EnglishPlurals(QString file, QString folder)
    : file(std::move(file)), folder(std::move(folder))
{
}

QString EnglishPlurals::translate(const char* context, const char* sourceText,
                                  const char* disambiguation, int n) const
{
    if (n < 0) {
        return {};
    }
    if (!read) {
        // Set before the load, so that a failed one warns once and is not tried again.
        read = true;
        if (!forms.load(file, folder)) {
            qWarning("English plural forms not found in %s", qPrintable(folder));
        }
    }
    return forms.translate(context, sourceText, disambiguation, n);
}
