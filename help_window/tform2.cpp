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
    placeTheLinkInItsSentence();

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

// The first sentence with its link where the language puts it, each word after the one before
// it as the language's words measure, with the gaps that the form gives the English words.
void TForm2::placeTheLinkInItsSentence()
{
    const QString english = ui->Label1->text();
    //: The first line of the help window; %1 is the link to the page on the algorithm, "here.",
    //: placed where the language puts it. Up to the link 390 px, about 85 characters.
    const QString sentence =
        tr("This viewer shows if segments are crossing or not. Description of the algorithm is %1");
    const qsizetype link = sentence.indexOf(QLatin1String("%1"));
    const QString before = sentence.left(link).trimmed();
    const QString after = link < 0 ? QString() : sentence.mid(link + 2).trimmed();
    ui->Label1->setText(before);
    ui->Label1->adjustSize();

    const QFontMetrics words(ui->Label1->font());
    const int gap = ui->Label2->x() - ui->Label1->x() - words.horizontalAdvance(english);
    ui->Label2->move(ui->Label1->x() + words.horizontalAdvance(before) + gap, ui->Label2->y());
    QStringList whole{before, ui->Label2->text()};
    if (!after.isEmpty()) {
        auto* rest = new QLabel(after, this);
        rest->setObjectName(QStringLiteral("Label1Rest"));
        rest->setFont(ui->Label1->font());
        rest->adjustSize();
        rest->move(ui->Label2->x() + words.horizontalAdvance(ui->Label2->text()) + gap,
                   ui->Label1->y());
        whole << after;
    }
    // A screen reader reads the window's texts as it opens, but not its link: the first sentence
    // is said whole, with the link's words, and the link can still be pressed on its own.
    ui->Label1->setAccessibleName(whole.join(' '));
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
