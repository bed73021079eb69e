// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "link_colour.h"
#include "start_up.h"
#include "tform1.h"
#include "tform2.h"

#include <QAccessible>
#include <QCloseEvent>
#include <QFile>
#include <QFontInfo>
#include <QLabel>
#include <QRegularExpression>
#include <QTest>
#include <QTimer>

// Tests the help window together with the main window that opens it. Most tests use the pair that
// init() makes afresh; the start-up tests drop that pair and let StartUp make its own.
class TestHelpWindow : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void windowLooksAsDesigned();
    void helpShowsAndOkHides();
    void helpWhileShownChangesNothing();
    void linkUnderlinesTheFirstSentenceAndOpensThePage();
    void withoutABrowserNothingIsReported();
    void closingHidesWithoutEndingTheProgram();
    void closingTheMainWindowEndsTheProgram();
    void keyboard();
    void aScreenReaderReadsADialogAndPressesTheLink();
    void onlyTheLinkHasAHint();
    void creditNamesTheReleaseOfTheMetadata();
    void linkReadsOnAnyBackground_data();
    void linkReadsOnAnyBackground();
    void startUpMakesTheHelpWindowWhenFirstAskedFor();
    void startUpShowsThePairItWasGiven();

private:
    void pressHelp() { clickButton(button(*mainWindow, buttons::help)); }

    std::unique_ptr<TForm1> mainWindow;
    std::unique_ptr<TForm2> helpWindow;
    // Every address the shared help window was asked to open, in order and with repeats; no
    // browser is started for them.
    QList<QUrl> opened;
};

void TestHelpWindow::init()
{
    mainWindow = std::make_unique<TForm1>();
    helpWindow = std::make_unique<TForm2>();
    // The window is looked up through the member at each request, so the main window holds no
    // reference of its own to a particular TForm2.
    mainWindow->setHelpWindowSource([this]() -> QWidget& { return *helpWindow; });
    opened.clear();
    helpWindow->setUrlOpener([this](const QUrl& url) { opened << url; });
    showAndActivate(*mainWindow);
}

void TestHelpWindow::cleanup()
{
    // Qt Test runs this after each test, including a failed one. Resetting an empty pointer does
    // nothing, so a test may call cleanup() itself and have it run again afterwards.
    helpWindow.reset();
    mainWindow.reset();
}

