// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board_exchange.h"

#include "board.h"
#include "board_clipboard.h"
#include "figure_file.h"
#include "pair_text.h"

#include <QClipboard>
#include <QFileInfo>
#include <QGuiApplication>
#include <QMessageBox>

// Carries pairs and figures between the board and the clipboard or files. Both kinds of saving run
// through one routine that takes the path dialog and the writer as functions, and failures of
// pasting or saving are told in a message box that does not hold up the caller.
void BoardExchange::setSaveFileNameSource(std::function<QString()> source)
{
    saveFileNameSource = std::move(source);
}

void BoardExchange::copy(const std::string& firstSegment, const std::string& secondSegment) const
{
    copyBoardToClipboard(board.shownPicture(),
                         QString::fromStdString(copiedPairText(firstSegment, secondSegment)));
}

std::optional<SegmentPair> BoardExchange::pastedPair() const
{
    const PairReading reading = pairFromText(QGuiApplication::clipboard()->text().toStdString());
    // The user has already been told of the problem when an empty result goes back, so the caller
    // need not report it.
    if (!reading.pair) {
        tell(tr("Paste a pair"),
             tr("Nothing was pasted. %1").arg(QString::fromStdString(reading.problem)));
    }
    return reading.pair;
}

QString BoardExchange::saveFigure() const
{
    return saveWith(figureFileNameFromDialog, writeFigure);
}

QString BoardExchange::saveTactileFigure() const
{
    return saveWith(tactileFileNameFromDialog, writeTactileFigure);
}

QString BoardExchange::saveWith(QString (*askForPath)(QWidget*),
                                QString (*write)(const Board&, const QString&)) const
{
    // A source that has been set replaces the dialog for both kinds of figure. An empty path ends
    // the save without a message.
    const QString path = saveFileNameSource ? saveFileNameSource() : askForPath(&window);
    if (path.isEmpty()) {
        return {};
    }
    const QString problem = write(board, path);
    if (!problem.isEmpty()) {
        tell(tr("Save the figure"), problem);
        return {};
    }
    // Only the name, without its folder; an empty result means that no save was completed.
    return QFileInfo(path).fileName();
}

void BoardExchange::tell(const QString& title, const QString& text) const
{
    // Nobody keeps the box: it deletes itself when closed, or goes with the window that is its
    // parent.
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, &window);
    box->setAttribute(Qt::WA_DeleteOnClose);
    // Beside the window, not over it: Exit, and every other command, still work.
    box->setWindowModality(Qt::NonModal);
    box->show();
}
