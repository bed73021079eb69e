/*
 * Types into a SpinEdit, moves the focus to a button and compares both the text left in the field
 * and the value it reports. The two can differ: bounds are applied to the text on leaving, while
 * text that is no usable number stays and reads as the minimum. Each test builds its own
 * FieldFixture, so no field state passes from one to the next.
 */
#include "form_driver.h"
#include "spin_edit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QTest>
#include <QVBoxLayout>

// A field beside a button, to take the focus away as a click elsewhere does.
class FieldFixture
{
public:
    // The bounds 5 and 350 are what the expected texts below rest on. Adding the widgets to the
    // layout makes them children of the window, which deletes them.
    FieldFixture()
    {
        auto* layout = new QVBoxLayout(&window);
        spin = new SpinEdit;
        spin->setMinimum(5);
        spin->setMaximum(350);
        spin->setValue(100);
        other = new QPushButton(QStringLiteral("Other"));
        layout->addWidget(spin);
        layout->addWidget(other);
        showAndActivate(window);
    }

    // Reads the inner line edit, since value() would hide text such as "+20" or a lone sign.
    QString text() const { return spin->findChild<QLineEdit*>()->text(); }
    void leave() { clickButton(other); }

    QWidget window;
    SpinEdit* spin = nullptr;
    QPushButton* other = nullptr;
};

class TestSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void typedTextOnLeaving_data();
    void typedTextOnLeaving();
    void onlySignsAndDigitsCanBeTyped();
    void arrowKeysStepWithinTheBounds();
};

void TestSpinEdit::typedTextOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("textAfterwards");
    QTest::addColumn<int>("value");

    QTest::newRow("inside the bounds") << "123"
                                       << "123" << 123;
    QTest::newRow("above the maximum") << "400"
                                       << "350" << 350;
    QTest::newRow("below the minimum") << "-7"
                                       << "5" << 5;
    QTest::newRow("plus sign") << "+20"
                               << "+20" << 20;
    // From here on the text is not a number that fits an int. It is left alone, and the value is
    // the minimum 5, not the 100 that the field started with.
    QTest::newRow("empty") << ""
                           << "" << 5;
    QTest::newRow("lone minus") << "-"
                                << "-" << 5;
    QTest::newRow("lone plus") << "+"
                               << "+" << 5;
    // 99999999999 is above 2147483647, so it counts as no number and is not brought down to 350.
    QTest::newRow("beyond 32 bits") << "99999999999"
                                    << "99999999999" << 5;
}

void TestSpinEdit::typedTextOnLeaving()
{
    QFETCH(QString, typed);
    QFETCH(QString, textAfterwards);
    QFETCH(int, value);

    FieldFixture fixture;
    typeInto(fixture.spin, typed);
    // Compared before leave(), because leaving is what may change the text: "400" has to stand
    // here and become "350" only afterwards.
    QCOMPARE(fixture.text(), typed); // nothing is corrected while typing
    fixture.leave();
    QCOMPARE(fixture.text(), textAfterwards);
    QCOMPARE(fixture.spin->value(), value);
}

void TestSpinEdit::onlySignsAndDigitsCanBeTyped()
{
    FieldFixture fixture;
    // The letter, the space and the point are refused anywhere, the minus because digits already
    // stand before it.
    typeInto(fixture.spin, QStringLiteral("1a2 -3.4"));
    QCOMPARE(fixture.text(), QStringLiteral("1234"));
}

void TestSpinEdit::arrowKeysStepWithinTheBounds()
{
    FieldFixture fixture;
    // One below the maximum, so the first key reaches 350 and the second has to stay there; 6 does
    // the same for the minimum 5.
    typeInto(fixture.spin, QStringLiteral("349"));
    QTest::keyClick(fixture.spin, Qt::Key_Up);
    QCOMPARE(fixture.text(), QStringLiteral("350"));
    QTest::keyClick(fixture.spin, Qt::Key_Up);
    QCOMPARE(fixture.text(), QStringLiteral("350"));

    typeInto(fixture.spin, QStringLiteral("6"));
    QTest::keyClick(fixture.spin, Qt::Key_Down);
    QTest::keyClick(fixture.spin, Qt::Key_Down);
    QCOMPARE(fixture.text(), QStringLiteral("5"));
}

QTEST_MAIN(TestSpinEdit)
#include "test_spin_edit.moc"
