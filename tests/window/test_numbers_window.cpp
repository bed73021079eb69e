// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"

#include <QAction>
#include <QClipboard>
#include <QDialog>
#include <QGuiApplication>
#include <QMenu>
#include <QScreen>
#include <QTest>
#include <QTextEdit>
#include <QWindow>

using namespace numbers;

// Drives the dialog that shows the calculations behind the explanation, and checks its text,
// focus, font, shortcuts and menu. The tests change the pair or the stage in the main window, then
// read the dialog's text directly or through the clipboard. open() has to come before
// shownNumbers(), which reads through the pointer that numbersWindow() finds among form's
// children. The focus passes between the two windows, and as a window system may activate a window
// late, the tests wait for that with QTRY_VERIFY before going on.
class TestNumbersWindow : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void opensBesideTheWindowWithTheFocusInTheText();
    void followsTheExplanation();
    void theTextCanBeSelectedAndCopiedFromTheKeyboard();
    void closingGivesTheFocusBack_data();
    void closingGivesTheFocusBack();
    void keepsTheWindowsFont();
    void theLessonsKeysWorkFromIt();
    void theMenuOpensOverTheWindowAskedFrom();

private:
    // Looked up afresh at each call; a dialog that is closed but still a child of form is found
    // too, which lets a test ask whether it is visible.
    QDialog* numbersWindow() const { return form->findChild<QDialog*>(); }
    QString shownNumbers() const { return numbersWindow()->findChild<QTextEdit*>()->toPlainText(); }
    void open()
    {
        pressKey(Qt::Key_F2);
        // The null check comes first, so the wait can begin before the dialog exists. Waiting for
        // activation as well matters because the tests' next keys are meant for this window.
        QTRY_VERIFY(numbersWindow() != nullptr && numbersWindow()->isActiveWindow());
    }
};

void TestNumbersWindow::opensBesideTheWindowWithTheFocusInTheText()
{
    open();
    QCOMPARE(numbersWindow()->windowTitle(), QStringLiteral("Numbers of the test"));
    QCOMPARE(QApplication::focusWidget(), numbersWindow()->findChild<QTextEdit*>());
    QVERIFY(action(*form, "numbersWindow")->isChecked());
    const QRect frame = numbersWindow()->frameGeometry();
    QVERIFY(form->screen()->availableGeometry().contains(frame));
    // Either side of the main window will do. QRect's right() is the last column inside, so the
    // strict comparison means that the frames share no column: a frame over columns 0 to 799 needs
    // the other to start at 800 or later.
    QVERIFY(frame.left() > form->frameGeometry().right() ||
            frame.right() < form->frameGeometry().left());
    QCOMPARE(shownNumbers(), QString(defineAPair));
}

// Steps, Step back, a new pair and Clear: the window always shows what the tooltip does.
void TestNumbersWindow::followsTheExplanation()
{
    open();
    // Opening the dialog took the activation away; the Backspace further down is to be pressed in
    // the main window.
    form->activateWindow();
    QTRY_VERIFY(form->isActiveWindow());
    clickButton(button(*form, buttons::construct));
    QCOMPARE(shownNumbers(), QString(pressStep));
    const QString afterStep1 = QString(typedFirstFactors) + '\n' + typedFirstProduct;
    clickButton(button(*form, buttons::step));
    QCOMPARE(shownNumbers(), afterStep1);
    clickButton(button(*form, buttons::step));
    QCOMPARE(shownNumbers(), QString(typedFirstFactors) + '\n' + typedFirstHolds + '\n' +
                                 typedSecondFactors + '\n' + typedSecondProduct);
    pressKey(Qt::Key_Backspace); // Step back
    QCOMPARE(shownNumbers(), afterStep1);
    // A new pair after Step 1: its first inequality asked, not yet answered.
    constructPair(*form, pairs::parallel);
    // The cross product is x1*y2 - y1*x2: 20*10 - 0*10 = 200 and 30*10 - 10*10 = 200. The equal
    // signs give a positive product, 40000.
    QCOMPARE(shownNumbers(), "d1 = (p3-p1)x(p2-p1) = (20, 0)x(10, 10) = 200\n"
                             "d2 = (p4-p1)x(p2-p1) = (30, 10)x(10, 10) = 200\n"
                             "d1 * d2 = 40000");
    clickButton(button(*form, buttons::clear));
    QCOMPARE(shownNumbers(), QString(defineAPair));
    QVERIFY(numbersWindow()->isVisible());
}

