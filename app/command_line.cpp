// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "command_line.h"

#include "field_bounds.h"
#include "integer_text.h"
#include "pair_text.h"
#include "program_language.h"
#include "results.h"

#include <QCommandLineParser>
#include <QCoreApplication>
#include <QFile>
#include <QFileInfo>
#include <array>
#include <cstdio>

namespace {

// The options Qt's application object takes for itself, with or without a value.
constexpr std::array<const char*, 13> qtOptionsWithValue{
    "platform",    "platformpluginpath", "platformtheme", "plugin",  "qwindowgeometry",
    "qwindowicon", "qwindowtitle",       "session",       "display", "geometry",
    "style",       "stylesheet",         "qmljsdebugger"};
// These get no value name, so the parser does not take the argument after one of them as its
// value.
constexpr std::array<const char*, 5> qtOptionsAlone{"reverse", "widgetcount", "nograb", "dograb",
                                                    "sync"};

// Named only so that the parser lets them by; --help-all lists them.
void letQtOptionsBy(QCommandLineParser& parser)
{
    const auto add = [&parser](const char* name, bool takesValue) {
        QCommandLineOption option(QString::fromLatin1(name));
        // The value name is what makes the parser expect a value. Without it, the "fusion" of
        // "-style fusion" would be left over as a positional argument and be taken for a lesson
        // file.
        if (takesValue) {
            option.setValueName(QStringLiteral("value"));
        }
        option.setFlags(QCommandLineOption::HiddenFromHelp);
        parser.addOption(option);
    };
    for (const char* name : qtOptionsWithValue) {
        add(name, true);
    }
    for (const char* name : qtOptionsAlone) {
        add(name, false);
    }
}

// The parser's own help text leaves out options flagged as hidden, so this list is built from the
// same two arrays that letQtOptionsBy registers.
QString qtOptionsHelp()
{
    QString text = '\n' +
                   QCoreApplication::translate(
                       "CommandLine", "Qt's own options, taken by Qt as by any Qt program:") +
                   '\n';
    for (const char* name : qtOptionsWithValue) {
        text += QStringLiteral("  -%1 <value>\n").arg(QLatin1String(name));
    }
    for (const char* name : qtOptionsAlone) {
        text += QStringLiteral("  -%1\n").arg(QLatin1String(name));
    }
    return text;
}

void say(std::FILE* stream, const QString& text)
{
    // The temporary byte array lives until the end of the full expression, so the pointer stays
    // valid throughout the call.
    std::fputs(text.toLocal8Bit().constData(), stream);
}

// vantrel --summary FILE...: the class's results summed, a file that is none named with its line
// and why; 1 where one was not read, 2 where none was given.
int summarise(const QStringList& files)
{
    if (files.isEmpty()) {
        say(stderr, QStringLiteral("vantrel: %1\n")
                        .arg(QCoreApplication::translate(
                            "CommandLine", "--summary takes the results files to sum.")));
        return 2;
    }
    std::vector<GivenAnswer> answers;
    int status = 0;
    for (const QString& name : files) {
        QFile file(name);
        if (!file.open(QIODevice::ReadOnly)) {
            //: vantrel --summary: %1 is a file's name, %2 why it could not be read.
            say(stderr, QStringLiteral("vantrel: %1\n")
                            .arg(QCoreApplication::translate("CommandLine", "%1: %2")
                                     .arg(name, file.errorString())));
            status = 1;
            continue;
        }
        const ResultsReading reading = resultsFromFile(file.readAll().toStdString());
        if (reading.badLine != 0) {
            //: vantrel --summary: %1 is a file's name, %2 a line's number, %3 what is wrong.
            say(stderr, QStringLiteral("vantrel: %1\n")
                            .arg(QCoreApplication::translate("CommandLine", "%1, line %2: %3")
                                     .arg(name)
                                     .arg(reading.badLine)
                                     .arg(QString::fromStdString(reading.problem))));
            status = 1;
            continue;
        }
        answers.insert(answers.end(), reading.answers.begin(), reading.answers.end());
    }
    say(stdout, QString::fromStdString(resultsSummary(answers)));
    return status;
}

} // namespace