void TestHelpWindow::windowLooksAsDesigned()
{
    QVERIFY(helpWindow->isHidden());
    QCOMPARE(helpWindow->windowTitle(), QStringLiteral("Help"));
    QCOMPARE(helpWindow->size(), QSize(441, 215));
    // Equal limits mean that the user cannot resize the window, which is why fixed positions can
    // be checked below.
    QCOMPARE(helpWindow->minimumSize(), helpWindow->maximumSize());
    QVERIFY(helpWindow->windowFlags().testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(!helpWindow->windowFlags().testFlag(Qt::WindowMaximizeButtonHint));
    QVERIFY(!helpWindow->windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    QCOMPARE(helpWindow->parentWidget(), nullptr);
    QCOMPARE(labelText(*helpWindow, "Label5"),
             QStringLiteral("1. Press \"random\" to choose random coordinates; "));
    QCOMPARE(labelText(*helpWindow, "Label7"),
             QStringLiteral("3. Set up four points by the way of pressing on special part of "
                            "program`s window."));
    QCOMPARE(button(*helpWindow, helpButtons::ok)->geometry(), QRect(312, 168, 97, 25));
    QVERIFY(!button(*helpWindow, helpButtons::ok)->isDefault());

    // The first sentence ends before the link, and every text lies inside the window.
    QCOMPARE(QFontInfo(helpWindow->font()).family(), QStringLiteral("Carlito"));
    const auto* sentence = control<QLabel>(*helpWindow, "Label1");
    const auto* link = control<QLabel>(*helpWindow, "Label2");
    QCOMPARE(link->pos(), QPoint(408, 16));
    // QRect::right() is the last column inside the rectangle, so with the link at x 408 the
    // sentence may reach column 407 at most.
    QVERIFY(sentence->geometry().right() < link->x());
    for (const QLabel* label : helpWindow->findChildren<QLabel*>()) {
        QVERIFY2(helpWindow->rect().contains(label->geometry()), qPrintable(label->objectName()));
    }
    QCOMPARE(link->palette().color(QPalette::WindowText), QColor(0, 0, 255));
    QVERIFY(!link->font().underline());
}

void TestHelpWindow::helpShowsAndOkHides()
{
    pressHelp();
    QVERIFY(helpWindow->isVisible());
    QVERIFY(QTest::qWaitForWindowActive(helpWindow.get()));
    QCOMPARE(helpWindow->pos(), QPoint(587, 359));
    QCOMPARE(QApplication::focusWidget(), button(*helpWindow, helpButtons::ok));

    // A position unlike the first one shows that hiding and showing again keeps the window where
    // it was, instead of placing it anew.
    helpWindow->move(100, 120); // where the user dragged it
    clickButton(button(*helpWindow, helpButtons::ok));
    QVERIFY(helpWindow->isHidden());
    pressHelp();
    QVERIFY(helpWindow->isVisible());
    QCOMPARE(helpWindow->pos(), QPoint(100, 120));
}

void TestHelpWindow::helpWhileShownChangesNothing()
{
    pressHelp();
    QVERIFY(QTest::qWaitForWindowActive(helpWindow.get()));
    mainWindow->activateWindow();
    QVERIFY(QTest::qWaitForWindowActive(mainWindow.get()));
    // The main window is active again by now, so this press would show up as a change of active
    // window if Help raised a window already open.
    pressHelp();
    QVERIFY(helpWindow->isVisible());
    QCOMPARE(QApplication::activeWindow(), mainWindow.get());

    // A minimised window still counts as shown, so Help must not restore it either.
    helpWindow->showMinimized();
    pressHelp();
    QVERIFY(helpWindow->isMinimized());
}

void TestHelpWindow::linkUnderlinesTheFirstSentenceAndOpensThePage()
{
    pressHelp();
    QVERIFY(QTest::qWaitForWindowActive(helpWindow.get()));
    auto* link = control<QLabel>(*helpWindow, "Label2");
    const QUrl page(
        QStringLiteral("https://cp-algorithms.com/geometry/check-segments-intersection.html"));

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    QVERIFY(control<QLabel>(*helpWindow, "Label1")->font().underline());
    // Only the sentence before the link changes its font; the link itself and the other text stay
    // plain.
    QVERIFY(!link->font().underline());
    QVERIFY(!control<QLabel>(*helpWindow, "Label4")->font().underline());
    QCOMPARE(control<QLabel>(*helpWindow, "Label1")->font().family(), QStringLiteral("Carlito"));
    QCOMPARE(opened, QList<QUrl>{page});

    QTest::mouseClick(link, Qt::LeftButton, {}, QPoint(5, 5));
    // The extra parentheses keep the macro from taking the comma between the two pages as the
    // start of another argument.
    QCOMPARE(opened, (QList<QUrl>{page, page}));

    clickButton(button(*helpWindow, helpButtons::ok));
    pressHelp();
    // The underline is a lasting change to the label: hiding the window and showing it again does
    // not reset it.
    QVERIFY(control<QLabel>(*helpWindow, "Label1")->font().underline());
}

// No browser could be started: a message says so and holds the address, selectable for copying;
// the help window's own texts and layout stay as they are.
// Where no browser can be started, as on Qt's offscreen platform, the click opens no window of
// the program's own and changes nothing but the first sentence's underline.
void TestHelpWindow::withoutABrowserNothingIsReported()
{
    // The shared helpWindow cannot serve here, because init() replaced its opener with one that
    // only records.
    TForm2 window; // with the desktop's own handler, which fails here
    showAndActivate(window);
    const QWidgetList windowsBefore = QApplication::topLevelWidgets();
    QTest::mouseClick(control<QLabel>(window, "Label2"), Qt::LeftButton, {}, QPoint(5, 5));
    // Gives the event loop time to show a window that the click might open with a delay, before
    // the lists are compared.
    QTest::qWait(50);
    QCOMPARE(QApplication::topLevelWidgets(), windowsBefore);
    QVERIFY(QApplication::activeWindow() == &window);
    QVERIFY(control<QLabel>(window, "Label1")->font().underline());
}

void TestHelpWindow::closingHidesWithoutEndingTheProgram()
{
    pressHelp();
    // The close has to happen inside exec(), so it is queued first. The exit with 7 follows 50 ms
    // later: had closing the help window ended the program, exec() would have returned 0 before
    // that.
    QTimer::singleShot(0, this, [this] {
        helpWindow->close();
        QTimer::singleShot(50, qApp, [] { QCoreApplication::exit(7); });
    });
    QCOMPARE(QApplication::exec(), 7); // only the test's own exit ended the loop
    QVERIFY(helpWindow->isHidden());
    pressHelp();
    QVERIFY(helpWindow->isVisible());
}

void TestHelpWindow::closingTheMainWindowEndsTheProgram()
{
    // The help window is left open on purpose. Qt's own rule ends a program when its last window
    // closes, which would not apply here, so closing the main window has to be enough by itself.
    pressHelp();
    QTimer::singleShot(0, this, [this] { mainWindow->close(); });
    // Keeps the test from hanging: if the close does not end the loop, this does after two
    // seconds, and the 7 fails the comparison with 0.
    QTimer::singleShot(2000, qApp, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 0);
}

void TestHelpWindow::keyboard()
{
    pressHelp();
    QVERIFY(QTest::qWaitForWindowActive(helpWindow.get()));
    // Escape, which closes an ordinary Qt dialog, must leave this window open. Return then hides
    // it with the focus on OK, although OK is not marked as the default button.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Escape);
    QVERIFY(helpWindow->isVisible());
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Return);
    QVERIFY(helpWindow->isHidden());
}

// The link as a link a screen reader can press, though only OK takes the keyboard focus; the
// window as a dialog, whose first sentence is said whole.
void TestHelpWindow::aScreenReaderReadsADialogAndPressesTheLink()
{
    pressHelp();
    QVERIFY(QTest::qWaitForWindowActive(helpWindow.get()));
    QCOMPARE(QAccessible::queryAccessibleInterface(helpWindow.get())->role(), QAccessible::Dialog);
    // The accessible name runs on into the link's word, "here.", which on the screen belongs to a
    // separate label.
    QCOMPARE(QAccessible::queryAccessibleInterface(control<QLabel>(*helpWindow, "Label1"))
                 ->text(QAccessible::Name),
             QStringLiteral("This viewer shows if segments are crossing or not. Description of "
                            "the algorithm is here."));

    QAccessibleInterface* link =
        QAccessible::queryAccessibleInterface(control<QLabel>(*helpWindow, "Label2"));
    QCOMPARE(link->role(), QAccessible::Link);
    QCOMPARE(link->text(QAccessible::Name), QStringLiteral("here."));
    // QVERIFY leaves the test on failure, so the lines below never use a null interface.
    QVERIFY(link->actionInterface() != nullptr);
    QCOMPARE(link->actionInterface()->actionNames(),
             QStringList{QAccessibleActionInterface::pressAction()});
    // Pressing through the accessibility interface must do both things a mouse click does: open
    // the page and underline the first sentence.
    link->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    QCOMPARE(opened, QList<QUrl>{QUrl(QStringLiteral(
                         "https://cp-algorithms.com/geometry/check-segments-intersection.html"))});
    QVERIFY(control<QLabel>(*helpWindow, "Label1")->font().underline());

    QList<QWidget*> focusable;
    for (QWidget* widget : helpWindow->findChildren<QWidget*>()) {
        if (widget->focusPolicy() != Qt::NoFocus) {
            focusable << widget;
        }
    }
    QCOMPARE(focusable, QList<QWidget*>{button(*helpWindow, helpButtons::ok)});
}

void TestHelpWindow::onlyTheLinkHasAHint()
{
    // The hint names only the site, while a click opens a page within it.
    QCOMPARE(control<QLabel>(*helpWindow, "Label2")->toolTip(),
             QStringLiteral("https://cp-algorithms.com"));
    for (const QWidget* widget : helpWindow->findChildren<QWidget*>()) {
        if (widget->objectName() != QLatin1String("Label2")) {
            QVERIFY2(widget->toolTip().isEmpty(), qPrintable(widget->objectName()));
        }
    }
    QVERIFY(helpWindow->toolTip().isEmpty());
}

void TestHelpWindow::creditNamesTheReleaseOfTheMetadata()
{
    QFile metainfo(QStringLiteral(METAINFO_FILE));
    QVERIFY(metainfo.open(QIODevice::ReadOnly));
    // match() stops at the first release element in the file, so the credit has to name the
    // release listed first. The pattern also needs version to be the element's first attribute.
    const QRegularExpressionMatch release =
        QRegularExpression(QStringLiteral("<release version=\"([^\"]+)\""))
            .match(QString::fromUtf8(metainfo.readAll()));
    QVERIFY(release.hasMatch());
    QCOMPARE(labelText(*helpWindow, "Label3"),
             "Vantrel " + release.captured(1) + ", by the Vantrel authors");
    // Two separate conditions: the label lies within the window, and its text fits the label,
    // which a longer version number could break.
    QVERIFY(helpWindow->rect().contains(control<QLabel>(*helpWindow, "Label3")->geometry()));
    QVERIFY(textFits(*helpWindow, "Label3"));
}

void TestHelpWindow::linkReadsOnAnyBackground_data()
{
    QTest::addColumn<QColor>("background");
    // True where plain blue is expected to stand out enough by itself, false where the background
    // is so dark that the link must be lightened.
    QTest::addColumn<bool>("pureBlue");

    QTest::newRow("Fusion, light") << QColor(0xef, 0xef, 0xef) << true;
    QTest::newRow("Adwaita, light") << QColor(0xf6, 0xf5, 0xf4) << true;
    QTest::newRow("white") << QColor(Qt::white) << true;
    QTest::newRow("Fusion, dark") << QColor(0x35, 0x35, 0x35) << false;
    QTest::newRow("Adwaita, dark") << QColor(0x2d, 0x2d, 0x2d) << false;
    QTest::newRow("black") << QColor(Qt::black) << false;
}

void TestHelpWindow::linkReadsOnAnyBackground()
{
    QFETCH(QColor, background);
    QFETCH(bool, pureBlue);

    QPalette colours = helpWindow->palette();
    colours.setColor(QPalette::Window, background);
    helpWindow->setPalette(colours);
    // Read straight after setPalette(), with no turn of the event loop, so the link's colour has
    // to follow the window's palette at once.
    const QColor link =
        control<QLabel>(*helpWindow, "Label2")->palette().color(QPalette::WindowText);
    QVERIFY2(contrastRatio(link, background) >= 4.5, qPrintable(link.name()));
    if (pureBlue) {
        QCOMPARE(link, QColor(0, 0, 255));
    } else {
        // Still a blue, lightened towards white, and no lighter than it has to be.
        QCOMPARE(link.blue(), 255);
        // Mixing pure blue with white leaves blue at 255 and raises red and green by the same
        // amount, so equal red and green show that the hue was kept.
        QCOMPARE(link.red(), link.green());
        QVERIFY(link.red() > 0);
        // 255 / 64 is 3 in whole numbers. A link with red and green at 120, say, is tried again at
        // 117, and that darker blue must fall short of 4.5; so the link is at most two levels
        // lighter than needed.
        const int lessLight = link.red() - 255 / 64;
        QVERIFY(contrastRatio(QColor(lessLight, lessLight, 255), background) < 4.5);
    }
}

void TestHelpWindow::startUpMakesTheHelpWindowWhenFirstAskedFor()
{
    cleanup(); // this test's windows are start-up's own
    StartUp windows;
    showAndActivate(windows.mainWindow);
    QVERIFY(windows.helpWindow == nullptr);

    QTest::keyClick(QApplication::focusWidget(), Qt::Key_F1);
    QVERIFY(windows.helpWindow != nullptr);
    // Kept to compare later: StartUp still owns the window, and the same pointer after the second
    // request proves that no new one was made.
    TForm2* const made = windows.helpWindow.get();
    QVERIFY(made->isVisible());
    QCOMPARE(made->pos(), QPoint(587, 359));
    QCOMPARE(made->windowTitle(), QStringLiteral("Help"));

    made->move(100, 120);
    clickButton(button(*made, helpButtons::ok));
    QVERIFY(made->isHidden());
    // The click on OK left the help window hidden, so the main window is made active again before
    // its Help button is used.
    showAndActivate(windows.mainWindow);
    clickButton(button(windows.mainWindow, buttons::help));
    QCOMPARE(windows.helpWindow.get(), made); // the same window, where it was left
    QVERIFY(made->isVisible());
    QCOMPARE(made->pos(), QPoint(100, 120));
}

// The pair the command line gave is the one drawn and explained.
void TestHelpWindow::startUpShowsThePairItWasGiven()
{
    // Removes the windows from init(), so that the active window and the focus checked below can
    // only belong to start-up's own.
    cleanup();
    StartUp windows;
    windows.showMainWindow({pairs::secondFails, {}, std::nullopt});
    QVERIFY(QTest::qWaitForWindowActive(&windows.mainWindow));
    QCOMPARE(windows.mainWindow.state().pair, pairs::secondFails);
    QCOMPARE(labelText(windows.mainWindow, "Label4"), QStringLiteral("(100; 100)  (200; 100)"));
    QCOMPARE(labelText(windows.mainWindow, "Label5"), QStringLiteral("(300; 50)  (300; 150)"));
    // The labels show that the coordinates arrived; the dot at the second segment's far end shows
    // that the board was drawn from them too.
    QVERIFY(hasDotAt(boardPixels(windows.mainWindow), {300, 150}));
    QCOMPARE(focusedControl(), QString(buttons::step));
}

QTEST_MAIN(TestHelpWindow)
#include "test_help_window.moc"
