// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "lesson_files.h"

#include "message_beside.h"
#include "whole_file.h"

#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <algorithm>

namespace {

// The file dialogs' filters; the patterns in parentheses stay as they are.
QString lessonFilter()
{
    return LessonFiles::tr("Lessons (*.txt *.csv *.tsv)");
}

QString anyFilter()
{
    return LessonFiles::tr("All files (*)");
}

// The most problem lines a message lists; with 11 problems, 8 are listed and the last line counts
// the other 3.
constexpr int problemLinesShown = 8;

} // namespace

void LessonFiles::setOpenFileNameSource(std::function<QString()> source)
{
    openFileNameSource = std::move(source);
}

void LessonFiles::setSaveFileNameSource(std::function<QString()> source)
{
    saveFileNameSource = std::move(source);
}

std::optional<Lesson> LessonFiles::openFromDialog()
{
    // A source that has been set takes the dialog's place; an empty path from either means that
    // nothing was chosen.
    const QString path =
        openFileNameSource
            ? openFileNameSource()
            : QFileDialog::getOpenFileName(&window, tr("Open a lesson"),
                                           lastPath.isEmpty() ? QDir::homePath() : lastPath,
                                           lessonFilter() + QStringLiteral(";;") + anyFilter());
    if (path.isEmpty()) {
        return std::nullopt;
    }
    return open(path);
}

// Reads and checks the file in stages, each failure telling the user and returning nothing: it
// cannot be opened, cannot be read, is refused as a whole, or holds no pair. A file with some bad
// lines still opens, with a message listing them.
std::optional<Lesson> LessonFiles::open(const QString& path)
{
    const QString name = QDir::toNativeSeparators(path);
    const QString title = tr("Open a lesson");
    QFile file(path);
    if (QFileInfo(path).isDir() || !file.open(QIODevice::ReadOnly)) {
        // Both values go in through one arg() call, so a "%2" within a file name is not taken for
        // a placeholder.
        tellBeside(
            window, title,
            tr("%1 could not be opened: %2.")
                .arg(name, QFileInfo(path).isDir() ? tr("it is a folder") : file.errorString()));
        return std::nullopt;
    }
    // One byte more than a lesson may have tells a file that is too large without reading it all.
    const QByteArray contents = file.read(static_cast<qint64>(lessonSizeLimit) + 1);
    // read() gives no sign of failure in what it returns, so without this test a failed read could
    // pass for an empty or shorter file.
    if (file.error() != QFileDevice::NoError) {
        tellBeside(window, title, tr("%1 could not be read: %2.").arg(name, file.errorString()));
        return std::nullopt;
    }
    // The view borrows the bytes of contents without copying them, so contents has to outlive the
    // parsing.
    const LessonReading reading = lessonFromText(
        std::string_view(contents.constData(), static_cast<std::size_t>(contents.size())));
    if (!reading.refused.empty()) {
        tellBeside(window, title,
                   tr("%1 is no lesson. %2").arg(name, QString::fromStdString(reading.refused)));
        return std::nullopt;
    }
    if (reading.lesson.empty()) {
        tellBeside(window, title,
                   tr("%1 gives no pair, so no lesson was opened.").arg(name) +
                       problemLines(reading.problems));
        return std::nullopt;
    }
    if (!reading.problems.empty()) {
        // tr() fills in %n before arg() puts in the name, and the problem lines are joined on
        // afterwards, so percent signs in either are left as they are.
        tellBeside(window, title,
                   //: %1 is the file's name; %n the number of pairs opened.
                   tr("Of %1, %n pairs are open; these lines give none:", nullptr,
                      static_cast<int>(reading.lesson.size()))
                           .arg(name) +
                       problemLines(reading.problems));
    }
    // Set only once a lesson has been read, so a failed attempt leaves the place where the next
    // dialog starts unchanged.
    lastPath = path;
    return reading.lesson;
}

void LessonFiles::offerPasted(const LessonReading& reading, std::function<void(const Lesson&)> open)
{
    // Offered only for two pairs or more.
    QString text = tr("The pasted text gives %n pairs, one a line.", nullptr,
                      static_cast<int>(reading.lesson.size()));
    if (!reading.problems.empty()) {
        text += ' ' + tr("These lines give none:") + problemLines(reading.problems);
    }
    // A copy for the callback, which may run after the caller's reading is gone.
    const Lesson lesson = reading.lesson;
    offerBeside(window, tr("Paste a lesson"), text, tr("Open as a lesson"),
                [lesson, open = std::move(open)] { open(lesson); });
}

QString LessonFiles::save(const Lesson& lesson)
{
    // Offers the file last opened or saved, or lesson.txt in the home folder when there has been
    // none.
    const QString suggested =
        lastPath.isEmpty() ? QDir::home().filePath(QStringLiteral("lesson.txt")) : lastPath;
    QString path =
        saveFileNameSource
            ? saveFileNameSource()
            : QFileDialog::getSaveFileName(&window, tr("Save the lesson"), suggested,
                                           lessonFilter() + QStringLiteral(";;") + anyFilter());
    // An empty result stands for both a cancelled and a failed save; only the failure shows a
    // message.
    if (path.isEmpty()) {
        return {};
    }
    const QString problem = writeWholeFile(QByteArray::fromStdString(lesson.text()), path);
    if (!problem.isEmpty()) {
        tellBeside(window, tr("Save the lesson"),
                   tr("The lesson could not be saved as %1: %2.")
                       .arg(QDir::toNativeSeparators(path), problem));
        return {};
    }
    // From here on, the next open or save dialog starts at the file just written.
    lastPath = path;
    // The name without its folders, which is not empty for a written file, so the caller can test
    // it for success.
    return QFileInfo(path).fileName();
}

void LessonFiles::askToSaveFirst(std::size_t added, std::function<void()> save,
                                 std::function<void()> discard)
{
    //: Asked before another lesson is opened; the buttons are Save, Discard and Cancel.
    const QString question = tr("%n pairs that the class added to this lesson are not saved. Save "
                                "the lesson before another one is opened?",
                                nullptr, static_cast<int>(added));
    // The two callbacks are moved on, not run here; the answer decides which of them is called.
    askToSaveBeside(window, tr("Open a lesson"), question, std::move(save), std::move(discard));
}

QString LessonFiles::problemLines(const std::vector<LessonProblem>& problems) const
{
    // Each line starts with its own line break, so the result can be added straight after a
    // sentence, and it is empty when there are no problems.
    QString lines;
    // Taking the smaller number keeps begin() + shown within the list: 3 problems give 3, and 20
    // give 8.
    const int shown = std::min(static_cast<int>(problems.size()), problemLinesShown);
    for (auto problem = problems.begin(); problem != problems.begin() + shown; ++problem) {
        lines += '\n' +
                 tr("Line %1: %2")
                     .arg(QString::number(problem->line), QString::fromStdString(problem->reason));
    }
    // Zero whenever all the problems fitted, and then no closing line is added.
    const int more = static_cast<int>(problems.size()) - shown;
    if (more > 0) {
        //: After the first lines that give no pair: how many more there are.
        lines += '\n' + tr("And %n more lines.", nullptr, more);
    }
    return lines;
}
