// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "integer_text.h"

#include <QTest>

// Checks which texts are read as a 32-bit integer and which are refused. Each row gives a text,
// whether it holds an integer and its value, and the slot compares that with the optional it gets
// back.
class TestIntegerText : public QObject
{
    Q_OBJECT

private slots:
    void integerFromText_data();
    void integerFromText();
};

void TestIntegerText::integerFromText_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<bool>("holdsInteger");
    QTest::addColumn<int>("value");

    QTest::newRow("plain") << "100" << true << 100;
    QTest::newRow("leading zeros") << "007" << true << 7;
    QTest::newRow("plus sign") << "+42" << true << 42;
    QTest::newRow("minus sign") << "-12" << true << -12;
    // Being in the field's range is not asked here; only the form and the size of an int count.
    QTest::newRow("out of the field's bounds") << "400" << true << 400;
    QTest::newRow("largest") << "2147483647" << true << 2147483647;
    // 2147483648 does not fit an int, so the literal is a long long and is cast for the int
    // column.
    QTest::newRow("smallest") << "-2147483648" << true << int(-2147483648LL);
    QTest::newRow("one past the largest") << "2147483648" << false << 0;
    QTest::newRow("one past the smallest") << "-2147483649" << false << 0;
    QTest::newRow("huge") << "99999999999999999999999" << false << 0;
    QTest::newRow("empty") << "" << false << 0;
    QTest::newRow("lone minus") << "-" << false << 0;
    QTest::newRow("lone plus") << "+" << false << 0;
    QTest::newRow("two signs") << "--5" << false << 0;
    QTest::newRow("sign after digits") << "5-" << false << 0;
    QTest::newRow("space") << " 5" << false << 0;
    QTest::newRow("letter") << "1a" << false << 0;
}

void TestIntegerText::integerFromText()
{
    QFETCH(QString, text);
    QFETCH(bool, holdsInteger);
    QFETCH(int, value);

    // The :: is needed because the slot of the same name hides the free function.
    const auto parsed = ::integerFromText(text.toStdString());
    QCOMPARE(parsed.has_value(), holdsInteger);
    // A refused text leaves nothing to dereference; the 0 in its row is never compared.
    if (holdsInteger) {
        QCOMPARE(*parsed, value);
    }
}

QTEST_APPLESS_MAIN(TestIntegerText)
#include "test_integer_text.moc"
