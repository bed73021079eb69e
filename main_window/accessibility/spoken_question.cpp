// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_question.h"

#include "spoken_words.h"

#include <QCoreApplication>

QString inSpokenWords(const QString& written)
{
    return QString::fromStdString(inWords(written.toStdString()));
}

QString spokenQuestion(const QString& question, const QStringList& answers,
                       const QString& toldBefore)
{
    QString words = toldBefore.isEmpty() ? question : toldBefore + ' ' + question;
    for (int index = 0; index < answers.size(); ++index) {
        //: An answer after its question, said with its key: %1 the key, %2 the answer.
        words +=
            ' ' +
            QCoreApplication::translate("Announcer", "%1: %2.").arg(index + 1).arg(answers[index]);
    }
    return inSpokenWords(words);
}

QString spokenAnswerTold(const QString& told, const QString& score)
{
    return inSpokenWords(told.isEmpty() ? score + '.' : told + ' ' + score + '.');
}
