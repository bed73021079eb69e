// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <functional>

class QWidget;

// Help: brings up the help window unless it is already shown, minimised or not. The window comes
// from a source, which may make it on the first request.
class HelpWindowOpener
{
public:
    void setSource(std::function<QWidget&()> source) { helpWindow = std::move(source); }
    void open() const;

private:
    std::function<QWidget&()> helpWindow;
};
