// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform2.h"

#include "help_accessibility.h"
#include "link_colour.h"
#include "ui_tform2.h"
#include "window_style.h"

TForm2::TForm2(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm2>())
{
    installHelpAccessibility();
    ui->setupUi(this);
    //: %1 is the program's version, as 1.1. A line 186 px wide: about 40 characters.
    ui->Label3->setText(
        tr("Vantrel %1, by the Vantrel authors").arg(QStringLiteral(VANTREL_VERSION)));
    styleFixedWindow(*this, {587, 359});
    fitCaptionsToText(*this);
    // The program goes on while the help window is hidden or closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    colourTheLink();
    // A screen reader reads the window's texts as it opens, but not its link: the first sentence
    // is said whole, with the link's words, and the link can still be pressed on its own.
    ui->Label1->setAccessibleName(ui->Label1->text() + ' ' + ui->Label2->text());

    connect(ui->Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(ui->Label2, &LinkLabel::clicked, this, &TForm2::Label2Click);
}

TForm2::~TForm2() = default;

void TForm2::setUrlOpener(UrlOpener opener)
{
    openUrl = std::move(opener);
}

void TForm2::changeEvent(QEvent* event)
{
    if (event->type() == QEvent::PaletteChange) {
        colourTheLink();
    }
    QWidget::changeEvent(event);
}

// The link is told apart from the text around it by its colour alone, which must read well on
// the window's background, light or dark.
void TForm2::colourTheLink()
{
    QPalette linkColours = ui->Label2->palette();
    linkColours.setColor(QPalette::WindowText, linkColourOn(palette().color(QPalette::Window)));
    ui->Label2->setPalette(linkColours);
}

void TForm2::Button1Click()
{
    hide();
}

void TForm2::Label2Click()
{
    QFont underlined = ui->Label1->font();
    underlined.setUnderline(true);
    ui->Label1->setFont(underlined);
    // Where no browser can be started, Qt says so on standard error; the window stays as it is,
    // and the link's tooltip gives the page's address to open by hand.
    openUrl(QUrl(QStringLiteral(VANTREL_ALGORITHM_PAGE)));
}
