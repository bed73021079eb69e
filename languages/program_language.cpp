// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "program_language.h"

#include "english_plurals.h"
#include "segment_captions.h"
#include "translation.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QLocale>

namespace {

// Chooses a language, installs its translators and points the program's text lookup at Qt's. The
// constructor puts up to three translators into the application, and the destructor clears the
// lookup and takes them out again. The captions for pasting are gathered apart from these, through
// a translator loaded for each language in turn, so they do not depend on the language chosen.
const QString folder = QStringLiteral(":/translations");

std::string fromToolkit(const char* context, const char* english, const char* disambiguation,
                        int count)
{
    return QCoreApplication::translate(context, english, disambiguation, count).toStdString();
}

QString programFile(const QString& language)
{
    return QStringLiteral("vantrel_%1").arg(language);
}

} // namespace

QStringList ProgramLanguage::translated()
{
    return QStringLiteral(VANTREL_LANGUAGES).split(QLatin1Char(' '));
}

QString ProgramLanguage::chosenFrom(const QStringList& desktopLanguages)
{
    const QStringList languages = translated();
    for (QString wanted : desktopLanguages) {
        wanted.replace(QLatin1Char('-'), QLatin1Char('_'));
        QString base = wanted.section(QLatin1Char('_'), 0, 0);
        // English ends the search at its place in the list: after "en-GB", a translated language
        // further down is not taken.
        if (base == QLatin1String("en") || base == QLatin1String("C")) {
            return {};
        }
        // "pt_BR" itself; "de_AT" by its language; "pt" alone, or "pt_PT", has no translation.
        QString region = wanted.section(QLatin1Char('_'), 0, 1);
        if (languages.contains(region)) {
            return region;
        }
        if (languages.contains(base)) {
            return base;
        }
    }
    return {};
}

ProgramLanguage::ProgramLanguage() : ProgramLanguage(chosenFrom(QLocale::system().uiLanguages())) {}

ProgramLanguage::ProgramLanguage(const QString& language)
    : englishPlurals(programFile(QStringLiteral("en")), folder)
{
    // Qt asks the translator installed last first, so the English forms go in before the others
    // and answer what those leave untranslated.
    QCoreApplication::installTranslator(&englishPlurals);
    // Qt's own texts are loaded only once the program's are, so that the dialogs do not speak a
    // language that the rest of the window lacks.
    if (!language.isEmpty() && program.load(programFile(language), folder)) {
        QCoreApplication::installTranslator(&program);
        if (qt.load(QStringLiteral("qtbase_%1").arg(language),
                    QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
            QCoreApplication::installTranslator(&qt);
        }
    }
    setTextLookup(fromToolkit);
}

ProgramLanguage::~ProgramLanguage()
{
    setTextLookup(nullptr);
    QCoreApplication::removeTranslator(&qt);
    QCoreApplication::removeTranslator(&program);
    QCoreApplication::removeTranslator(&englishPlurals);
}

const std::vector<std::string>& segmentCaptionsInEveryLanguage()
{
    // Read from the translations once, at the first paste: they do not change while the program
    // runs.
    static const std::vector<std::string> captions = [] {
        std::vector<std::string> all(englishSegmentCaptions.begin(), englishSegmentCaptions.end());
        for (const QString& language : ProgramLanguage::translated()) {
            // Loaded but not installed, so the language that the program speaks stays as it is.
            QTranslator translator;
            if (!translator.load(programFile(language), folder)) {
                continue;
            }
            for (const char* caption : englishSegmentCaptions) {
                const QString translatedCaption = translator.translate("SegmentCaptions", caption);
                // A caption without a translation comes back empty and is left out; its English
                // form is in the list already.
                if (!translatedCaption.isEmpty()) {
                    all.push_back(translatedCaption.toStdString());
                }
            }
        }
        return all;
    }();
    return captions;
}
