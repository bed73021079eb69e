// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "english_plurals.h"

#include <QString>
#include <QStringList>
#include <QTranslator>
#include <string>
#include <vector>

// The language the program speaks, chosen from the desktop's as the first of its languages that is
// English or one the program has a translation for; the program's own texts and Qt's (the file
// dialogs, the message boxes' buttons) are then in it. English is the texts as written, with
// their plural forms; no language given means the desktop's.
class ProgramLanguage
{
public:
    // The languages translated, by their file names' codes: "de", "pt_BR", ...
    static QStringList translated();
    // "" for English, else one of translated(), from languages in the order QLocale::uiLanguages
    // gives them ("de-DE", "pt-BR", "en-GB", ...).
    static QString chosenFrom(const QStringList& desktopLanguages);

    // Speaks the desktop's language while it lives.
    ProgramLanguage();
    // Speaks `language`, one of translated() or "" for English, while it lives.
    explicit ProgramLanguage(const QString& language);
    ~ProgramLanguage();
    ProgramLanguage(const ProgramLanguage&) = delete;
    ProgramLanguage& operator=(const ProgramLanguage&) = delete;

private:
    EnglishPlurals englishPlurals;
    QTranslator program;
    QTranslator qt;
};

// The two segments' captions in English and in every language translated, which a paste passes
// over, so that what was copied in one language is read in another.
const std::vector<std::string>& segmentCaptionsInEveryLanguage();
