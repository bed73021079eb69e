#include "tform2.h"

#include "window_style.h"

namespace {

const char* const algorithmPage =
    "https://cp-algorithms.com/geometry/check-segments-intersection.html";

} // namespace

TForm2::TForm2(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    styleFixedWindow(*this, {587, 359}, {441, 215});
    // The program goes on while the help window is hidden or closed.
    setAttribute(Qt::WA_QuitOnClose, false);

    // The link has a font of its own, so underlining the sentence before it leaves it alone.
    Label2->setFont(font());
    QPalette linkColours = Label2->palette();
    linkColours.setColor(QPalette::WindowText, QColor(0, 0, 255));
    Label2->setPalette(linkColours);

    connect(Button1, &QPushButton::clicked, this, &TForm2::Button1Click);
    connect(Label2, &LinkLabel::clicked, this, &TForm2::Label2Click);
}

void TForm2::setUrlOpener(UrlOpener opener)
{
    openUrl = std::move(opener);
}

void TForm2::Button1Click()
{
    hide();
}

void TForm2::Label2Click()
{
    QFont underlined = Label1->font();
    underlined.setUnderline(true);
    Label1->setFont(underlined);
    openUrl(QUrl(QString::fromLatin1(algorithmPage)));
}
