// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board_notes.h"

class QFont;
class QPainter;

// The notes' letters in the font, measured in board pixels.
Lettering notesLettering(const QFont& font);

// Draws the notes, antialiased, with a painter whose coordinates are board pixels, at whatever
// density its device has.
void paintNotes(QPainter& painter, const BoardNotes& notes, const QFont& font);
// One flat rectangle's line or one arrow of them, with an antialiased painter.
void paintNote(QPainter& painter, const NoteLine& line);
void paintNote(QPainter& painter, const NoteArrow& arrow);
