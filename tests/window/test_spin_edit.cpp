// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "form_driver.h"
#include "spin_edit.h"

#include <QLineEdit>
#include <QPushButton>
#include <QStyle>
#include <QStyleOptionSpinBox>
#include <QTest>
#include <QVBoxLayout>

// A field beside a button, to take the focus away as a click elsewhere does.
class FieldFixture
{
public:
    // The layout hands both widgets to the window, which deletes them with itself, so the raw
    // pointers are valid as long as the fixture lives. The bounds are set before the value, so
    // that 100 is set within 5 to 350.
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

    // Reads what the inner line edit shows. This can differ from the spin box's value, so the
    // tests check the two separately.
    QString text() const { return spin->findChild<QLineEdit*>()->text(); }
    void leave() { clickButton(other); }

    QWidget window;
    SpinEdit* spin = nullptr;
    QPushButton* other = nullptr;
};

// Each test types into a fixture of its own. The text is checked first while the field has the
// focus, since leaving it may change the text.
class TestSpinEdit : public QObject
{
    Q_OBJECT

private slots:
    void typedTextOnLeaving_data();
    void typedTextOnLeaving();
    void onlySignsAndDigitsCanBeTyped();
    void steppingStaysWithinTheBounds_data();
    void steppingStaysWithinTheBounds();
    void theArrowTowardsABoundIsOffAtIt_data();
    void theArrowTowardsABoundIsOffAtIt();
};

void TestSpinEdit::typedTextOnLeaving_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("textAfterwards");
    QTest::addColumn<int>("value");

    QTest::newRow("inside the bounds") << "123"
                                       << "123" << 123;
    // A whole number outside the bounds is replaced by the nearer bound, in the text as well as in
    // the value.
    QTest::newRow("above the maximum") << "400"
                                       << "350" << 350;
    QTest::newRow("below the minimum") << "-7"
                                       << "5" << 5;
    // A number inside the bounds keeps the form it was typed in, here with its plus sign.
    QTest::newRow("plus sign") << "+20"
                               << "+20" << 20;
    // Without an integer the text stays as it is and the value is the minimum, so text and value
    // differ on purpose in this row and the ones below.
    QTest::newRow("empty") << ""
                           << "" << 5;
    QTest::newRow("lone minus") << "-"
                                << "-" << 5;
    QTest::newRow("lone plus") << "+"
                               << "+" << 5;
    // 99999999999 is more than the 2147483647 that a 32-bit int can hold, so it counts as no
    // integer: the value is 5 and not the maximum of 350.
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
    QCOMPARE(fixture.text(), typed); // nothing is corrected while typing
    fixture.leave();
    QCOMPARE(fixture.text(), textAfterwards);
    QCOMPARE(fixture.spin->value(), value);
}

void TestSpinEdit::onlySignsAndDigitsCanBeTyped()
{
    FieldFixture fixture;
    // The letter, the space and the point are dropped. So is the minus, because it comes after
    // digits: a sign is accepted at the start, as the rows with "-7" and "+20" show.
    typeInto(fixture.spin, QStringLiteral("1a2 -3.4"));
    QCOMPARE(fixture.text(), QStringLiteral("1234"));
}

void TestSpinEdit::steppingStaysWithinTheBounds_data()
{
    QTest::addColumn<QString>("typed");
    // The key is stored as an int to fit a plain column and is cast back when it is pressed.
    QTest::addColumn<int>("key");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("textAfterwards");

    // The field runs from 5 to 350; PageUp and PageDown step by 10.
    QTest::newRow("up inside") << "100" << int(Qt::Key_Up) << 3 << "103";
    QTest::newRow("down inside") << "100" << int(Qt::Key_Down) << 2 << "98";
    // The first press reaches 350 and the second changes nothing.
    QTest::newRow("up to the maximum") << "349" << int(Qt::Key_Up) << 2 << "350";
    QTest::newRow("down to the minimum") << "6" << int(Qt::Key_Down) << 2 << "5";
    // 345 and 10 would be 355, so the step is cut to the maximum instead of being refused.
    QTest::newRow("page up near the maximum") << "345" << int(Qt::Key_PageUp) << 1 << "350";
    QTest::newRow("page down near the minimum") << "8" << int(Qt::Key_PageDown) << 1 << "5";
    QTest::newRow("page up from the maximum") << "350" << int(Qt::Key_PageUp) << 1 << "350";
    // From a typed number outside the bounds a step either way lands on the nearer bound.
    QTest::newRow("down from above the maximum") << "400" << int(Qt::Key_Down) << 1 << "350";
    QTest::newRow("page down from above the maximum")
        << "400" << int(Qt::Key_PageDown) << 1 << "350";
    QTest::newRow("up from below the minimum") << "-7" << int(Qt::Key_Up) << 1 << "5";
    QTest::newRow("page up from below the minimum") << "-7" << int(Qt::Key_PageUp) << 1 << "5";
    QTest::newRow("up from above the maximum") << "400" << int(Qt::Key_Up) << 1 << "350";
    QTest::newRow("down from below the minimum") << "-7" << int(Qt::Key_Down) << 1 << "5";
    // Text that holds no integer counts as the minimum.
    QTest::newRow("up from an empty field") << "" << int(Qt::Key_Up) << 1 << "6";
}

