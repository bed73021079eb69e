// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "start_up.h"

#include <QFileInfo>
#include <QGuiApplication>
#include <QTest>

class TestApplicationIdentity : public QObject
{
    Q_OBJECT

private slots:
    void docksFindTheMenuEntryOfTheWindows();
};

// Docks and task switchers tie a running program's windows to its menu entry through the
// desktop file name that the program gives: the name of the entry the build installs.
void TestApplicationIdentity::docksFindTheMenuEntryOfTheWindows()
{
    const QFileInfo entry(QStringLiteral(DESKTOP_FILE));
    QVERIFY2(entry.exists(), DESKTOP_FILE);
    const ApplicationIdentity identity;
    QCOMPARE(QGuiApplication::desktopFileName() + QStringLiteral(".desktop"), entry.fileName());
    QCOMPARE(QGuiApplication::applicationName(), QStringLiteral("Vantrel"));
}

QTEST_MAIN(TestApplicationIdentity)
#include "test_application_identity.moc"
