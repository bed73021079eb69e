// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "stage_figures.h"

#include "board.h"
#include "board_drawing.h"
#include "board_figure.h"
#include "explanation_stages.h"
#include "figure_in_words.h"
#include "message_beside.h"
#include "whole_file.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <vector>

namespace {

struct StageFile
{
    QString path;
    QByteArray contents;
};

// The board as the window draws it at the stage: drawn on a board of its own, never shown.
QByteArray stageSvg(const SegmentPair& pair, const std::string& name, int stagesDone,
                    const ExplainedStage& stage, const std::optional<Lettering>& lettering)
{
    Board board;
    resetBoard(board);
    drawPair(board, pair);
    if (stage.rectangles) {
        drawBoundingRectangles(board, pair);
    }
    const BoardNotes notes =
        lettering ? boardNotes(pair, stage.explained, *lettering) : BoardNotes{};
    const FigureCaption caption = figureCaption(name, stagesDone, stage.message,
                                                figureInWords(pair, stage.explained).description);
    return QByteArray::fromStdString(figureSvg(board.canvas().figure(), notes, caption));
}

std::vector<StageFile> stageFiles(const QString& chosen, const SegmentPair& pair,
                                  const std::string& name,
                                  const std::optional<Lettering>& lettering)
{
    const QFileInfo file(chosen);
    const QString base = file.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0
                             ? file.dir().filePath(file.completeBaseName())
                             : chosen;
    const std::vector<ExplainedStage> stages = explanationStages(pair);
    std::vector<StageFile> files;
    for (std::size_t done = 0; done < stages.size(); ++done) {
        const QString suffix =
            done == 0 ? QStringLiteral("-pair.svg") : QStringLiteral("-step%1.svg").arg(done);
        files.push_back(
            {base + suffix, stageSvg(pair, name, static_cast<int>(done), stages[done], lettering)});
    }
    return files;
}

} // namespace

void StageFigures::setSaveFileNameSource(std::function<QString()> source)
{
    saveFileNameSource = std::move(source);
}

void StageFigures::save(const SegmentPair& pair, const std::string& name,
                        const std::optional<Lettering>& lettering,
                        std::function<void(const QString& files)> saved)
{
    const QString chosen =
        saveFileNameSource
            ? saveFileNameSource()
            : QFileDialog::getSaveFileName(&window, tr("Save all stages"),
                                           QDir::home().filePath(QStringLiteral("segments.svg")),
                                           tr("SVG drawings, sharp at any size (*.svg)"), nullptr,
                                           QFileDialog::DontConfirmOverwrite);
    if (chosen.isEmpty()) {
        return;
    }
    const std::vector<StageFile> files = stageFiles(chosen, pair, name, lettering);
    const auto write = [this, files, saved = std::move(saved)] {
        for (const StageFile& file : files) {
            const QString problem = writeWholeFile(file.contents, file.path);
            if (!problem.isEmpty()) {
                tellBeside(window, tr("Save all stages"),
                           tr("The stages could not be saved as %1: %2.")
                               .arg(QDir::toNativeSeparators(file.path), problem));
                return;
            }
        }
        saved(
            //: Said as "Saved to %1 and %n more files": %1 is the first file's name.
            tr("%1 and %n more files", nullptr, static_cast<int>(files.size() - 1))
                .arg(QFileInfo(files.front().path).fileName()));
    };
    QStringList existing;
    for (const StageFile& file : files) {
        if (QFileInfo::exists(file.path)) {
            existing << QFileInfo(file.path).fileName();
        }
    }
    if (existing.isEmpty()) {
        write();
        return;
    }
    offerBeside(window, tr("Save all stages"),
                tr("These files exist already: %1. Replace them?").arg(existing.join(", ")),
                tr("Replace"), write);
}
