// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QTranslator>

// English's plural forms, which lie under every language so that "1 pair" is never "1 pairs",
// read from their file at the first text that has a count: the texts without one are as written,
// and start-up reads nothing for them.
class EnglishPlurals : public QTranslator
{
public:
    EnglishPlurals(QString file, QString folder);

    QString translate(const char* context, const char* sourceText,
                      const char* disambiguation = nullptr, int n = -1) const override;
    bool isEmpty() const override { return false; }

private:
    QString file;
    QString folder;
    mutable QTranslator forms;
    mutable bool read = false;
};
