// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "question_window.h"

#include <QAction>
#include <QMenu>
#include <QTest>

using namespace pairs;

// Chooses challenges from the menu and answers them with pairs built in the main window. Keys go
// to whichever window is active, so the helpers wait for the right one before a test presses the
// next key.
class TestChallengeWindow : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void eachChallengeMetAndMissed_data();
    void eachChallengeMetAndMissed();
    void chosenAgainItGoes();

private:
    // Looked up by name at each call, as the window may not exist before a challenge is chosen.
    // The result can then be null, which choose tests before using it.
    QuestionWindow* window() const { return form->findChild<QuestionWindow*>("challengeWindow"); }
    QList<QAction*> entries(const char* menu) const { return submenuEntries(*form, menu); }
    void choose(int challenge)
    {
        entries("challenges").at(challenge)->trigger();
        QTRY_VERIFY(window() != nullptr && window()->isActiveWindow());
    }
    // Escape is sent to the challenge's window. Waiting for the form matters because F8 is pressed
    // there next.
    void backToTheMainWindow()
    {
        pressKey(Qt::Key_Escape);
        QTRY_VERIFY(form->isActiveWindow());
    }
};

// Each challenge met by the example of its case, built through the Examples menu after the
// challenge is chosen, and missed by another pair; F8 checks from the main window, 1 from the
// challenge's own.
void TestChallengeWindow::eachChallengeMetAndMissed_data()
{
    QTest::addColumn<int>("challenge");
    QTest::addColumn<QString>("sentence");
    // The two menus are ordered differently, so the indexes need not agree: challenge 2 is met by
    // example 7, and challenge 8 by example 3.
    QTest::addColumn<int>("example"); // in the Examples menu, which meets it
    QTest::addColumn<SegmentPair>("missing");
    QTest::addColumn<QString>("missed");
    QTest::newRow("crossing")
        << 0 << "A pair whose segments cross" << 0 << parallel
        << "Not yet. The first inequality rules the crossing out: d1 = 200 and d2 = 200 have the "
           "same sign: p3 and p4 lie on the same side of the line through p1 and p2.";
    // The numbers fit the segments 100, 100 to 200, 200 and 50, 220 to 150, 80: d1 is
    // (p3-p1)x(p2-p1) = -50 * 100 - 120 * 100 = -17000, and d2 is 50 * 100 + 20 * 100 = 7000.
    QTest::newRow("the first rules out")
        << 1 << "A pair that the first inequality rules out" << 1 << typedDefaults
        << "Not yet. The first inequality holds: d1 = -17000 and d2 = 7000 have opposite signs: p3 "
           "and p4 lie on opposite sides of the line through p1 and p2.";
    QTest::newRow("both hold, apart")
        << 2 << "Both inequalities hold but the segments do not cross" << 7 << typedDefaults
        << "Not yet. The segments meet. Both inequalities hold and the bounding rectangles "
           "overlap.";
    QTest::newRow("only the second")
        << 3 << "Only the second inequality rules the crossing out" << 2 << typedDefaults
        << "Not yet. The second inequality holds: d3 = 5000 and d4 = -19000 have opposite signs: "
           "p1 and p2 lie on opposite sides of the line through p3 and p4.";
    QTest::newRow("touching") << 4 << "Touching at an end" << 4 << typedDefaults
                              << "Not yet. The segments meet, but not at an end of both.";
    QTest::newRow("T") << 5 << "A T: one end on the other segment" << 5 << typedDefaults
                       << "Not yet. None of d1 to d4 is 0: no end lies on the other segment, the "
                          "segments cross inside both.";
    QTest::newRow("collinear, overlapping")
        << 6 << "Collinear and overlapping" << 6 << typedDefaults
        << "Not yet. The segments do not lie on one line: d1 = -17000 is not 0.";
    QTest::newRow("collinear, apart")
        << 7 << "Collinear and apart" << 7 << typedDefaults
        << "Not yet. The segments do not lie on one line: d1 = -17000 is not 0.";
    QTest::newRow("parallel") << 8 << "Parallel and apart" << 3 << typedDefaults
                              << "Not yet. (p2-p1)x(p4-p3) = -24000 is not 0: the segments are not "
                                 "parallel.";
}

void TestChallengeWindow::eachChallengeMetAndMissed()
{
    QFETCH(int, challenge);
    QFETCH(QString, sentence);
    QFETCH(int, example);
    QFETCH(SegmentPair, missing);
    QFETCH(QString, missed);
    QVERIFY(!action(*form, "checkChallenge")->isEnabled()); // nothing chosen, no pair
    choose(challenge);
    QCOMPARE(window()->question(), sentence);
    QCOMPARE(readAsItOpens(*window()), sentence + " 1: Check the pair.");
    // The challenge's window has spoken the sentence itself, so the main window must not announce
    // it too.
    QVERIFY(!said(*form).contains(sentence)); // read once
    backToTheMainWindow();
    constructPair(*form, missing);
    pressKey(Qt::Key_F8);
    QTRY_VERIFY(window()->isVisible());
    // The verdict explains the miss with the values of the pair on the board, so the whole text is
    // compared.
    QCOMPARE(window()->told(), missed);
    QTRY_VERIFY(said(*form).startsWith("Not yet. ")); // in words, as the status line is
    backToTheMainWindow();
    // Building the example replaces the missing pair while the challenge stays chosen; the next
    // check must therefore replace the "Not yet" verdict.
    entries("examples").at(example)->trigger();
    pressKey(Qt::Key_F8);
    // The key 1 works in the challenge's own window, so being visible is not enough here: it must
    // be active.
    QTRY_VERIFY(window()->isActiveWindow());
    pressKey(Qt::Key_1); // the window's own check, the same
    QCOMPARE(window()->told(), "Met: this pair is an answer to \"" + sentence + "\".");
    QCOMPARE(window()->question(), sentence); // the challenge stays for the next pair
}

void TestChallengeWindow::chosenAgainItGoes()
{
    // With a pair shown throughout, whether the check is offered depends on the challenge alone.
    constructPair(*form, typedDefaults);
    choose(0);
    QVERIFY(action(*form, "checkChallenge")->isEnabled());
    // Triggered directly, since choose would wait for a window that this second choice closes.
    entries("challenges").at(0)->trigger();
    // The window is hidden but still found by its name, so it can be asked here whether it is
    // visible.
    QTRY_VERIFY(!window()->isVisible());
    QVERIFY(!action(*form, "checkChallenge")->isEnabled());
}

QTEST_MAIN(TestChallengeWindow)
#include "test_challenge_window.moc"
