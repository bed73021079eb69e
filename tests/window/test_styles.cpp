// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "spin_edit.h"
#include "tform1.h"

#include <QFontMetrics>
#include <QLineEdit>
#include <QStyleFactory>
#include <QTest>

// The layout is fixed in pixels; under every style Debian ships for Qt, the fields must still
// show every value they can hold, whole.
class TestStyles : public QObject
{
    Q_OBJECT

private slots:
    void fieldsShowEveryValueWhole_data();
    void fieldsShowEveryValueWhole();
};

void TestStyles::fieldsShowEveryValueWhole_data()
{
    QTest::addColumn<QString>("style");
    for (const char* style : {"Fusion", "Windows", "Adwaita", "Adwaita-Dark"}) {
        QTest::newRow(style) << QString::fromLatin1(style);
    }
}

void TestStyles::fieldsShowEveryValueWhole()
{
    QFETCH(QString, style);
    if (!QStyleFactory::keys().contains(style, Qt::CaseInsensitive)) {
        QSKIP("this style is not installed");
    }
    QApplication::setStyle(style);
    TForm1 form;
    showAndActivate(form);

    for (int i = 1; i <= 8; ++i) {
        SpinEdit* coordinate = field(form, qPrintable(QString("SpinEdit%1").arg(i)));
        auto* edit = coordinate->findChild<QLineEdit*>();
        // The widest values: three digits, and the bounds.
        for (const int value : {coordinate->minimum(), 100, 288, coordinate->maximum()}) {
            coordinate->setValue(value);
            // A line edit keeps its text margins and two more pixels clear on each side, and one
            // for the cursor; text any wider scrolls, and its first digits go out of view.
            const QMargins margins = edit->textMargins();
            const int room =
                edit->contentsRect().width() - margins.left() - margins.right() - 2 * 2 - 1;
            QVERIFY2(QFontMetrics(edit->font()).horizontalAdvance(edit->text()) <= room,
                     qPrintable(coordinate->objectName() + " clips " + edit->text()));
        }
    }
}

QTEST_MAIN(TestStyles)
#include "test_styles.moc"
