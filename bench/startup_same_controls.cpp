// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_sizes.h"
#include "quit_on_first_paint.h"
#include "segment_captions.h"
#include "ui_tform1.h"
#include "window_style.h"

#include <QApplication>

// The floor for Vantrel's start-up: its main window's form in English, with the same texts, the
// same geometry and the program's font, but every control a plain Qt one and none of the
// program's own work: no board picture, no icon, no disabled commands, no tooltips, no captions
// measured (their sizes are written out).
int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    QApplication::setFont(programFont());
    QWidget window;
    Ui::TForm1 form;
    form.setupUi(&window);
    for (QLabel* first : {form.Label2, form.Label14}) {
        first->setText(QString::fromStdString(segmentCaption(1)));
    }
    for (QLabel* second : {form.Label3, form.Label15}) {
        second->setText(QString::fromStdString(segmentCaption(2)));
    }
    window.setFixedSize(window.size());
    for (const CaptionSize& caption : englishCaptionSizes) {
        window.findChild<QWidget*>(QString::fromLatin1(caption.label))
            ->resize(caption.width, caption.height);
    }
    quitOnFirstPaint(window);
    window.show();
    return QApplication::exec();
}
