// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <functional>

class QWidget;

// A message beside the window, not over it, which blocks no command: Exit, and every other
// command, still work while it is shown. It goes when it is closed.
void tellBeside(QWidget& window, const QString& title, const QString& text);

// A question of the same kind, whose answer `accept` performs what `accepted` does.
void offerBeside(QWidget& window, const QString& title, const QString& text, const QString& accept,
                 std::function<void()> accepted);
// Whether to save first, as an editor asks before it closes a document: Save performs `save`,
// Discard `discard`, and Cancel nothing.
void askToSaveBeside(QWidget& window, const QString& title, const QString& text,
                     std::function<void()> save, std::function<void()> discard);