CommandLine readCommandLine(int argc, char* argv[])
{
    if (argc <= 1) {
        return {};
    }
    int count = argc;
    const QCoreApplication parsing(count, argv); // the parser's program name and texts
    const ProgramLanguage language;
    QCoreApplication::setApplicationVersion(QStringLiteral(VANTREL_VERSION));

    QCommandLineParser parser;
    parser.setSingleDashWordOptionMode(QCommandLineParser::ParseAsLongOptions);
    parser.setApplicationDescription(
        //: The first line of vantrel --help.
        QCoreApplication::translate("CommandLine",
                                    "Shows whether two line segments cross and explains the "
                                    "cross-product test step by step."));
    const QCommandLineOption help = parser.addHelpOption();
    const QCommandLineOption version = parser.addVersionOption();
    const QCommandLineOption summary(
        QStringLiteral("summary"),
        //: vantrel --help: the option that sums a class's results files, given after it.
        QCoreApplication::translate("CommandLine",
                                    "Print, without a window, the results files given summed: "
                                    "each part of the test right of asked, and the pairs most "
                                    "often wrong."));
    parser.addOption(summary);
    parser.addPositionalArgument(
        QStringLiteral("X1..Y4"),
        //: vantrel --help: %1 is the lowest coordinate, %2 the highest x, %3 the highest y.
        QCoreApplication::translate("CommandLine",
                                    "Start with this pair in the coordinate fields, drawn as "
                                    "Construct draws it; each x from %1 to %2, each y from %1 to "
                                    "%3.")
            .arg(QString::number(typedMinimum), QString::number(typedXMaximum),
                 QString::number(typedYMaximum)),
        QStringLiteral("[X1 Y1 X2 Y2 X3 Y3 X4 Y4 |"));
    // The usage line joins the two syntaxes: "[X1 Y1 X2 Y2 X3 Y3 X4 Y4 | FILE]".
    parser.addPositionalArgument(
        QStringLiteral("FILE"),
        QCoreApplication::translate("CommandLine",
                                    "Start with this lesson, a text file of pairs, one a line, at "
                                    "its first pair."),
        QStringLiteral("FILE]"));
    letQtOptionsBy(parser);

    const QStringList arguments = QCoreApplication::arguments();
    QStringList options{arguments.first()}; // the program's name
    QStringList numbers;
    // A number, negative ones too, is a coordinate, never an option: "-5" is an x1 out of its
    // range, not an option named 5.
    for (const QString& argument : arguments.mid(1)) {
        (isWholeNumber(argument.toStdString()) ? numbers : options) << argument;
    }
    if (!parser.parse(options)) {
        say(stderr, QStringLiteral("vantrel: %1\n").arg(parser.errorText()));
        return {std::nullopt, {}, 2};
    }
    if (parser.isSet(help) || parser.isSet(QStringLiteral("help-all"))) {
        say(stdout, parser.helpText());
        if (parser.isSet(QStringLiteral("help-all"))) {
            say(stdout, qtOptionsHelp());
        }
        return {std::nullopt, {}, 0};
    }
    if (parser.isSet(version)) {
        say(stdout, QStringLiteral("vantrel %1\n").arg(QStringLiteral(VANTREL_VERSION)));
        return {std::nullopt, {}, 0};
    }
    const QStringList others = parser.positionalArguments();
    if (parser.isSet(summary)) {
        return {std::nullopt, {}, summarise(numbers + others)};
    }
    if (numbers.isEmpty() && others.size() == 1) {
        return {std::nullopt, QFileInfo(others.first()).absoluteFilePath(), std::nullopt};
    }
    numbers << others;
    if (numbers.isEmpty()) {
        return {};
    }
    const PairReading reading = pairFromText(numbers.join(QLatin1Char(' ')).toStdString());
    if (!reading.pair) {
        say(stderr, QStringLiteral("vantrel: %1\n").arg(QString::fromStdString(reading.problem)));
        return {std::nullopt, {}, 2};
    }
    return {reading.pair, {}, std::nullopt};
}