void TestNumbersWindow::theTextCanBeSelectedAndCopiedFromTheKeyboard()
{
    clickButton(button(*form, buttons::construct));
    clickButton(button(*form, buttons::step));
    open();
    // Emptied first, so that text left from earlier cannot pass for the copy.
    QGuiApplication::clipboard()->clear();
    // Selecting down from the start of the text takes in the line break, hence the newline at the
    // end of the expected text.
    pressKey(Qt::SHIFT | Qt::Key_Down); // the first line
    pressKey(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100) = -17000\n"));
    pressKey(Qt::CTRL | Qt::Key_A);
    pressKey(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QString(typedFirstFactors) + '\n' + typedFirstProduct);

    // The keys that walk the text, though the main window steps with some of them.
    pressKey(Qt::Key_PageUp);
    pressKey(Qt::Key_PageDown); // to the last line
    pressKey(Qt::Key_End);
    // One character back from the end, so that selecting to the start of the line leaves out the
    // last character, which chopped(1) removes from the expected text.
    pressKey(Qt::Key_Left);
    pressKey(Qt::SHIFT | Qt::Key_Home);
    pressKey(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->text(), QString(typedFirstProduct).chopped(1));
    // Construct leaves the stage at 1 and the one Step makes it 2; still 2 here, so none of the
    // keys above reached the explanation.
    QCOMPARE(form->state().StepState, 2);
}

void TestNumbersWindow::closingGivesTheFocusBack_data()
{
    QTest::addColumn<int>("key");
    // Escape is the key that QDialog itself closes on, while F2 is the one that opened the window;
    // both must also uncheck the action.
    QTest::newRow("Escape") << int(Qt::Key_Escape);
    QTest::newRow("F2") << int(Qt::Key_F2);
}

void TestNumbersWindow::closingGivesTheFocusBack()
{
    QFETCH(int, key);
    clickButton(button(*form, buttons::construct));
    // Gives the main window a known focused control to return to.
    button(*form, buttons::step)->setFocus(Qt::TabFocusReason);
    open();
    pressKey(Qt::Key(key));
    QVERIFY(!numbersWindow()->isVisible());
    QVERIFY(!action(*form, "numbersWindow")->isChecked());
    QTRY_VERIFY(form->isActiveWindow());
    QCOMPARE(focusedControl(), QString(buttons::step));
    // And again: F2 from the main window opens it as the first time.
    open();
    QCOMPARE(QApplication::focusWidget(), numbersWindow()->findChild<QTextEdit*>());
}

// A teacher who sets a larger font for the class gets it in this window too.
void TestNumbersWindow::keepsTheWindowsFont()
{
    open();
    // QFontInfo reports the size really used, even for a font set in points, where QFont's own
    // pixelSize() is -1.
    const int pixels = QFontInfo(form->font()).pixelSize();
    QFont large = form->font();
    large.setPixelSize(pixels * 2);
    form->setFont(large);
    QCOMPARE(QFontInfo(numbersWindow()->findChild<QTextEdit*>()->font()).pixelSize(), pixels * 2);
}

// While the numbers window has the focus, the main window's commands keep their keys.
void TestNumbersWindow::theLessonsKeysWorkFromIt()
{
    clickButton(button(*form, buttons::construct));
    clickButton(button(*form, buttons::step));
    clickButton(button(*form, buttons::step));
    open();
    pressKey(Qt::Key_Backspace);
    // Two Steps had brought the stage to 3.
    QCOMPARE(form->state().StepState, 2);
    pressKey(Qt::Key_F3);
    QVERIFY(action(*form, "namesAndVectors")->isChecked());
    QGuiApplication::clipboard()->setText(QStringLiteral("40 60 140 40 200 200 320 260"));
    pressKey(Qt::CTRL | Qt::Key_V);
    // The second number pasted is p1's y, which was 100 in the typed defaults.
    QCOMPARE(form->state().pair.p1.y, 60);
    QString saved;
    // Stands in for asking the user for a file name; saved is captured by reference, so the check
    // below sees that the question was put.
    form->setSaveFileNameSource([&saved] {
        saved = QStringLiteral("asked");
        return QString();
    });
    pressKey(Qt::CTRL | Qt::Key_S);
    QCOMPARE(saved, QStringLiteral("asked"));
    QVERIFY(numbersWindow()->isActiveWindow()); // the keys left the focus where it was
}

// The window's menu belongs to the window it is asked for from, so that it opens over it.
void TestNumbersWindow::theMenuOpensOverTheWindowAskedFrom()
{
    open();
    QTest::mouseClick(form.get(), Qt::RightButton, {}, {640, 300});
    // The cast gives null both when no popup is open and when the popup is not a menu.
    auto* menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->windowHandle()->transientParent(), form->windowHandle());
    // An open popup takes the keyboard, so it has to go before the keys for the other window.
    menu->close();

    numbersWindow()->activateWindow();
    QTRY_VERIFY(numbersWindow()->isActiveWindow());
    pressKey(Qt::SHIFT | Qt::Key_F10);
    menu = qobject_cast<QMenu*>(QApplication::activePopupWidget());
    QVERIFY(menu != nullptr);
    QCOMPARE(menu->windowHandle()->transientParent(), numbersWindow()->windowHandle());
    const QRect text = numbersWindow()->findChild<QTextEdit*>()->geometry();
    // The text's geometry is relative to the dialog, whereas the menu is a window of its own with
    // its position in screen coordinates; the text's corner is therefore mapped before comparing.
    QVERIFY(QRect(numbersWindow()->mapToGlobal(text.topLeft()), text.size()).contains(menu->pos()));
    menu->close();
}

QTEST_MAIN(TestNumbersWindow)
#include "test_numbers_window.moc"
