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
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <vector>

namespace {

// Turns one pair into a set of SVG files, one for each stage of its explanation, named after a
// single chosen name. Every figure is drawn in memory before the disk is touched. The names are
// then compared with what exists: with nothing to replace or remove the write runs at once, else
// it is handed on with a question as the action to accept.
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
    // Without lettering the notes stay empty. Notes and caption words both come from what this
    // stage has explained, so they keep in step with each other.
    const BoardNotes notes =
        lettering ? boardNotes(pair, stage.explained, *lettering) : BoardNotes{};
    const FigureCaption caption = figureCaption(name, stagesDone, stage.message,
                                                figureInWords(pair, stage.explained).description);
    return QByteArray::fromStdString(figureSvg(board.canvas().figure(), notes, caption));
}

// The longest explanation: the pair, then Step 1 to Step 5.
constexpr int mostStages = 6;

// The file of the stage, named after the file chosen.
QString stagePath(const QString& chosen, int done)
{
    // The ending is dropped only when it is svg, in either case: "a.b.SVG" gives "a.b-pair.svg",
    // while "fig.v2" keeps its whole name and gives "fig.v2-pair.svg".
    const QFileInfo file(chosen);
    const QString base = file.suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0
                             ? file.dir().filePath(file.completeBaseName())
                             : chosen;
    return base +
           (done == 0 ? QStringLiteral("-pair.svg") : QStringLiteral("-step%1.svg").arg(done));
}

std::vector<StageFile> stageFiles(const QString& chosen, const SegmentPair& pair,
                                  const std::string& name,
                                  const std::optional<Lettering>& lettering)
{
    const std::vector<ExplainedStage> stages = explanationStages(pair);
    std::vector<StageFile> files;
    // The index is also the number of stages done: 0 is the pair alone, 1 the figure after Step 1.
    for (std::size_t done = 0; done < stages.size(); ++done) {
        const int stage = static_cast<int>(done);
        files.push_back(
            {stagePath(chosen, stage), stageSvg(pair, name, stage, stages[done], lettering)});
    }
    return files;
}

// The files of the same names for the stages that this pair's explanation does not reach: left,
// they would mix another pair's later stages into the set.
QStringList staleFiles(const QString& chosen, std::size_t stagesSaved)
{
    QStringList stale;
    // Starts at the first number that the new set does not use: with three stages saved (0 to 2)
    // it looks for step3, step4 and step5. mostStages must not be less than the longest
    // explanation, or leftovers beyond it go unnoticed.
    for (int done = static_cast<int>(stagesSaved); done < mostStages; ++done) {
        if (QFileInfo::exists(stagePath(chosen, done))) {
            stale << stagePath(chosen, done);
        }
    }
    return stale;
}

QString fileNames(const QStringList& paths)
{
    QStringList names;
    for (const QString& path : paths) {
        names << QFileInfo(path).fileName();
    }
    return names.join(QStringLiteral(", "));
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
    // A source that is set replaces the dialog altogether. The dialog does not confirm overwriting
    // because the chosen name itself is never written: "segments.svg" only lends its base to the
    // stage files, which are checked below.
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
    const QStringList stale = staleFiles(chosen, files.size());
    // Holds its own copies of the files, the stale paths and the callback, so it can run after
    // save() has returned; it still reaches the window through this object, which must be alive
    // then.
    const auto write = [this, files, stale, saved = std::move(saved)] {
        // The first failure ends the run: files already written stay, nothing stale is removed and
        // the callback is not called.
        for (const StageFile& file : files) {
            const QString problem = writeWholeFile(file.contents, file.path);
            if (!problem.isEmpty()) {
                tellBeside(window, tr("Save all stages"),
                           tr("The stages could not be saved as %1: %2.")
                               .arg(QDir::toNativeSeparators(file.path), problem));
                return;
            }
        }
        // Removal waits until every stage is written, so a failed write costs no old file.
        for (const QString& path : stale) {
            QFile file(path);
            if (!file.remove()) {
                tellBeside(window, tr("Save all stages"),
                           //: %1 is a file's place, %2 why it could not be removed.
                           tr("The stages were saved, but %1, of another pair, could not be "
                              "removed: %2.")
                               .arg(QDir::toNativeSeparators(path), file.errorString()));
                return;
            }
        }
        // The first file is named, so the count leaves it out: six files give "segments-pair.svg"
        // and 5 more. This needs at least one stage.
        saved(
            //: Said as "Saved to %1 and %n more files": %1 is the first file's name.
            tr("%1 and %n more files", nullptr, static_cast<int>(files.size() - 1))
                .arg(QFileInfo(files.front().path).fileName()));
    };
    QStringList existing;
    for (const StageFile& file : files) {
        if (QFileInfo::exists(file.path)) {
            existing << file.path;
        }
    }
    if (existing.isEmpty() && stale.isEmpty()) {
        write();
        return;
    }
    // The wording follows what the write will do, and the button says "Remove" only when nothing
    // is replaced. After a set of six, a pair with three stages replaces pair, step1 and step2 and
    // removes step3 to step5.
    QString question;
    QString accept = tr("Replace");
    if (stale.isEmpty()) {
        question = tr("These files exist already: %1. Replace them?").arg(fileNames(existing));
    } else if (existing.isEmpty()) {
        //: %1 names the files, a comma between two.
        question = tr("Remove the files of another pair's later stages, which this pair's "
                      "explanation does not reach: %1?")
                       .arg(fileNames(stale));
        accept = tr("Remove");
    } else {
        //: %1 names the files replaced, %2 those removed, a comma between two.
        question = tr("These files exist already: %1. Replace them, and remove the files of "
                      "another pair's later stages: %2?")
                       .arg(fileNames(existing), fileNames(stale));
    }
    offerBeside(window, tr("Save all stages"), question, accept, write);
}
