// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "fixtures.h"
#include "stage_tasks.h"

#include <QTest>

using namespace pairs;

// Checks the questions put to the user before each stage of the crossing test: which tasks a stage
// has, how a chosen answer, a typed value or a drawn rectangle is judged and what is said back,
// and how the results are counted. The rows work on fixed pairs, so every expected text can be
// worked out by hand. The three declarations make the types known to Qt's meta type system, so
// that they can be columns of the test tables.
Q_DECLARE_METATYPE(Task)
Q_DECLARE_METATYPE(BoardRectangle)
Q_DECLARE_METATYPE(ValueCheck::Kind)

// typedDefaults: d1 = -17000, d2 = 7000, d3 = 5000, d4 = -19000; the red rectangle x 100 to 200,
// y 100 to 200, the blue x 50 to 150, y 80 to 220.
class TestStageTasks : public QObject
{
    Q_OBJECT

private slots:
    void eachStageHasItsTasks();
    void eachAnswerChecked_data();
    void eachAnswerChecked();
    void aTypedValueChecked_data();
    void aTypedValueChecked();
    void aRectangleChecked_data();
    void aRectangleChecked();
    void countedByPartOfTheTest();
};

// Step 1 only says what it checks; a stage the pair does not reach asks nothing.
void TestStageTasks::eachStageHasItsTasks()
{
    using Tasks = std::vector<Task>;
    QCOMPARE(tasksBefore(1, typedDefaults), Tasks{});
    // The order counts as well as the content, since vectors are compared element by element: the
    // two signs come before the inequality that is built from them. The extra brackets keep the
    // commas inside the braces from splitting the macro's arguments.
    QCOMPARE(tasksBefore(2, typedDefaults),
             (Tasks{Task::SignOfD1, Task::SignOfD2, Task::FirstInequality}));
    QCOMPARE(tasksBefore(3, typedDefaults),
             (Tasks{Task::SignOfD3, Task::SignOfD4, Task::SecondInequality}));
    QCOMPARE(tasksBefore(4, typedDefaults),
             (Tasks{Task::RedRectangle, Task::BlueRectangle, Task::XRanges, Task::YRanges}));
    QCOMPARE(tasksBefore(5, typedDefaults), Tasks{Task::Verdict});
    // For the parallel pair d1 * d2 = 40000, so the test is over at stage 2 and stage 3 has
    // nothing to ask.
    QCOMPARE(tasksBefore(3, parallel), Tasks{});
    // This pair passes both inequalities and is decided by its rectangles at stage 4, so no
    // verdict is asked for at stage 5.
    QCOMPARE(tasksBefore(5, collinearApart), Tasks{});
}

