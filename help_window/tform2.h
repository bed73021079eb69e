// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QDesktopServices>
#include <QUrl>
#include <QWidget>
#include <functional>
#include <memory>

namespace Ui {
class TForm2;
}

// The help window: what the program does, the three ways to define the segments, and a link
// to a description of the algorithm.
class TForm2 : public QWidget
{
    Q_OBJECT

public:
    using UrlOpener = std::function<void(const QUrl&)>;

    explicit TForm2(QWidget* parent = nullptr);
    ~TForm2() override;

    // The link hands the page to this; by default to the desktop's handler for web addresses.
    void setUrlOpener(UrlOpener opener);

protected:
    void changeEvent(QEvent* event) override;

private:
    void colourTheLink();
    void placeTheLinkInItsSentence();
    void Button1Click();
    void Label2Click();

    std::unique_ptr<Ui::TForm2> ui;
    UrlOpener openUrl = [](const QUrl& url) { QDesktopServices::openUrl(url); };
};
