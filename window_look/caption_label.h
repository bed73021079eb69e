// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include <QFont>
#include <QLabel>
#include <QTextLayout>
#include <memory>

// A caption of one line that lays its text out once, for its size and for each paint after: a
// QLabel shapes its text for its size three times over and again at every paint. It is drawn as
// the QLabel it is, pixel for pixel; a text it does not lay out so (several lines, a shortcut,
// rich text) and a disabled caption are left to the QLabel.
class CaptionLabel : public QLabel
{
    Q_OBJECT

public:
    using QLabel::QLabel;

    // Takes the size that adjustSize gives a QLabel of the text, with the layout of a caption of
    // the same text and font where one is given.
    void fitToText(const CaptionLabel* sameText = nullptr);
    // The height of a caption of one line in the font.
    static int lineHeight(const QFont& font);

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    bool laidOut() const;
    qreal textHeight() const;

    std::shared_ptr<const QTextLayout> layout; // shared by the captions of one text
    QString laidOutText;
    QFont laidOutFont;
};
