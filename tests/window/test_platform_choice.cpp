// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "platform_choice.h"

#include <QTest>

// Checks how the program picks Qt's platform plugin, in two halves. One half passes the variables'
// values and the arguments straight to the free function asksForXcb; the other builds
// StartArguments from the process's real environment and an argv, then reads back the list meant
// for Qt. Each _data slot fills the rows that its namesake fetches by column name. The second half
// changes the environment of the whole process, so it sets or unsets both variables anew for each
// row. No application object is made, since the choice has to stand before one exists.
class TestPlatformChoice : public QObject
{
    Q_OBJECT

private slots:
    void asksForXcb_data();
    void asksForXcb();
    void qtIsStartedWithTheChoice_data();
    void qtIsStartedWithTheChoice();
};

void TestPlatformChoice::asksForXcb_data()
{
    QTest::addColumn<QString>("qpaPlatform"); // null: not set
    QTest::addColumn<QString>("display");     // null: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<bool>("xcb");

    QTest::newRow("a Wayland desktop with XWayland") << QString() << ":0" << QStringList() << true;
    QTest::newRow("an X desktop") << QString() << ":1" << QStringList() << true;
    QTest::newRow("Wayland without XWayland") << QString() << QString() << QStringList() << false;
    // An empty string is not a null QString, so this row passes a pointer to an empty string where
    // the row above passes nullptr.
    QTest::newRow("an empty DISPLAY") << QString() << "" << QStringList() << false;
    QTest::newRow("the user chose wayland") << "wayland"
                                            << ":0" << QStringList() << false;
    QTest::newRow("the user chose offscreen") << "offscreen"
                                              << ":0" << QStringList() << false;
    QTest::newRow("an empty QT_QPA_PLATFORM") << ""
                                              << ":0" << QStringList() << true;
    QTest::newRow("-platform on the command line")
        << QString() << ":0" << QStringList{"-platform", "wayland"} << false;
    QTest::newRow("--platform on the command line")
        << QString() << ":0" << QStringList{"--platform", "wayland"} << false;
    // The option only begins with "-platform", so matching by prefix would wrongly turn this row
    // to false.
    QTest::newRow("another option")
        << QString() << ":0" << QStringList{"-platformtheme", "gtk3"} << true;
}

void TestPlatformChoice::asksForXcb()
{
    QFETCH(QString, qpaPlatform);
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(bool, xcb);

    const QByteArray platform = qpaPlatform.toLatin1();
    const QByteArray x = display.toLatin1();
    // The views own nothing: storage holds the bytes, and it is filled completely before the first
    // view into it is taken.
    std::vector<QByteArray> storage;
    std::vector<std::string_view> views;
    storage.reserve(arguments.size());
    views.reserve(arguments.size());
    for (const QString& argument : arguments) {
        storage.push_back(argument.toLatin1());
    }
    for (const QByteArray& argument : storage) {
        views.emplace_back(argument.constData(), argument.size());
    }
    // The leading :: reaches the free function rather than this slot of the same name. Null is
    // tested on the QString because constData() of a null QByteArray still points to an empty
    // string, which would turn "not set" into "set but empty".
    QCOMPARE(::asksForXcb(qpaPlatform.isNull() ? nullptr : platform.constData(),
                          display.isNull() ? nullptr : x.constData(), views),
             xcb);
}

void TestPlatformChoice::qtIsStartedWithTheChoice_data()
{
    QTest::addColumn<QString>("display"); // null: not set
    QTest::addColumn<QStringList>("arguments");
    QTest::addColumn<QStringList>("givenToQt");

    QTest::newRow("an X display: X11, else Wayland")
        << ":0" << QStringList{"vantrel"} << QStringList{"vantrel", "-platform", "xcb;wayland"};
    QTest::newRow("the program's own arguments stay first")
        << ":0" << QStringList{"vantrel", "-style", "fusion"}
        << QStringList{"vantrel", "-style", "fusion", "-platform", "xcb;wayland"};
    QTest::newRow("no X display: Qt's own choice")
        << QString() << QStringList{"vantrel"} << QStringList{"vantrel"};
    QTest::newRow("the user's choice") << ":0" << QStringList{"vantrel", "-platform", "offscreen"}
                                       << QStringList{"vantrel", "-platform", "offscreen"};
}

void TestPlatformChoice::qtIsStartedWithTheChoice()
{
    QFETCH(QString, display);
    QFETCH(QStringList, arguments);
    QFETCH(QStringList, givenToQt);

    // A value inherited from the shell or the test runner would count as the user's choice and
    // decide the rows.
    qunsetenv("QT_QPA_PLATFORM");
    if (display.isNull()) {
        qunsetenv("DISPLAY");
    } else {
        qputenv("DISPLAY", display.toLatin1());
    }
    std::vector<QByteArray> storage;
    storage.reserve(arguments.size());
    for (const QString& argument : arguments) {
        storage.push_back(argument.toLatin1());
    }
    std::vector<char*> argv;
    argv.reserve(storage.size() + 1);
    // The pointers lead into storage, so it must neither change nor go away while argv is in use.
    for (QByteArray& argument : storage) {
        argv.push_back(argument.data());
    }
    // The closing null is not counted in argc; it is what the extra place reserved above is for.
    argv.push_back(nullptr);

    StartArguments started(static_cast<int>(arguments.size()), argv.data());
    QStringList seen;
    for (int i = 0; i < started.count; ++i) {
        seen << QString::fromLatin1(started.values()[i]);
    }
    QCOMPARE(seen, givenToQt);
    QCOMPARE(started.values()[started.count], nullptr); // Qt reads argv up to argc, C up to null
}

QTEST_APPLESS_MAIN(TestPlatformChoice)
#include "test_platform_choice.moc"