void TestSpinEdit::steppingStaysWithinTheBounds()
{
    QFETCH(QString, typed);
    QFETCH(int, key);
    QFETCH(int, presses);
    QFETCH(QString, textAfterwards);

    FieldFixture fixture;
    typeInto(fixture.spin, typed);
    for (int press = 0; press < presses; ++press) {
        QTest::keyClick(fixture.spin, Qt::Key(key));
    }
    // Checked before the field is left, because leaving would itself turn 400 into 350 and hide
    // what the step did.
    QCOMPARE(fixture.text(), textAfterwards);
    fixture.leave();
    QVERIFY(fixture.spin->value() >= 5 && fixture.spin->value() <= 350);
}

void TestSpinEdit::theArrowTowardsABoundIsOffAtIt_data()
{
    QTest::addColumn<QString>("atBound");
    QTest::addColumn<QString>("inside");
    QTest::addColumn<bool>("up");
    // Each row pairs a bound with the number one step inside it, where the same arrow is still on.
    QTest::newRow("up at the maximum") << "350"
                                       << "349" << true;
    QTest::newRow("down at the minimum") << "5"
                                         << "6" << false;
}

// At a bound the arrow towards it is drawn off, and neither it nor its key changes anything:
// not the text, not the cursor, not the selection.
void TestSpinEdit::theArrowTowardsABoundIsOffAtIt()
{
    QFETCH(QString, atBound);
    QFETCH(QString, inside);
    QFETCH(bool, up);

    FieldFixture fixture;
    QStyleOptionSpinBox option;
    // The option takes its size and state from the widget, so the style returns the arrow's
    // rectangle as it lies in this spin box.
    option.initFrom(fixture.spin);
    option.subControls = QStyle::SC_All;
    const QRect arrow = fixture.spin->style()->subControlRect(
        QStyle::CC_SpinBox, &option, up ? QStyle::SC_SpinBoxUp : QStyle::SC_SpinBoxDown,
        fixture.spin);
    // Grabs the arrow's rectangle alone, so the differing digits do not count. Both images get the
    // same format, so that they can be compared.
    const auto arrowPixels = [&] {
        return fixture.spin->grab(arrow).toImage().convertToFormat(QImage::Format_RGB32);
    };

    typeInto(fixture.spin, inside);
    // The arrow is first pictured while it is on, as a reference for the picture at the bound.
    const QImage arrowOn = arrowPixels();
    typeInto(fixture.spin, atBound);
    QVERIFY(arrowPixels() != arrowOn);

    auto* edit = fixture.spin->findChild<QLineEdit*>();
    // In "350" position 1 lies between two digits, so setting the text again or selecting it would
    // show as a moved cursor or a selection.
    edit->setCursorPosition(1);
    // The key and the click are both tried before the checks, so neither may have had an effect.
    QTest::keyClick(fixture.spin, up ? Qt::Key_Up : Qt::Key_Down);
    QTest::mouseClick(fixture.spin, Qt::LeftButton, {}, arrow.center());
    QCOMPARE(fixture.text(), atBound);
    QCOMPARE(edit->cursorPosition(), 1);
    QVERIFY(!edit->hasSelectedText());
}

QTEST_MAIN(TestSpinEdit)
#include "test_spin_edit.moc"
