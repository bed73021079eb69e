// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "tform1.h"

#include <QAccessible>
#include <QLabel>
#include <QTest>
#include <QToolTip>

using namespace pairs;

namespace {

const QColor red(255, 0, 0);
const QColor blue(0, 0, 255);

// The rectangle's one-pixel border has the colour, but for the few pixels where the other
// rectangle or a segment crosses it.
bool outlineHasColour(const QImage& image, QRect outline, const QColor& colour)
{
    int others = 0;
    for (int x = outline.left(); x <= outline.right(); ++x) {
        others += image.pixelColor(x, outline.top()) != colour;
        others += image.pixelColor(x, outline.bottom()) != colour;
    }
    for (int y = outline.top(); y <= outline.bottom(); ++y) {
        others += image.pixelColor(outline.left(), y) != colour;
        others += image.pixelColor(outline.right(), y) != colour;
    }
    return others <= 12;
}

} // namespace

class TestStep : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void crossingPairTakesFiveSteps();
    void conclusions_data();
    void conclusions();
    void constructAfterAConclusionStartsAgain();
    void nonCrossingPairInTheMiddleWaitsAtItsStage();
    void screenReadersReadEachMessage();
    void numbersFollowTheExplanation();
    void screenReadersHearWhatEachStageAdds();
    void numbersShowOverTheStatusLineAndItsFrame();
    void shownNumbersFollowStepFromTheKeyboard();

private:
    void step() { clickButton(button(*form, buttons::step)); }
    QString status() const { return labelText(*form, "Label16"); }
    QStringList numbers() const { return control<QLabel>(*form, "Label16")->toolTip().split('\n'); }
    // What a screen reader reads after the status line's message, as written.
    QString spokenNumbers() const
    {
        return control<QLabel>(*form, "Label16")->accessibleDescription();
    }
};

void TestStep::crossingPairTakesFiveSteps()
{
    clickButton(button(*form, buttons::construct));
    const QStringList expected{messages::step1, messages::step2, messages::step3, messages::step4,
                               messages::step5};
    const QRect frame = control<QWidget>(*form, "Bevel1")->geometry();

    for (int press = 0; press < 5; ++press) {
        QVERIFY(button(*form, buttons::step)->isEnabled());
        step();
        QCOMPARE(status(), expected[press]);
        QVERIFY2(frame.contains(control<QLabel>(*form, "Label16")->geometry()) &&
                     textFits(*form, "Label16"),
                 "the message fits inside its frame");
        QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(100; 100)  (200; 200)"));
        QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(50; 220)  (150; 80)"));
        QCOMPARE(labelText(*form, "Label1"), messages::crossing);

        const QImage image = boardPixels(*form);
        const bool rectanglesDrawn = press >= 3;
        QCOMPARE(outlineHasColour(image, QRect(QPoint(100, 100), QPoint(199, 199)), red),
                 rectanglesDrawn);
        QCOMPARE(outlineHasColour(image, QRect(QPoint(50, 80), QPoint(149, 219)), blue),
                 rectanglesDrawn);
        QVERIFY(isBlack(image, {150, 150})); // the segments stay
        QVERIFY(isBlack(image, {75, 185}));
    }
    QVERIFY(!button(*form, buttons::step)->isEnabled());
    QCOMPARE(form->state().StepState, 1);
}

void TestStep::conclusions_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<int>("presses");
    QTest::addColumn<QString>("message");
    QTest::addColumn<bool>("rectanglesDrawn");

    QTest::newRow("parallel") << parallel << 2 << QString(messages::step2Fails) << false;
    QTest::newRow("crosses the line beyond its end")
        << secondFails << 3 << QString(messages::step3Fails) << false;
    QTest::newRow("collinear apart")
        << collinearApart << 4 << QString(messages::step4Fails) << true;
}

void TestStep::conclusions()
{
    QFETCH(SegmentPair, pair);
    QFETCH(int, presses);
    QFETCH(QString, message);
    QFETCH(bool, rectanglesDrawn);

    constructPair(*form, pair);
    for (int press = 1; press <= presses; ++press) {
        QVERIFY(button(*form, buttons::step)->isEnabled());
        step();
    }
    QCOMPARE(status(), message);
    QVERIFY(!button(*form, buttons::step)->isEnabled());
    QCOMPARE(form->state().StepState, 1);
    QCOMPARE(labelText(*form, "Label1"), messages::notCrossing);
    QVERIFY(control<QWidget>(*form, "Bevel1")
                ->geometry()
                .contains(control<QLabel>(*form, "Label16")->geometry()));
    QVERIFY(textFits(*form, "Label16"));

    const QImage image = boardPixels(*form);
    QCOMPARE(pixelAt(image, {15, pair.p1.y}) == red, rectanglesDrawn); // left side, p1-p2
    QCOMPARE(pixelAt(image, {35, pair.p3.y}) == blue, rectanglesDrawn);
}

