// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "whole_file.h"

#include <QSaveFile>

// The last of it reaches the disk only when it is flushed, which commit() does without telling of
// a failure.
QString writeWholeFile(const QByteArray& contents, const QString& path)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly) || file.write(contents) != contents.size() ||
        !file.flush() || !file.commit()) {
        return file.errorString();
    }
    return {};
}