// The chosen column is an index into the task's answers. For a sign, 0 is positive, 1 negative and
// 2 zero; for the other tasks here, 0 says that the inequality holds, the ranges overlap or the
// segments cross, and 1 says the opposite. Reordering the answers would break these rows.
void TestStageTasks::eachAnswerChecked_data()
{
    QTest::addColumn<SegmentPair>("pair");
    QTest::addColumn<Task>("task");
    QTest::addColumn<int>("chosen");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("told");
    QTest::newRow("d1 negative") << typedDefaults << Task::SignOfD1 << 1 << true
                                 << "Right: d1 = -17000 is negative.";
    // A wrong sign is answered with the two vectors to multiply but not with the value, which
    // would give the sign away.
    QTest::newRow("d1 not positive")
        << typedDefaults << Task::SignOfD1 << 0 << false
        << "Not so. Work it out: d1 = (p3-p1)x(p2-p1) = (-50, 120)x(100, 100). Try again.";
    QTest::newRow("d2 positive") << typedDefaults << Task::SignOfD2 << 0 << true
                                 << "Right: d2 = 7000 is positive.";
    // The working leads to 150*-140 - (-20*100) = -19000, so the sign to choose is negative.
    QTest::newRow("d4 not zero")
        << typedDefaults << Task::SignOfD4 << 2 << false
        << "Not so. Work it out: d4 = (p2-p3)x(p4-p3) = (150, -20)x(100, -140). Try again.";
    // Collinear points give an exact zero: -20*10 - (-20*10) = 0. It is an answer of its own,
    // neither positive nor negative.
    QTest::newRow("d3 zero") << collinearApart << Task::SignOfD3 << 2 << true
                             << "Right: d3 = 0 is zero.";
    QTest::newRow("first holds")
        << typedDefaults << Task::FirstInequality << 0 << true
        << "Right. d1 = -17000 and d2 = 7000 have opposite signs: p3 and p4 lie on opposite sides "
           "of the line through p1 and p2.";
    // Unlike a wrong sign, a wrong answer on an inequality is told the product, here -17000 *
    // 7000.
    QTest::newRow("first said not to hold") << typedDefaults << Task::FirstInequality << 1 << false
                                            << "Not so: d1 * d2 = -119000000. Try again.";
    // "Does not hold" is the right answer here: right tells whether the choice fits the pair, not
    // whether the inequality is true.
    QTest::newRow("first does not hold")
        << parallel << Task::FirstInequality << 1 << true
        << "Right. d1 = 200 and d2 = 200 have the same sign: p3 and p4 lie on the same side of the "
           "line through p1 and p2.";
    QTest::newRow("second said to hold") << secondFails << Task::SecondInequality << 0 << false
                                         << "Not so: d3 * d4 = 200000000. Try again.";
    // The ranges share 100 to 150. The red segment's range is named first, whichever starts lower.
    QTest::newRow("x ranges overlap") << typedDefaults << Task::XRanges << 0 << true
                                      << "Right: x 100 to 200 and 50 to 150 overlap.";
    QTest::newRow("x ranges said apart")
        << typedDefaults << Task::XRanges << 1 << false
        << "Not so: the x ranges are 100 to 200 and 50 to 150. Try again.";
    QTest::newRow("y ranges apart") << collinearApart << Task::YRanges << 1 << true
                                    << "Right: y 10 to 20 and 30 to 40 do not overlap.";
    QTest::newRow("y ranges said to overlap")
        << collinearApart << Task::YRanges << 0 << false
        << "Not so: the y ranges are 10 to 20 and 30 to 40. Try again.";
    QTest::newRow("they cross") << typedDefaults << Task::Verdict << 0 << true
                                << "Right. Both inequalities hold and the bounding rectangles "
                                   "overlap.";
    // The reason is the same text as for the right answer; only the opening and the closing "Try
    // again" differ.
    QTest::newRow("they said not to cross")
        << typedDefaults << Task::Verdict << 1 << false
        << "Not so. Both inequalities hold and the bounding rectangles overlap. Try again.";
}

void TestStageTasks::eachAnswerChecked()
{
    QFETCH(SegmentPair, pair);
    QFETCH(Task, task);
    QFETCH(int, chosen);
    QFETCH(bool, right);
    QFETCH(QString, told);
    // Guards the index before it is used. A negative number in the table would turn into a huge
    // std::size_t and fail here too.
    QVERIFY(std::size_t(chosen) < taskAnswers(task).size());
    const TaskCheck check = checkAnswer(task, pair, std::size_t(chosen));
    QCOMPARE(check.right, right);
    QCOMPARE(QString::fromStdString(check.told), told);
}

// Three outcomes are kept apart: Right, Wrong for a whole number that is not d1, and Refused for
// text that cannot be taken as a 64-bit whole number. The typed text is quoted only when it is not
// a whole number.
void TestStageTasks::aTypedValueChecked_data()
{
    QTest::addColumn<QString>("typed");
    QTest::addColumn<ValueCheck::Kind>("kind");
    QTest::addColumn<QString>("told");
    // Even the right value does not finish the task: the sign is still to be chosen.
    QTest::newRow("right") << "-17000" << ValueCheck::Right
                           << "Right: d1 = -17000. Now choose its sign.";
    QTest::newRow("wrong") << "17000" << ValueCheck::Wrong
                           << "17000 is not the value of d1. Try again, or choose its sign.";
    // A leading plus is accepted, and the reply shows the number that was read, 5, not the text as
    // typed.
    QTest::newRow("with a plus sign")
        << "+5" << ValueCheck::Wrong << "5 is not the value of d1. Try again, or choose its sign.";
    // The lowest value has no positive counterpart in 64 bits, so reading the digits first and
    // negating them afterwards would overflow.
    QTest::newRow("the lowest 64-bit value")
        << "-9223372036854775808" << ValueCheck::Wrong
        << "-9223372036854775808 is not the value of d1. Try again, or choose its sign.";
    // One more than the highest 64-bit value. It must be refused for its size and neither wrap
    // round to a negative number nor be called no number.
    QTest::newRow("beyond 64 bits")
        << "9223372036854775808" << ValueCheck::Refused
        << "9223372036854775808 lies beyond the 64-bit range, -9223372036854775808 to "
           "9223372036854775807.";
    // The text begins with the right value, -17000, so a reader that stopped at the dot would
    // wrongly accept it. The whole text has to be a number.
    QTest::newRow("a fraction") << "-17000.5" << ValueCheck::Refused
                                << "\"-17000.5\" is not a whole number: type digits, after a minus "
                                   "sign for a negative value.";
    QTest::newRow("a sign alone") << "-" << ValueCheck::Refused
                                  << "\"-\" is not a whole number: type digits, after a minus "
                                     "sign for a negative value.";
    QTest::newRow("words") << "minus" << ValueCheck::Refused
                           << "\"minus\" is not a whole number: type digits, after a minus sign "
                              "for a negative value.";
}

