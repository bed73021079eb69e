// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "spoken_words.h"

#include <QTest>

// Checks that inWords turns the formulas in a message into words that can be read aloud and leaves
// plain text as it is. Each row pairs a written line with the exact spoken one.
class TestSpokenWords : public QObject
{
    Q_OBJECT

private slots:
    void formulasAreSaidInWords_data();
    void formulasAreSaidInWords();
};

void TestSpokenWords::formulasAreSaidInWords_data()
{
    QTest::addColumn<QString>("written");
    QTest::addColumn<QString>("spoken");

    // The x between two brackets becomes a cross product and the * between two of them "times".
    // The full stop at the end stays.
    QTest::newRow("Step 1's message")
        << "Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true."
        << "Step1: Checking if the cross product of p3 minus p1 and p2 minus p1 times the cross "
           "product of p4 minus p1 and p2 minus p1 is at most zero.";
    // The minus sign is read the same way in a difference, p3-p1, and before a negative number,
    // -50.
    QTest::newRow("a cross product worked out")
        << "d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100) = -17000"
        << "d1 equals the cross product of p3 minus p1 and p2 minus p1 equals the cross product of "
           "minus 50, 120 and 100, 100 equals minus 17000";
    // After a worked value the relation becomes ", which is at most zero", not "is at most zero"
    // as in the first row, because "equals" has already served as the verb.
    QTest::newRow("a product, answered")
        << "d1 * d2 = -119000000 <= 0: holds"
        << "d1 times d2 equals minus 119000000, which is at most zero: holds";
    // An x that names an axis must stay an x, and the two dots become "to".
    QTest::newRow("a rectangle's ranges, one below zero")
        << "first: x -5..200, y 100..200"
        << "first: x minus 5 to 200, y 100 to 200";
    QTest::newRow("a decision") << "Decided by d3 * d4 > 0: the segments do not cross."
                                << "Decided by d3 times d4 is greater than zero: the segments do "
                                   "not cross.";
    // Commas, semicolons and numbers alone must not set off any rewriting.
    QTest::newRow("words without formulas stay")
        << "first segment from 100, 100 to 200, 200; second segment from 50, 220 to 150, 80"
        << "first segment from 100, 100 to 200, 200; second segment from 50, 220 to 150, 80";
}

void TestSpokenWords::formulasAreSaidInWords()
{
    QFETCH(QString, written);
    QFETCH(QString, spoken);
    QCOMPARE(QString::fromStdString(inWords(written.toStdString())), spoken);
}

QTEST_APPLESS_MAIN(TestSpokenWords)
#include "test_spoken_words.moc"