void TestStep::constructAfterAConclusionStartsAgain()
{
    constructPair(*form, parallel);
    step();
    step();
    QVERIFY(!button(*form, buttons::step)->isEnabled());

    clickButton(button(*form, buttons::construct));
    QVERIFY(button(*form, buttons::step)->isEnabled());
    QVERIFY(status().isEmpty());
    step();
    QCOMPARE(status(), messages::step1);
}

void TestStep::nonCrossingPairInTheMiddleWaitsAtItsStage()
{
    constructPair(*form, typedDefaults);
    step();
    step();
    step();
    QCOMPARE(form->state().StepState, 4);

    constructPair(*form, parallel);
    QVERIFY(status().isEmpty());
    for (int press = 0; press < 3; ++press) {
        step();
        QVERIFY(status().isEmpty());
        QCOMPARE(form->state().StepState, 4);
        QVERIFY(button(*form, buttons::step)->isEnabled());
        QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(10; 10)  (20; 20)"));
        QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(30; 10)  (40; 20)"));
        QCOMPARE(labelText(*form, "Label1"), messages::notCrossing);
    }
    QVERIFY(pixelAt(boardPixels(*form), {10, 15}) != red); // no rectangles for this pair

    constructPair(*form, typedDefaults);
    step();
    QCOMPARE(status(), messages::step4);
    QCOMPARE(form->state().StepState, 5);
}

// The event that makes a screen reader announce the change is checked on a real display, where
// the platform's accessibility bridge runs.
// The event that makes a screen reader announce the change is checked on a real display, where
// the platform's accessibility bridge runs. It reads the formulas in words.
void TestStep::screenReadersReadEachMessage()
{
    QAccessibleInterface* statusLine =
        QAccessible::queryAccessibleInterface(control<QLabel>(*form, "Label16"));
    clickButton(button(*form, buttons::construct));
    step();
    QCOMPARE(status(), QString(messages::step1));
    QCOMPARE(statusLine->text(QAccessible::Name),
             QStringLiteral("Step1: Checking if the cross product of p3 minus p1 and p2 minus p1 "
                            "times the cross product of p4 minus p1 and p2 minus p1 is at most "
                            "zero."));
    QCOMPARE(statusLine->text(QAccessible::Description),
             QStringLiteral("d1 equals the cross product of minus 50, 120 and 100, 100 equals "
                            "minus 17000\n"
                            "d2 equals the cross product of 50, minus 20 and 100, 100 equals 7000\n"
                            "d1 times d2 equals minus 119000000"));
    step();
    QCOMPARE(statusLine->text(QAccessible::Name),
             QStringLiteral("Step2: The first inequality is true. Checking if the cross product "
                            "of p1 minus p3 and p4 minus p3 times the cross product of p2 minus p3 "
                            "and p4 minus p3 is at most zero."));
}

