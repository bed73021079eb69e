// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_exchange.h"

#include "board.h"
#include "board_clipboard.h"
#include "figure_file.h"
#include "message_beside.h"
#include "pair_text.h"
#include "program_language.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>

// Moves pairs and figures between the board, the clipboard and files. Both saves share one path:
// ask for a file name, write, then report a problem or return the name. The source set here stands
// in for the dialog of either save. Pasting tries the text as a single pair first and as a lesson
// after that.
void BoardExchange::setSaveFileNameSource(std::function<QString()> source)
{
    saveFileNameSource = std::move(source);
}

void BoardExchange::copy(const std::string& firstSegment, const std::string& secondSegment) const
{
    copyBoardToClipboard(board.shownPicture(),
                         QString::fromStdString(copiedPairText(firstSegment, secondSegment)));
}

Pasted BoardExchange::pasted() const
{
    const std::string text = QGuiApplication::clipboard()->text().toStdString();
    const PairReading reading = pairFromText(text, segmentCaptionsInEveryLanguage());
    if (reading.pair) {
        return {reading.pair, std::nullopt};
    }
    LessonReading lesson = lessonFromText(text);
    // A lesson needs two pairs at least. With fewer, the message gives the reason from the reading
    // as a pair.
    if (lesson.lesson.size() >= 2) {
        return {std::nullopt, std::move(lesson)};
    }
    //: %1 says why, as "Found 3 numbers; a pair takes eight, ...".
    const QString why = tr("Nothing was pasted. %1").arg(QString::fromStdString(reading.problem));
    tellBeside(window, tr("Paste a pair"), why);
    // Both members empty tell the caller that nothing was pasted and that the learner has been
    // told.
    return {};
}

QString BoardExchange::saveFigure(const FigureCaption& caption) const
{
    // The caption is captured by reference, which holds because saveWith calls the writer before
    // it returns.
    return saveWith(figureFileNameFromDialog, [this, &caption](const QString& path) {
        return writeFigure(board, caption, path);
    });
}

QString BoardExchange::saveTactileFigure() const
{
    return saveWith(tactileFileNameFromDialog,
                    [this](const QString& path) { return writeTactileFigure(board, path); });
}

// The writer returns an empty string for success and otherwise the message to show. A cancel and a
// failure both return an empty name, but only the failure is told.
QString BoardExchange::saveWith(QString (*askForPath)(QWidget*),
                                const std::function<QString(const QString&)>& write) const
{
    const QString path = saveFileNameSource ? saveFileNameSource() : askForPath(&window);
    if (path.isEmpty()) {
        return {};
    }
    const QString problem = write(path);
    if (!problem.isEmpty()) {
        tellBeside(window, tr("Save the figure"), problem);
        return {};
    }
    return QFileInfo(path).fileName();
}
