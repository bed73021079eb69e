// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "focus_parking.h"
#include "form_driver.h"

#include <QHBoxLayout>
#include <QPushButton>
#include <QTest>

namespace {

// Four buttons A, B, C, D in tab order, in a window that parks the focus of a disabled one.
class ParkingWindow : public QWidget
{
public:
    ParkingWindow()
    {
        // The window needs a name as well as the buttons, because the rows write "window" for the
        // focus being parked there.
        setObjectName(QStringLiteral("window"));
        auto* layout = new QHBoxLayout(this);
        for (const char* name : {"A", "B", "C", "D"}) {
            auto* each = new QPushButton(QString::fromLatin1(name));
            each->setObjectName(QString::fromLatin1(name));
            layout->addWidget(each);
        }
    }

    // Initialised before the constructor's body runs, so the parking is made for a window that has
    // no buttons yet.
    FocusParking parking{*this};

protected:
    // Qt calls this for Tab and, with next false, for Shift+Tab. A button passes the call up to
    // its window, so it arrives here whether a button or the window itself has the focus.
    bool focusNextPrevChild(bool next) override
    {
        // The condition asks whether there is an answer, not whether the answer is true: a
        // contained false is returned as it is, and only an empty optional leaves the move to Qt.
        if (const std::optional<bool> moved = parking.moveOn(next)) {
            return *moved;
        }
        return QWidget::focusNextPrevChild(next);
    }
};

} // namespace

class TestFocusParking : public QObject
{
    Q_OBJECT

private slots:
    void tabGoesOnFromTheDisabledButtonsPlace_data();
    void tabGoesOnFromTheDisabledButtonsPlace();
};

void TestFocusParking::tabGoesOnFromTheDisabledButtonsPlace_data()
{
    QTest::addColumn<QString>("focused");
    QTest::addColumn<QStringList>("disabled"); // in this order
    QTest::addColumn<QString>("focusAfterwards");
    QTest::addColumn<bool>("forward");
    QTest::addColumn<QString>("tabGoesTo");

    QTest::newRow("the focused one, Tab") << "B" << QStringList{"B"} << "window" << true << "C";
    QTest::newRow("the focused one, Shift+Tab")
        << "B" << QStringList{"B"} << "window" << false << "A";
    // B parks the focus in the window, then C goes as well, so Tab from B's place has to pass over
    // C to D.
    QTest::newRow("the focused one, then its neighbour, Tab")
        << "B" << QStringList{"B", "C"} << "window" << true << "D";
    QTest::newRow("the focused one, Tab past the last")
        << "D" << QStringList{"D"} << "window" << true << "A";
    QTest::newRow("all four: Tab finds nothing")
        << "A" << QStringList{"A", "B", "C", "D"} << "window" << true << "window";
    QTest::newRow("another one: the focus stays") << "B" << QStringList{"C"} << "B" << true << "D";
}

void TestFocusParking::tabGoesOnFromTheDisabledButtonsPlace()
{
    QFETCH(QString, focused);
    QFETCH(QStringList, disabled);
    QFETCH(QString, focusAfterwards);
    QFETCH(bool, forward);
    QFETCH(QString, tabGoesTo);

    ParkingWindow window;
    showAndActivate(window);
    control<QWidget>(window, qPrintable(focused))->setFocus(Qt::TabFocusReason);
    // Disabling comes after focusing and keeps the row's order: the first name may park the focus,
    // and later ones change what Tab can still reach.
    for (const QString& name : disabled) {
        window.parking.disable(control<QWidget>(window, qPrintable(name)));
    }
    QCOMPARE(focusedControl(), focusAfterwards);
    QTest::keyClick(QApplication::focusWidget(), forward ? Qt::Key_Tab : Qt::Key_Backtab);
    QCOMPARE(focusedControl(), tabGoesTo);
}

QTEST_MAIN(TestFocusParking)
#include "test_focus_parking.moc"
