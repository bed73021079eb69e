// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "results_window.h"

#include <QPlainTextEdit>
#include <QVBoxLayout>

namespace {

// Room for a wrong answer's line, wrapped, at the main window's font.
constexpr int columns = 60;
constexpr int rows = 16;

} // namespace

ResultsWindow::ResultsWindow(QWidget* mainWindow)
    : SideWindow(mainWindow), shown(new QPlainTextEdit)
{
    setWindowTitle(tr("Results"));
    setObjectName(QStringLiteral("resultsWindow"));
    shown->setReadOnly(true);
    shown->setTextInteractionFlags(Qt::TextSelectableByKeyboard | Qt::TextSelectableByMouse);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(shown);
    const QFontMetrics metrics = fontMetrics();
    resize(metrics.averageCharWidth() * columns, metrics.lineSpacing() * rows);
}

void ResultsWindow::showText(const QString& text)
{
    shown->setPlainText(text);
    if (!isVisible()) {
        openBesideMainWindow(*shown);
    }
}

QString ResultsWindow::text() const
{
    return shown->toPlainText();
}
