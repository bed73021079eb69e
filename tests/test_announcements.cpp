// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

// What a screen reader is told beyond what the window shows, as the notifications it speaks
// wherever the focus is.

#include "form_driver.h"
#include "main_window_fixture.h"
#include "tform1.h"

#include <QAccessible>
#include <QAction>
#include <QClipboard>
#include <QGuiApplication>
#include <QMenu>
#include <QTest>
#include <functional>

namespace {

using Defining = std::function<void(TForm1&)>;

// What the window's notification that is not the status line says, as a screen reader reads it
// when it is shown.
QString said(TForm1& form)
{
    // The notification is looked up afresh on each call, so a caller can repeat the call until the
    // text has changed.
    const QAccessibleInterface* window = QAccessible::queryAccessibleInterface(&form);
    for (int index = 0; index < window->childCount(); ++index) {
        const QAccessibleInterface* child = window->child(index);
        // The role is tested first, so object() is asked for notifications only; an accessible
        // element need not have a QObject behind it.
        if (child->role() == QAccessible::Notification &&
            child->object()->objectName() != "Label16") {
            return child->text(QAccessible::Name);
        }
    }
    // A text that no row expects, so a missing notification shows up as such in the failure
    // message.
    return QStringLiteral("(no notification)");
}

} // namespace

// Lets QTest keep the function in a data column and hand it back through QFETCH.
Q_DECLARE_METATYPE(Defining)

class TestAnnouncements : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void eachDefinedPairIsSaid_data();
    void eachDefinedPairIsSaid();
};

void TestAnnouncements::eachDefinedPairIsSaid_data()
{
    QTest::addColumn<Defining>("define");
    QTest::addColumn<QString>("words");

    // Nothing is typed first, so the words come from the fields' starting values: the x of the
    // four ends are 100, 200, 50, 150 and the y are 100, 200, 220, 80.
    QTest::newRow("Construct") << Defining([](TForm1& form) {
        clickButton(button(form, "Button5"));
    }) << "first segment from 100, 100 to 200, 200; second segment from 50, 220 to 150, 80";
    // The source is replaced before the click, which makes the pair behind Random known; eight
    // different numbers would show up any swapped coordinate.
    QTest::newRow("Random") << Defining([](TForm1& form) {
        form.setRandomPairSource([] {
            return SegmentPair{{11, 12}, {13, 14}, {15, 16}, {17, 18}};
        });
        clickButton(button(form, "Button2"));
    }) << "first segment from 11, 12 to 13, 14; second segment from 15, 16 to 17, 18";
    // Index 1 is the second entry of the examples menu. Its name comes before the coordinates,
    // which the other rows do not have.
    QTest::newRow("an example, with its name") << Defining([](TForm1& form) {
        action(form, "examples")->menu<QMenu*>()->actions().at(1)->trigger();
    }) << "Apart: first segment from 40, 60 to 140, 40; second segment from 200, 200 to 320, 260";
    // The eight numbers are read as x and y of p1 to p4 in turn, and the clipboard has to be
    // filled before the key is pressed.
    QTest::newRow("a paste") << Defining([](TForm1&) {
        QGuiApplication::clipboard()->setText(QStringLiteral("60 200 160 100 160 100 300 180"));
        pressKey(Qt::CTRL | Qt::Key_V);
    }) << "first segment from 60, 200 to 160, 100; second segment from 160, 100 to 300, 180";
    // The ends are clicked in the order p1, p2, p3, p4; the pair is defined with the last of them.
    QTest::newRow("the fourth click") << Defining([](TForm1& form) {
        for (const QPoint end :
             {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250), QPoint(300, 50)}) {
            boardClickAt(form, end);
        }
    }) << "first segment from 40, 50 to 300, 250; second segment from 40, 250 to 300, 50";
    QTest::newRow("the command line") << Defining([](TForm1& form) {
        form.startWith({{5, 6}, {7, 8}, {9, 10}, {11, 12}});
    }) << "first segment from 5, 6 to 7, 8; second segment from 9, 10 to 11, 12";
}

void TestAnnouncements::eachDefinedPairIsSaid()
{
    QFETCH(Defining, define);
    QFETCH(QString, words);
    define(*form);
    // Retried until the words match or the time runs out, because the notification may change only
    // after events have been handled.
    QTRY_COMPARE(said(*form), words);
}

QTEST_MAIN(TestAnnouncements)
#include "test_announcements.moc"
