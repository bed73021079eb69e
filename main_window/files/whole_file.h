// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QByteArray>
#include <QString>

// Writes the file beside its place and renames it over the old one only once it is whole, so
// that it appears whole or not at all. Empty on success, else why it failed.
QString writeWholeFile(const QByteArray& contents, const QString& path);
