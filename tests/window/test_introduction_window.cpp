// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "program_language.h"
#include "tform1.h"
#include "tform2.h"

#include <QAction>
#include <QTest>
#include <QTextEdit>

// Opens the introduction window from the main form's action and, by keys, from the help window,
// then checks its focus, its place and its words. Before each test, and before each row of the
// data-driven one, init() shows a fresh main form and tells it where the help window is. The
// introduction window is looked up among the form's children, so each test first waits for it to
// exist and only then reads from it.
class TestIntroductionWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void opensFromTheMenuWithTheFocusAtTheStart();
    void opensFromTheHelpWindow();
    void saysTheIdeasInOrderWithTheKeys_data();
    void saysTheIdeasInOrderWithTheKeys();

private:
    // Null until the introduction has been opened. The tests look for it under the main form even
    // when the help window opened it.
    QWidget* window() const { return form->findChild<QWidget*>("introductionWindow"); }
    QString shownText() const { return window()->findChild<QTextEdit*>()->toPlainText(); }

    std::unique_ptr<TForm1> form;
    std::unique_ptr<TForm2> helpWindow;
};

void TestIntroductionWindow::init()
{
    form = std::make_unique<TForm1>();
    helpWindow = std::make_unique<TForm2>();
    // The lambda reads the member when it is called, so the form gets the help window the fixture
    // holds at that moment.
    form->setHelpWindowSource([this]() -> QWidget& { return *helpWindow; });
    showAndActivate(*form);
}

void TestIntroductionWindow::cleanup()
{
    helpWindow.reset();
    form.reset();
}

// Beside the main window, the focus at the start of its text; Escape gives the focus back.
void TestIntroductionWindow::opensFromTheMenuWithTheFocusAtTheStart()
{
    button(*form, buttons::random)->setFocus(Qt::TabFocusReason);
    action(*form, "introduction")->trigger();
    // Activation comes through the event loop, hence the retry; the null test stands first because
    // an early try may find no window yet.
    QTRY_VERIFY(window() != nullptr && window()->isActiveWindow());
    auto* text = window()->findChild<QTextEdit*>();
    QCOMPARE(QApplication::focusWidget(), text);
    QCOMPARE(text->textCursor().position(), 0);
    QVERIFY(!window()->frameGeometry().intersects(form->frameGeometry()));
    QCOMPARE(window()->windowTitle(), QString("Introduction to the test"));
    pressKey(Qt::Key_Escape);
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(focusedControl(), QString(buttons::random));
}

void TestIntroductionWindow::opensFromTheHelpWindow()
{
    pressKey(Qt::Key_F1);
    QTRY_VERIFY(helpWindow->isActiveWindow());
    pressKey(Qt::SHIFT | Qt::Key_F1);
    QTRY_VERIFY(window() != nullptr && window()->isActiveWindow());
}

void TestIntroductionWindow::saysTheIdeasInOrderWithTheKeys_data()
{
    QTest::addColumn<QString>("language");
    QTest::addColumn<QStringList>("headings");
    QTest::addColumn<QString>("keys"); // the first paragraph of keys
    QTest::newRow("English") << ""
                             << QStringList{"The cross product", "Which side of a line",
                                            "The stages", "Keys"}
                             << "Step: PgDown. Step back: Backspace. Restart the explanation: "
                                "Home. The numbers of the test: F2. Names and vectors: F3.";
    QTest::newRow("German") << "de"
                            << QStringList{"Das Kreuzprodukt", "Auf welcher Seite einer Geraden",
                                           "Die Schritte", "Tasten"}
                            << "Schritt: Bild abwärts. Schritt zurück: Rücktaste. Erklärung neu "
                               "beginnen: Pos1. Zahlen des Tests: F2. Namen und Vektoren: F3.";
}

// Each idea under its heading, in reading order, and the keys as the window's commands have them.
void TestIntroductionWindow::saysTheIdeasInOrderWithTheKeys()
{
    QFETCH(QString, language);
    QFETCH(QStringList, headings);
    QFETCH(QString, keys);
    const ProgramLanguage speaking(language);
    // The form from init() was built before the language was set, so its texts would be the wrong
    // ones. The new form has no help window source, which this test does not need.
    form = std::make_unique<TForm1>();
    showAndActivate(*form);
    action(*form, "introduction")->trigger();
    QTRY_VERIFY(window() != nullptr);
    const QString text = shownText();
    qsizetype at = 0;
    for (const QString& heading : headings) {
        // A heading must fill a whole line. The text's first line has no break before it: found is
        // -1, startsWith() decides, and at becomes max(-1, 0) + 1 = 1. For a later heading, at
        // ends up just past the break before it, so the next one must come further down.
        const qsizetype found = text.indexOf('\n' + heading + '\n', at);
        QVERIFY2(found >= at || (at == 0 && text.startsWith(heading + '\n')), qPrintable(heading));
        at = std::max(found, at) + 1;
    }
    QVERIFY2(text.contains(keys), qPrintable(text.section('\n', -4)));
    QVERIFY(text.contains("-17000")); // the cross product worked out
}

QTEST_MAIN(TestIntroductionWindow)
#include "test_introduction_window.moc"
