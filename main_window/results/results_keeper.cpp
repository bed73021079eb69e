// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results_keeper.h"

#include "lesson_walk.h"
#include "message_beside.h"
#include "results_window.h"
#include "whole_file.h"

#include <QDateTime>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QInputDialog>
#include <QSettings>

namespace {

// Names are stored under this key; with another one the learner would be asked again.
constexpr auto nameSetting = "learner/name";

// Asked once, with the name remembered: an empty name is a choice too.
std::optional<QString> askedOnce(QWidget& window)
{
    // The program's settings, in ~/.config/Vantrel/Vantrel.conf.
    QSettings settings(QStringLiteral("Vantrel"), QStringLiteral("Vantrel"));
    // Tests that the key is there, not that the name has text, so a name left empty is not asked
    // for again.
    if (settings.contains(QLatin1String(nameSetting))) {
        return settings.value(QLatin1String(nameSetting)).toString();
    }
    bool given = false;
    const QString name = QInputDialog::getText(
        &window, ResultsKeeper::tr("Save the results"),
        ResultsKeeper::tr("Your name, for the teacher (you may leave it empty):"),
        QLineEdit::Normal, {}, &given);
    // A cancelled dialog stores nothing, so the next save asks again; this differs from an empty
    // name that was accepted.
    if (!given) {
        return std::nullopt;
    }
    // A name of spaces alone becomes the empty name.
    settings.setValue(QLatin1String(nameSetting), name.trimmed());
    return name.trimmed();
}

} // namespace

ResultsKeeper::ResultsKeeper(QWidget& mainWindow, const LessonWalk& walk)
    : QObject(&mainWindow), mainWindow(mainWindow), walk(walk)
{
}

// Sets the time and the case itself, replacing whatever the caller put there, so both belong to
// the moment of the answer.
void ResultsKeeper::add(GivenAnswer given)
{
    given.time = QDateTime::currentDateTime().toString(Qt::ISODate).toStdString();
    given.pairCase = walk.caseOf(given.pair);
    results.add(std::move(given));
    // The window's showText opens it when it is hidden, so without this test each answer would
    // bring a closed window back. One that is hidden catches up in showWindow.
    if (window != nullptr && window->isVisible()) {
        window->showText(overview());
    }
    emit added();
}

QString ResultsKeeper::overview() const
{
    if (results.empty()) {
        return tr("No answers yet: predict each step (F6), do each step yourself (F7), or check "
                  "a challenge (F8).");
    }
    return QString::fromStdString(resultsOverview(results.answers()));
}

void ResultsKeeper::showWindow()
{
    if (window == nullptr) {
        window = new ResultsWindow(&mainWindow);
    }
    window->showText(overview());
}

// Asks for the name, then the path, and only then builds the text and writes it. A cancel at
// either question ends the save with no message and no file.
void ResultsKeeper::save()
{
    const std::optional<QString> name = learnerName();
    if (!name) {
        return;
    }
    // Later saves in the session start from the file last written.
    const QString suggested =
        lastPath.isEmpty() ? QDir::home().filePath(QStringLiteral("results.csv")) : lastPath;
    // A path given by the source skips the dialog, and an empty one counts as a cancel.
    const QString path =
        saveFileNameSource
            ? saveFileNameSource()
            : QFileDialog::getSaveFileName(&mainWindow, tr("Save the results"), suggested,
                                           tr("Results for a spreadsheet (*.csv)"));
    if (path.isEmpty()) {
        return;
    }
    const std::string text = resultsFile(results.answers(), name->toStdString());
    const QString problem = writeWholeFile(QByteArray::fromStdString(text), path);
    // On failure the last path stays as it was and saved is not emitted.
    if (!problem.isEmpty()) {
        tellBeside(mainWindow, tr("Save the results"),
                   tr("The results could not be saved as %1: %2.")
                       .arg(QDir::toNativeSeparators(path), problem));
        return;
    }
    lastPath = path;
    // Listeners get the name without its folder.
    emit saved(QFileInfo(path).fileName());
}

// Nothing here means a cancel, while an empty string is a valid name. With a source set, the
// settings are neither read nor written.
std::optional<QString> ResultsKeeper::learnerName()
{
    return learnerNameSource ? learnerNameSource() : askedOnce(mainWindow);
}

void ResultsKeeper::setSaveFileNameSource(std::function<QString()> source)
{
    saveFileNameSource = std::move(source);
}

void ResultsKeeper::setLearnerNameSource(std::function<std::optional<QString>()> source)
{
    learnerNameSource = std::move(source);
}
