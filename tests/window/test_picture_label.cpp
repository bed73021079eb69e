// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "picture_label.h"
#include "window_style.h"

#include <QLabel>
#include <QTest>
#include <QVBoxLayout>
#include <algorithm>
#include <cstdlib>

namespace {

// The largest difference in a colour channel between two pictures of one size.
int largestDifference(const QImage& a, const QImage& b)
{
    int most = 0;
    for (int y = 0; y < a.height(); ++y) {
        for (int x = 0; x < a.width(); ++x) {
            const QRgb p = a.pixel(x, y);
            const QRgb q = b.pixel(x, y);
            most = std::max({most, std::abs(qRed(p) - qRed(q)), std::abs(qGreen(p) - qGreen(q)),
                             std::abs(qBlue(p) - qBlue(q))});
        }
    }
    return most;
}

} // namespace

// A label that keeps a picture of its text shows what a plain QLabel of the same text, size, font
// and flags draws: large type, laid from its glyphs' coverage, differs by a few levels at most, at
// a few pixels of some curves, glyphs that share pixels included; the type Qt draws from its own
// rendered glyphs, and a selection, are drawn as the QLabel draws them. It follows a new text.
class TestPictureLabel : public QObject
{
    Q_OBJECT

private slots:
    void showsWhatAPlainLabelDraws_data();
    void showsWhatAPlainLabelDraws();
};

void TestPictureLabel::showsWhatAPlainLabelDraws_data()
{
    QTest::addColumn<int>("pixels");
    QTest::addColumn<int>("alignment");
    QTest::addColumn<bool>("selectable");
    QTest::addColumn<int>("leeway");
    const int centred = int(Qt::AlignHCenter | Qt::AlignTop);
    const int left = int(Qt::AlignLeft | Qt::AlignVCenter);
    QTest::newRow("a projector's message, 72 px") << 72 << centred << false << 4;
    QTest::newRow("a projector's question, selectable, 72 px") << 72 << left << true << 4;
    QTest::newRow("a larger projector's, 96 px") << 96 << left << false << 4;
    QTest::newRow("type Qt renders itself, 64 px") << 64 << centred << false << 0;
    QTest::newRow("the window's own type, 11 px") << 11 << left << true << 0;
}

void TestPictureLabel::showsWhatAPlainLabelDraws()
{
    QFETCH(int, pixels);
    QFETCH(int, alignment);
    QFETCH(bool, selectable);
    QFETCH(int, leeway);
    QWidget window;
    window.setAutoFillBackground(true);
    QPalette colours = window.palette();
    colours.setColor(QPalette::Window, Qt::white);
    colours.setColor(QPalette::WindowText, Qt::black);
    window.setPalette(colours);
    QFont type = programFont();
    type.setPixelSize(pixels);
    window.setFont(type);
    auto* label = new PictureLabel;
    label->setWordWrap(true);
    label->setAlignment(Qt::Alignment(alignment));
    if (selectable) {
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(label);
    window.resize(pixels * 24, pixels * 8);
    showAndActivate(window);

    // The label's text drawn from scratch by a plain QLabel of its size, font, colours and
    // flags, with the selection it has.
    const auto drawnPlainly = [label, &colours] {
        QLabel plain(label->text());
        plain.setFont(label->font());
        plain.setPalette(colours);
        plain.setWordWrap(true);
        plain.setAlignment(label->alignment());
        plain.setTextInteractionFlags(label->textInteractionFlags());
        plain.resize(label->size());
        if (label->hasSelectedText()) {
            plain.setSelection(label->selectionStart(), int(label->selectedText().size()));
        }
        return plain.grab().toImage().convertToFormat(QImage::Format_RGB32);
    };
    const QStringList texts{
        "Step2: Checking if (p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 is true. AVA ffi Tj",
        "Do p3 and p4 lie on different sides of the line through p1 and p2?",
        // Glyphs that share pixels, filled together.
        QString::fromUtf8("p1 ____ p2 \u2500\u2500\u2500 p3")};
    for (const QString& text : texts) {
        label->setText(text);
        settle();
        const QImage expected = drawnPlainly();
        const QImage shown = shownPixels(*label);
        QCOMPARE(shown.size(), expected.size());
        QVERIFY2(largestDifference(shown, expected) <= leeway, qPrintable(text));
    }
    if (selectable) { // a selection, which Qt draws over its own picture of the text
        label->setSelection(0, 10);
        settle();
        QCOMPARE(largestDifference(shownPixels(*label), drawnPlainly()), 0);
    }
}

QTEST_MAIN(TestPictureLabel)
#include "test_picture_label.moc"
