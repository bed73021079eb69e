// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QString>
#include <QStringList>

// The text with its formulas in words ("(p3-p1)x(p2-p1)" as "the cross product of p3 minus p1
// and p2 minus p1"), as a speech synthesizer reads them as they are meant.
QString inSpokenWords(const QString& written);
// A question as a screen reader says it, after what the last answer was told, if anything, and
// with its answers and their keys: "Do p3 and p4 lie on different sides of the line through p1 and
// p2, or on it? 1: On different sides. 2: On the same side. 3: On the line." Formulas in words.
QString spokenQuestion(const QString& question, const QStringList& answers,
                       const QString& toldBefore = {});
// What an answer was told, and the count of right answers so far, as a screen reader says them.
QString spokenAnswerTold(const QString& told, const QString& score);
