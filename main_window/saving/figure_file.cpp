// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "figure_file.h"

#include "board.h"
#include "figure_caption.h"
#include "tactile_figure.h"
#include "whole_file.h"

#include <QBuffer>
#include <QCoreApplication>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>

namespace {

// The file dialogs' filters; the patterns in parentheses stay as they are.
QString pngFilter()
{
    return QCoreApplication::translate("FigureFile", "PNG image (*.png)");
}

QString svgFilter()
{
    return QCoreApplication::translate("FigureFile", "SVG drawing, sharp at any size (*.svg)");
}

// Looks at the last suffix in any case: both a.svg and a.b.SVG count.
bool isSvg(const QString& path)
{
    return QFileInfo(path).suffix().compare(QLatin1String("svg"), Qt::CaseInsensitive) == 0;
}

// Empty on success, else a whole translated sentence with the path and the reason, ready to show.
QString writeWhole(const QByteArray& contents, const QString& path)
{
    const QString problem = writeWholeFile(contents, path);
    if (problem.isEmpty()) {
        return {};
    }
    return QCoreApplication::translate("FigureFile", "The figure could not be saved as %1: %2.")
        .arg(QDir::toNativeSeparators(path), problem);
}

} // namespace

QString figureFileNameFromDialog(QWidget* parent)
{
    // Starts as the PNG filter, and the dialog puts the learner's choice into it.
    QString chosenFilter = pngFilter();
    QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("FigureFile", "Save the figure"),
        QDir::home().filePath(QStringLiteral("segments.png")),
        pngFilter() + QStringLiteral(";;") + svgFilter(), &chosenFilter);
    const QString suffix = QFileInfo(path).suffix().toLower();
    // A typed png or svg wins over the chosen filter. Any other ending is taken as part of the
    // name: lesson.v2 with the PNG filter becomes lesson.v2.png. A cancelled dialog stays empty,
    // which the caller reads as a cancel.
    if (!path.isEmpty() && suffix != QLatin1String("png") && suffix != QLatin1String("svg")) {
        // The filters are translated, so the choice is compared with the same function's text, not
        // with a fixed string.
        path += chosenFilter == svgFilter() ? QStringLiteral(".svg") : QStringLiteral(".png");
    }
    return path;
}

// The path's suffix alone picks the format: svg gives a drawing made from the figure and notes,
// anything else the board's pixels as PNG. Both are built in memory and go through the same write.
QString writeFigure(const Board& board, const FigureCaption& caption, const QString& path)
{
    QByteArray contents;
    if (isSvg(path)) {
        contents =
            QByteArray::fromStdString(figureSvg(board.canvas().figure(), board.notes(), caption));
    } else {
        QImage picture = board.shownPicture();
        // The caption travels inside the PNG as text entries, so it must be set before the picture
        // is encoded.
        picture.setText(QStringLiteral("Title"), QString::fromStdString(caption.title));
        picture.setText(QStringLiteral("Description"), QString::fromStdString(caption.description));
        // Encoding into a byte array keeps the file untouched until the contents are handed over
        // in one piece.
        QBuffer buffer(&contents);
        buffer.open(QIODevice::WriteOnly);
        picture.save(&buffer, "PNG");
    }
    return writeWhole(contents, path);
}

QString tactileFileNameFromDialog(QWidget* parent)
{
    QString path = QFileDialog::getSaveFileName(
        parent, QCoreApplication::translate("FigureFile", "Save for tactile printing"),
        QDir::home().filePath(QStringLiteral("segments-tactile.svg")), svgFilter());
    // This figure is written as SVG alone, so any other ending gets one added: map.png becomes
    // map.png.svg.
    if (!path.isEmpty() && !isSvg(path)) {
        path += QStringLiteral(".svg");
    }
    return path;
}

// Writes SVG whatever the path's suffix; the dialog above is what keeps the name in step.
QString writeTactileFigure(const Board& board, const QString& path)
{
    return writeWhole(QByteArray::fromStdString(tactileFigureSvg(board.figure())), path);
}