void TestStageTasks::aTypedValueChecked()
{
    QFETCH(QString, typed);
    QFETCH(ValueCheck::Kind, kind);
    QFETCH(QString, told);
    // All rows type a value for d1 of the typed defaults, -17000. This makes sure first that the
    // task takes a typed value at all.
    QVERIFY(takesValue(Task::SignOfD1));
    const ValueCheck check = checkValue(Task::SignOfD1, typedDefaults, typed.toStdString());
    QCOMPARE(check.kind, kind);
    QCOMPARE(QString::fromStdString(check.told), told);
}

// A BoardRectangle is written left, top, right, bottom, while the replies name the sides in the
// order left, right, top, bottom.
void TestStageTasks::aRectangleChecked_data()
{
    QTest::addColumn<Task>("task");
    QTest::addColumn<BoardRectangle>("drawn");
    QTest::addColumn<bool>("right");
    QTest::addColumn<QString>("told");
    QTest::newRow("red, exact") << Task::RedRectangle << BoardRectangle{100, 100, 200, 200} << true
                                << "Right: exact, x 100 to 200 and y 100 to 200.";
    QTest::newRow("blue, exact") << Task::BlueRectangle << BoardRectangle{50, 80, 150, 220} << true
                                 << "Right: exact, x 50 to 150 and y 80 to 220.";
    // Only the side that is off is named: 98 against 100 is 2 too far left.
    QTest::newRow("red, one side off")
        << Task::RedRectangle << BoardRectangle{98, 100, 200, 200} << false
        << "Not so: the left side 2 pixels too far left. Try again.";
    // y grows downwards on the board, so a top of 70 instead of 80 is too high and a bottom of 222
    // instead of 220 is too low.
    QTest::newRow("blue, every side off")
        << Task::BlueRectangle << BoardRectangle{53, 70, 148, 222} << false
        << "Not so: the left side 3 pixels too far right, the right side 2 pixels too far left, "
           "the top side 10 pixels too high, the bottom side 2 pixels too low. Try again.";
    // A rectangle that fits the other segment is not recognised as such; it is measured against
    // the red one like any other.
    QTest::newRow("red, the blue one drawn")
        << Task::RedRectangle << BoardRectangle{50, 80, 150, 220} << false
        << "Not so: the left side 50 pixels too far left, the right side 50 pixels too far left, "
           "the top side 20 pixels too high, the bottom side 20 pixels too low. Try again.";
}

void TestStageTasks::aRectangleChecked()
{
    QFETCH(Task, task);
    QFETCH(BoardRectangle, drawn);
    QFETCH(bool, right);
    QFETCH(QString, told);
    // The rectangle tasks have no list of answers, which sets them apart from the tasks answered
    // by an index.
    QVERIFY(taskAnswers(task).empty());
    const TaskCheck check = checkRectangle(task, typedDefaults, drawn);
    QCOMPARE(check.right, right);
    QCOMPARE(QString::fromStdString(check.told), told);
}

// The count is the session's, part by part, and only a first try counts as right.
void TestStageTasks::countedByPartOfTheTest()
{
    TaskCounts counts;
    // An empty std::string becomes an empty QString, not a null one, but the two compare equal.
    QCOMPARE(QString::fromStdString(counts.text()), QString());
    // The second argument tells whether the first try was right. The two signs and the inequality
    // all count towards the first part, hence 2 of 3 below, and parts with no finished task are
    // left out of the text.
    counts.done(Task::SignOfD1, true);
    counts.done(Task::SignOfD2, false);
    counts.done(Task::FirstInequality, true);
    counts.done(Task::RedRectangle, false);
    QCOMPARE(QString::fromStdString(counts.text()),
             QString("First inequality: 2 of 3 right; Rectangles: 0 of 1 right"));
    // The verdict is counted before a task of the second inequality, yet the text keeps the order
    // of the test, not the order of the calls.
    counts.done(Task::Verdict, true);
    counts.done(Task::SignOfD3, true);
    QCOMPARE(QString::fromStdString(counts.text()),
             QString("First inequality: 2 of 3 right; Second inequality: 1 of 1 right; "
                     "Rectangles: 0 of 1 right; Verdict: 1 of 1 right"));
}

QTEST_APPLESS_MAIN(TestStageTasks)
#include "test_stage_tasks.moc"
