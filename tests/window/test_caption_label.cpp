// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "caption_label.h"
#include "form_driver.h"
#include "program_language.h"
#include "tform1.h"
#include "tform2.h"

#include <QLabel>
#include <QTest>

// The captions of both windows, which lay their texts out once, drawn as plain QLabels draw them,
// pixel for pixel, in every language: run at one, two and one and a half screen pixels per pixel.
class TestCaptionLabel : public QObject
{
    Q_OBJECT

private slots:
    void drawsAsAPlainLabel_data();
    void drawsAsAPlainLabel();
};

void TestCaptionLabel::drawsAsAPlainLabel_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : ProgramLanguage::translated()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestCaptionLabel::drawsAsAPlainLabel()
{
    QFETCH(QString, language);
    const ProgramLanguage speaking(language);
    TForm1 form;
    TForm2 help;
    QStringList unlike;
    int captions = 0;
    for (QWidget* window : {static_cast<QWidget*>(&form), static_cast<QWidget*>(&help)}) {
        showAndActivate(*window);
        settle();
        for (const CaptionLabel* caption : window->findChildren<CaptionLabel*>()) {
            ++captions;
            if (shownPixels(*caption) != plainLabelPixels(*caption, caption->text())) {
                unlike << caption->objectName() + " \"" + caption->text() + "\"";
            }
        }
    }
    QCOMPARE(captions, 18); // twelve in the main window, six in the help window
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join(", ")));
}

QTEST_MAIN(TestCaptionLabel)
#include "test_caption_label.moc"
