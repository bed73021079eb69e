// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "tform1.h"

#include <QObject>
#include <memory>

// A test class whose every test function gets a new main window, shown and active.
class MainWindowFixture : public QObject
{
    Q_OBJECT

protected slots:
    // QtTest calls these by name around each test function.
    void init();
    void cleanup();

protected:
    std::unique_ptr<TForm1> form;
};