void TestStep::numbersFollowTheExplanation()
{
    const QStringList pressStep{numbers::pressStep};
    const QStringList defineAPair{numbers::defineAPair};
    QCOMPARE(numbers(), defineAPair);
    clickButton(button(*form, buttons::construct));
    QCOMPARE(numbers(), pressStep);

    const QString d1 = "d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100) = -17000";
    const QString d3 = "d3 = (p1-p3)x(p4-p3) = (50, -120)x(100, -140) = 5000";
    const QString first = "first: x 100..200, y 100..200";
    step();
    QCOMPARE(numbers().size(), 3);
    QCOMPARE(numbers().first(), d1);
    step();
    QCOMPARE(numbers().size(), 6);
    QCOMPARE(numbers()[3], d3);
    step();
    QCOMPARE(numbers().size(), 6);
    QCOMPARE(numbers()[5], QString(numbers::typedSecondHolds));

    // A new pair in the middle: the same stage, its own numbers, and why Step waits there.
    constructPair(*form, parallel);
    QCOMPARE(numbers().size(), 7);
    QCOMPARE(numbers().first(), QStringLiteral("d1 = (p3-p1)x(p2-p1) = (20, 0)x(10, 10) = 200"));
    QCOMPARE(numbers()[2], QStringLiteral("d1 * d2 = 40000 <= 0: does not hold"));
    QCOMPARE(numbers().last(),
             QStringLiteral("Step waits at Step4, which this pair does not reach: it fails the "
                            "first inequality (d1 * d2 > 0). Restart the explanation, or Clear, "
                            "begins again at Step1."));

    constructPair(*form, typedDefaults);
    step();
    QCOMPARE(numbers().size(), 9);
    QCOMPARE(numbers()[6], first);
    step();
    QCOMPARE(numbers().size(), 10);
    QCOMPARE(
        numbers().last(),
        QStringLiteral("Decided by both inequalities and the rectangles: the segments cross."));

    constructPair(*form, parallel);
    QCOMPARE(numbers(), pressStep); // a new explanation
    step();
    step();
    QCOMPARE(numbers().size(), 4);
    QCOMPARE(numbers().last(),
             QStringLiteral("Decided by d1 * d2 > 0: the segments do not cross."));

    clickButton(button(*form, buttons::clear));
    QCOMPARE(numbers(), defineAPair);
    // Point entry: the ends still to place, and a pair once its fourth end is fixed.
    for (const QPoint end : {QPoint(40, 50), QPoint(300, 250), QPoint(40, 250)}) {
        boardClickAt(*form, end);
    }
    QCOMPARE(numbers(), QStringList{"Click the end still to place on the board: p4."});
    boardClickAt(*form, {300, 50});
    QCOMPARE(numbers(), pressStep);
}

// After each message a screen reader reads the status line's description: the numbers that the
// stage added, and why Step waits where it waits, never what an earlier stage said.
void TestStep::screenReadersHearWhatEachStageAdds()
{
    clickButton(button(*form, buttons::construct));
    // Each formula is the message's, and so are whether an inequality holds and the verdict.
    const QStringList added{
        QStringList{"d1 = (-50, 120)x(100, 100) = -17000", "d2 = (50, -20)x(100, 100) = 7000",
                    "d1 * d2 = -119000000"}
            .join('\n'),
        QStringList{"d3 = (50, -120)x(100, -140) = 5000", "d4 = (150, -20)x(100, -140) = -19000",
                    "d3 * d4 = -95000000"}
            .join('\n'),
        QString(),
        numbers::typedRectangles,
        QString(),
    };
    for (const QString& expected : added) {
        step();
        QCOMPARE(spokenNumbers(), expected);
    }

    constructPair(*form, typedDefaults);
    step();
    step();
    step();
    constructPair(*form, parallel);
    QCOMPARE(spokenNumbers(),
             "Step waits at Step4, which this pair does not reach: it fails the first inequality "
             "(d1 * d2 > 0). Restart the explanation, or Clear, begins again at Step1.");
}

void TestStep::numbersShowOverTheStatusLineAndItsFrame()
{
    clickButton(button(*form, buttons::construct));
    step();
    const QString expected = control<QLabel>(*form, "Label16")->toolTip();
    QWidget* frame = control<QWidget>(*form, "Bevel1");
    QWidget* statusLine = control<QLabel>(*form, "Label16");
    // The frame's corner lies outside the status line's own rectangle.
    for (const auto& [widget, at] :
         {std::pair{frame, QPoint(2, 2)}, std::pair{statusLine, QPoint(5, 5)}}) {
        QToolTip::hideText();
        QTest::mouseMove(widget, at);
        QTRY_COMPARE(QToolTip::text(), expected);
    }
    // A screen reader hears the numbers once, from the status line, and not again from its frame.
    QCOMPARE(QAccessible::queryAccessibleInterface(frame)->text(QAccessible::Description),
             QString());
}

// Step pressed with the Space key while the pointer rests on the status line: the tooltip that is
// shown takes the new numbers at once.
void TestStep::shownNumbersFollowStepFromTheKeyboard()
{
    clickButton(button(*form, buttons::construct));
    button(*form, buttons::step)->setFocus();
    QWidget* statusLine = control<QLabel>(*form, "Label16");
    QTest::mouseMove(statusLine, {5, 5});
    QTRY_VERIFY(QToolTip::isVisible());
    QCOMPARE(QToolTip::text(), QString(numbers::pressStep));

    for (const int lines : {3, 6, 6, 9}) {
        QTest::keyClick(button(*form, buttons::step), Qt::Key_Space);
        settle();
        QVERIFY(QToolTip::isVisible());
        QCOMPARE(QToolTip::text(), statusLine->toolTip());
        QCOMPARE(QToolTip::text().count('\n') + 1, lines);
    }
}

QTEST_MAIN(TestStep)
#include "test_step.moc"
