// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "pair_text.h"

#include <QTest>

// Checks how pairFromText turns text into a SegmentPair, or into a sentence saying why it cannot.
// Qt Test runs both tests once per row of the _data function with the matching name, and QFETCH
// gets the columns by the names and types given there. Good texts are judged by the pair they
// yield, refused ones by the exact wording of the problem, so a new wording has to be entered here
// too.
class TestPairText : public QObject
{
    Q_OBJECT

private slots:
    void readsAPair_data();
    void readsAPair();
    void saysWhyATextGivesNoPair_data();
    void saysWhyATextGivesNoPair();
};

void TestPairText::readsAPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<SegmentPair>("pair");

    // The words of this copied form are passed over, while the stray word "from" in a refused text
    // further down is not; a change to the parser has to keep both.
    QTest::newRow("what Ctrl+C copies")
        << "Coordinates of the first segment: (100; 100)  (200; 200)\n"
           "Coordinates of the second segment: (50; 220)  (150; 80)"
        << pairs::typedDefaults;
    // The line break that ends the copied row must not count as a ninth value.
    QTest::newRow("spreadsheet cells, a row") << "100\t100\t200\t200\t50\t220\t150\t80\r\n"
                                              << pairs::typedDefaults;
    QTest::newRow("spreadsheet cells, two rows")
        << "100\t100\t200\t200\n50\t220\t150\t80" << pairs::typedDefaults;
    QTest::newRow("commas and parentheses")
        << "(100, 100), (200, 200), (50, 220), (150, 80)" << pairs::typedDefaults;
    // These values sit on the limits, 5 and 350 for x, 5 and 290 for y, so the row fails if a
    // limit stops being allowed.
    QTest::newRow("semicolons and a plus")
        << "+5;5;350;290;5;290;350;5" << SegmentPair{{5, 5}, {350, 290}, {5, 290}, {350, 5}};
}

void TestPairText::readsAPair()
{
    QFETCH(QString, text);
    QFETCH(SegmentPair, pair);
    const PairReading reading = pairFromText(text.toStdString());
    // On failure QVERIFY2 prints the parser's own problem and returns, so the optional is read
    // below only when it holds a pair.
    QVERIFY2(reading.pair.has_value(), reading.problem.c_str());
    QCOMPARE(*reading.pair, pair);
}

void TestPairText::saysWhyATextGivesNoPair_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("problem");

    const QString order = "in the order x1 y1 x2 y2 x3 y3 x4 y4.";
    QTest::newRow("empty") << ""
                           << "Found 0 numbers; a pair takes eight, " + order;
    QTest::newRow("seven") << "100 100 200 200 50 220 150"
                           << "Found 7 numbers; a pair takes eight, " + order;
    QTest::newRow("nine") << "100 100 200 200 50 220 150 80 9"
                          << "Found 9 numbers; a pair takes eight, " + order;
    QTest::newRow("a fraction") << "100 100 200 200 50 220 150 80.5"
                                << "\"80.5\" is not a whole number; a pair takes eight whole "
                                   "numbers, " +
                                       order;
    // The first bad word is named, not "to" after it, and it is reported ahead of the count, which
    // is not eight either.
    QTest::newRow("words") << "from 100 100 to 200 200"
                           << "\"from\" is not a whole number; a pair takes eight whole "
                              "numbers, " +
                                  order;
    QTest::newRow("a lone sign") << "100 100 200 200 50 220 150 -"
                                 << "\"-\" is not a whole number; a pair takes eight whole "
                                    "numbers, " +
                                        order;
    QTest::newRow("a no-break space")
        << QString::fromUtf8("10\u00a020 100 200 200 50 220 150 80")
        << QString::fromUtf8("\"10\u00a020\" is not a whole number (it holds U+00A0, a no-break "
                             "space); a pair takes eight whole numbers, ") +
               order;
    QTest::newRow("a minus sign") << QString::fromUtf8("\u2212100 100 200 200 50 220 150 80")
                                  << QString::fromUtf8("\"\u2212100\" is not a whole number (it "
                                                       "holds U+2212, a minus sign, not a "
                                                       "hyphen); a pair takes eight whole "
                                                       "numbers, ") +
                                         order;
    QTest::newRow("a control character")
        << "100\x01 100 200 200 50 220 150 80"
        << "\"100\x01\" is not a whole number (it holds U+0001); a pair takes eight whole "
           "numbers, " +
               order;
    // Split at its commas this text would give 10 5 20 5 30 5 40 5, eight whole numbers all in
    // range, and so pass as a pair nobody meant.
    QTest::newRow("spreadsheet cells with decimal commas")
        << "10,5\t20,5\t30,5\t40,5"
        << "\"10,5\" looks like a number with a decimal comma; a pair takes eight whole "
           "numbers, " +
               order;
    QTest::newRow("x1 below its range") << "4 100 200 200 50 220 150 80"
                                        << "x1 is 4, outside its range 5 to 350.";
    QTest::newRow("x4 above its range") << "100 100 200 200 50 220 351 80"
                                        << "x4 is 351, outside its range 5 to 350.";
    QTest::newRow("y4 above its range") << "100 100 200 200 50 220 150 291"
                                        << "y4 is 291, outside its range 5 to 290.";
    // The number is past 2147483647, the most a signed 32-bit integer holds, yet the message has
    // to show it digit for digit, not wrapped.
    QTest::newRow("y2 beyond 32 bits") << "100 100 200 99999999999 50 220 150 80"
                                       << "y2 is 99999999999, outside its range 5 to 290.";
}

void TestPairText::saysWhyATextGivesNoPair()
{
    QFETCH(QString, text);
    QFETCH(QString, problem);
    const PairReading reading = pairFromText(text.toStdString());
    QVERIFY(!reading.pair);
    QCOMPARE(QString::fromStdString(reading.problem), problem);
}

QTEST_APPLESS_MAIN(TestPairText)
#include "test_pair_text.moc"
