// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "spin_edit.h"
#include "tform1.h"
#include "tform2.h"
#include "window_model.h"

#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <random>
#include <variant>

namespace {

using Command = WindowModel::Command;

struct Press
{
    Command command;
};
// The field counts from 0 to 7, while the controls are named SpinEdit1 to SpinEdit8, so each use
// in a name adds 1. The keys need not make a number.
struct Type
{
    int field;
    std::string keys;
};
// Closes the help window by its OK button or as a window is closed. The model is told which.
struct CloseHelp
{
    bool withOk;
};
struct Hover
{
    Point p;
};
struct LeftClick
{
    Point p;
};
struct LeftDrag
{
    Point from, to;
};
struct DoubleClick
{
    Point p;
};
// The right or the middle button is pressed at p, moved to away and back while held, and released
// at p.
struct OtherClick
{
    Point p, away;
    bool right;
};
using Action =
    std::variant<Press, Type, CloseHelp, Hover, LeftClick, LeftDrag, DoubleClick, OtherClick>;

// A step carries its own pair, so it replays alike when shrink has cut other steps before it. Were
// the pair drawn during the replay, each cut would change what the later Random presses give.
struct Step
{
    Action action;
    SegmentPair randomPair; // what Random gives if this action presses it
};

const char* buttonName(Command command)
{
    // Without a default label the compiler can warn when a new command has no case. The return
    // after the switch is reached only by a value that is none of the commands.
    switch (command) {
    case Command::Clear:
        return buttons::clear;
    case Command::Random:
        return buttons::random;
    case Command::Step:
        return buttons::step;
    case Command::Construct:
        return buttons::construct;
    case Command::Help:
        return buttons::help;
    }
    return "";
}

QString describe(Point p)
{
    return QString("(%1, %2)").arg(p.x).arg(p.y);
}

QString describe(const Step& step)
{
    // One overload for each kind of action. An action added to the variant without an overload
    // here does not compile, so the report cannot leave a kind out.
    struct Describer
    {
        QString operator()(const Press& a) const
        {
            return QString("press ") + buttonName(a.command);
        }
        QString operator()(const Type& a) const
        {
            // The keys come from ActionSource and hold no percent sign, so the second arg finds
            // only its own marker.
            return QString("type \"%1\" into SpinEdit%2")
                .arg(QString::fromStdString(a.keys))
                .arg(a.field + 1);
        }
        QString operator()(const CloseHelp& a) const
        {
            return a.withOk ? "OK in help" : "close help";
        }
        QString operator()(const Hover& a) const { return "hover " + describe(a.p); }
        QString operator()(const LeftClick& a) const { return "click " + describe(a.p); }
        QString operator()(const LeftDrag& a) const
        {
            return "drag " + describe(a.from) + " to " + describe(a.to);
        }
        QString operator()(const DoubleClick& a) const { return "double click " + describe(a.p); }
        QString operator()(const OtherClick& a) const
        {
            return QString(a.right ? "right" : "middle") + " click " + describe(a.p) + " via " +
                   describe(a.away);
        }
    };
    return std::visit(Describer{}, step.action);
}

// Draws what a class of students might do next.
class ActionSource
{
public:
    // The seed alone decides the session. The standard leaves the mapping of
    // uniform_int_distribution to the library, so a seed need not give the same session with
    // another standard library.
    explicit ActionSource(std::uint32_t seed) : engine(seed) {}

    Step next()
    {
        // Braces evaluate from left to right, so the action is drawn before the pair. Both use the
        // one engine: another order, or a pair drawn only for Random, would change every later
        // step of a seed.
        Step step{action(), randomPair()};
        return step;
    }

private:
    // Both ends are included: uniform(0, 5) has six outcomes.
    int uniform(int low, int high) { return std::uniform_int_distribution<int>(low, high)(engine); }

    Point onBoard()
    {
        // Now and then the same spot twice, where Qt reports no move.
        if (uniform(0, 5) == 0) {
            return last;
        }
        // Covers each pixel of the 361 by 297 board, edges included. Only points drawn here are
        // remembered, not those of anywhere.
        last = {uniform(0, 360), uniform(0, 296)};
        return last;
    }
    // Reaches past the board on all sides, since moves and releases may end outside it.
    Point anywhere() { return {uniform(-20, 500), uniform(-20, 380)}; }

    std::string keys()
    {
        // Half-typed signs, leading zeros, letters and numbers too long for 32 bits; 2147483648 is
        // one more than the largest 32-bit int, and -2147483648 is the smallest.
        static const std::vector<std::string> samples{
            "",           "-",           "+",   "0",   "5",   "7",   "120",
            "350",        "290",         "351", "400", "-12", "+40", "99999999999",
            "2147483648", "-2147483648", "1a2", "--3", "4-",  "007", "1234567890123"};
        if (uniform(0, 2) == 0) {
            std::string typed;
            for (int i = uniform(0, 5); i > 0; --i) {
                // The literal has 14 characters, so the indices 0 to 13 reach each of them and not
                // the null that ends it.
                typed += "0123456789+-x "[uniform(0, 13)];
            }
            return typed;
        }
        return samples[uniform(0, int(samples.size()) - 1)];
    }

    Action action()
    {
        // The number of case labels sets the weight of an action. Left clicks have 3 chances in
        // 15. Step has its own label besides its share of the general press, 1/15 + 2/15 * 1/5 =
        // 7/75, against 2/75 for each other button.
        switch (uniform(0, 14)) {
        case 0:
        case 1:
            // Needs the commands to be numbered 0 to 4 without a gap. A sixth command would not be
            // pressed until this bound grows.
            return Press{static_cast<Command>(uniform(0, 4))};
        case 2:
            return Press{Command::Step};
        case 3:
            return Type{uniform(0, 7), keys()};
        case 4:
            return CloseHelp{uniform(0, 1) == 0};
        case 5:
        case 6:
            return Hover{onBoard()};
        case 7:
            return Hover{anywhere()};
        case 8:
        case 9:
        case 10:
            return LeftClick{onBoard()};
        case 11:
            // Half of the drags end on the board for certain, the others perhaps outside it. The
            // end can equal the start, as onBoard may repeat its point.
            return LeftDrag{onBoard(), uniform(0, 1) ? anywhere() : onBoard()};
        case 12:
            return DoubleClick{onBoard()};
        default:
            return OtherClick{onBoard(), anywhere(), uniform(0, 1) == 0};
        }
    }

    SegmentPair randomPair()
    {
        // The same limits that the test of Random checks, both included.
        const auto x = [this] { return uniform(randomXMinimum, randomXMaximum); };
        const auto y = [this] { return uniform(randomYMinimum, randomYMaximum); };
        SegmentPair pair{};
        pair.p1 = {x(), y()};
        pair.p2 = {x(), y()};
        pair.p3 = {x(), y()};
        pair.p4 = {x(), y()};
        return pair;
    }

    std::mt19937 engine;
    Point last{100, 100};
};

QString pairText(const SegmentPair& pair)
{
    return QString::fromLatin1(toByteArray(pair));
}

// One session: fresh windows driven through real events, with the model beside them.
class Session
{
public:
    Session()
    {
        // The callbacks hold this, so a session must stay where it was made. The help window
        // belongs to the session so that mismatch can see whether it is shown.
        mainWindow.setHelpWindowSource([this]() -> QWidget& { return helpWindow; });
        // Reads the pair when Random is pressed, not now, so perform must have set it by then.
        mainWindow.setRandomPairSource([this] { return nextRandomPair; });
        // Keeps links in the help from opening a browser during the run.
        helpWindow.setUrlOpener([](const QUrl&) {});
        showAndActivate(mainWindow);
        // Every session starts with the pointer off the board.
        QTest::mouseMove(&mainWindow, {600, 400});
    }

    void perform(const Step& step)
    {
        // The windows and the model get the same pair before the action runs. Set later, a Random
        // press would use the pair of the step before and the two would differ.
        nextRandomPair = step.randomPair;
        model.setNextRandomPair(step.randomPair);
        // The type of the action picks one of the private overloads. Each sends the events to the
        // windows first and then tells the model the same action.
        std::visit([this](const auto& action) { perform(action); }, step.action);
    }

    // Empty when the windows show what the model says.
    QString mismatch() const
    {
        // Collects each difference instead of stopping at the first, as one wrong action often
        // shows in several places. It only reads, so it can run after every action without
        // changing the session.
        QStringList problems;
        const auto expect = [&problems](bool same, const QString& what) {
            if (!same) {
                problems << what;
            }
        };
        const ViewerState& state = mainWindow.state();
        expect(state.pair == model.pair,
               "pair " + pairText(state.pair) + ", model " + pairText(model.pair));
        expect(state.EntryPhase == model.entry.EntryPhase, "EntryPhase");
        expect(state.EntrySegment == model.entry.EntrySegment, "EntrySegment");
        expect(state.EntryComplete == model.entry.EntryComplete, "EntryComplete");
        expect(state.BoardLocked == model.entry.BoardLocked, "BoardLocked");
        expect(state.StepState == model.StepState,
               QString("StepState %1, model %2").arg(state.StepState).arg(model.StepState));

        expect(board(mainWindow)->isEnabled() == model.boardEnabled, "board enabled");
        expect(button(mainWindow, buttons::random)->isEnabled() == model.randomEnabled,
               "Random enabled");
        expect(button(mainWindow, buttons::construct)->isEnabled() == model.constructEnabled,
               "Construct enabled");
        expect(button(mainWindow, buttons::clear)->isEnabled() == model.clearEnabled,
               "Clear enabled");
        expect(button(mainWindow, buttons::step)->isEnabled() == model.stepEnabled, "Step enabled");
        expect(helpWindow.isVisible() == model.helpShown, "help window shown");

        const auto label = [&](const char* name, const std::string& expected) {
            const QString shown = labelText(mainWindow, name);
            // The three texts go in with one call, so a percent sign in a shown text is not taken
            // for a marker.
            expect(shown == QString::fromStdString(expected),
                   QString("%1 \"%2\", model \"%3\"")
                       .arg(name, shown, QString::fromStdString(expected)));
        };
        label("Label4", model.coordinatesFirst);
        label("Label5", model.coordinatesSecond);
        label("Label16", model.status);
        // The model's answer is optional: with no value the label must be empty, and otherwise
        // true and false choose between the two messages.
        label("Label1", !model.crossing   ? ""
                        : *model.crossing ? messages::crossing
                                          : messages::notCrossing);
        for (int i = 0; i < 8; ++i) {
            const QString name = QString("SpinEdit%1").arg(i + 1);
            // Compares the text, not the value, so that an entry such as "4-" or "007" must look
            // the same in both.
            const QString shown = field(mainWindow, qPrintable(name))->text();
            expect(shown == QString::fromStdString(model.fieldTexts[i]),
                   QString("%1 \"%2\", model \"%3\"")
                       .arg(name, shown, QString::fromStdString(model.fieldTexts[i])));
        }

        // Invariants that hold whatever the model says.
        expect(state.BoardLocked == !board(mainWindow)->isEnabled(), "BoardLocked while enabled");
        // Plain limits, not the model's values, so a state that windows and model get wrong alike
        // is still found. They are checked between actions, not during one.
        expect(state.EntryPhase == 0 || state.EntryPhase == 2, "EntryPhase range");
        expect(state.EntrySegment == 1 || state.EntrySegment == 2, "EntrySegment range");
        expect(state.StepState >= 1 && state.StepState <= 5, "StepState range");
        return problems.join("; ");
    }

private:
    void activate(QWidget& window)
    {
        // What a window manager does when the user clicks into a window.
        if (!window.isActiveWindow()) {
            showAndActivate(window);
        }
    }

    // The model takes the board's own coordinates and the window takes its own, 8 further each
    // way: (100, 100) on the board is sent at (108, 108).
    QPoint inWindow(Point p) const { return {p.x + 8, p.y + 8}; }

    void perform(const Press& action)
    {
        activate(mainWindow);
        // Nothing here asks whether the button is enabled. The model hears of each press and must
        // itself ignore one on a disabled button.
        clickButton(button(mainWindow, buttonName(action.command)));
        model.click(action.command);
    }
    void perform(const Type& action)
    {
        activate(mainWindow);
        SpinEdit* target =
            field(mainWindow, qPrintable(QString("SpinEdit%1").arg(action.field + 1)));
        QLineEdit* edit = target->findChild<QLineEdit*>();
        QTest::mouseClick(edit, Qt::LeftButton);
        // The selection comes after the click, because a click in a line edit sets the cursor and
        // drops the selection. Backspace then removes the old text as a user would, and with no
        // keys to type it is the whole edit.
        edit->selectAll();
        QTest::keyClick(edit, Qt::Key_Backspace);
        QTest::keyClicks(edit, QString::fromStdString(action.keys));
        model.typeInto(action.field, action.keys);
    }
    void perform(const CloseHelp& action)
    {
        // With the help hidden there is nothing to close, but the model is told all the same and
        // must take it as no change.
        if (helpWindow.isVisible()) {
            activate(helpWindow);
            if (action.withOk) {
                clickButton(button(helpWindow, helpButtons::ok));
            } else {
                helpWindow.close();
            }
        }
        model.closeHelp(action.withOk);
    }
    void perform(const Hover& action)
    {
        activate(mainWindow);
        QTest::mouseMove(&mainWindow, inWindow(action.p));
        model.hover(action.p);
    }
    void perform(const LeftClick& action)
    {
        activate(mainWindow);
        QTest::mousePress(&mainWindow, Qt::LeftButton, {}, inWindow(action.p));
        QTest::mouseRelease(&mainWindow, Qt::LeftButton, {}, inWindow(action.p));
        model.leftClick(action.p);
    }
    void perform(const LeftDrag& action)
    {
        activate(mainWindow);
        QTest::mousePress(&mainWindow, Qt::LeftButton, {}, inWindow(action.from));
        // The move between press and release is what makes this a drag; LeftClick sends none.
        QTest::mouseMove(&mainWindow, inWindow(action.to));
        QTest::mouseRelease(&mainWindow, Qt::LeftButton, {}, inWindow(action.to));
        model.leftDrag(action.from, action.to);
    }
    void perform(const DoubleClick& action)
    {
        activate(mainWindow);
        QTest::mouseDClick(&mainWindow, Qt::LeftButton, {}, inWindow(action.p));
        model.doubleClick(action.p);
    }
    void perform(const OtherClick& action)
    {
        activate(mainWindow);
        const Qt::MouseButton other = action.right ? Qt::RightButton : Qt::MiddleButton;
        QTest::mousePress(&mainWindow, other, {}, inWindow(action.p));
        QTest::mouseMove(&mainWindow, inWindow(action.away));
        QTest::mouseMove(&mainWindow, inWindow(action.p));
        QTest::mouseRelease(&mainWindow, other, {}, inWindow(action.p));
        // A right click opens the window's menu, which the user leaves with Escape.
        if (QWidget* menu = QApplication::activePopupWidget()) {
            // An open popup takes the mouse and the keys, so a menu left open would swallow the
            // next action. After a click that opens no menu there is nothing to close.
            QTest::keyClick(menu, Qt::Key_Escape);
        }
        model.otherButtonClick(action.p, action.away, action.right);
    }

    TForm1 mainWindow;
    TForm2 helpWindow;
    WindowModel model;
    // Set by perform before each action and read by the callback given to the main window.
    SegmentPair nextRandomPair{};
};

// The index of the first action after which windows and model differ, if any.
std::optional<std::size_t> firstMismatch(const std::vector<Step>& steps, QString* problem)
{
    // Starts from new windows, so the result depends on the steps alone and not on an earlier
    // replay.
    Session session;
    for (std::size_t i = 0; i < steps.size(); ++i) {
        session.perform(steps[i]);
        const QString found = session.mismatch();
        if (!found.isEmpty()) {
            *problem = found;
            // The problem is written only when there is a mismatch; without one the caller's text
            // stays as it was.
            return i;
        }
    }
    return std::nullopt;
}

// Cuts ever smaller runs of actions while the failure stays, to show a short way to it. Bounded
// by the number of actions replayed, so that a failure deep in a long session reports quickly.
std::vector<Step> shrink(std::vector<Step> steps)
{
    // Each replay is charged its full length, even if it fails early. For 12500 steps that allows
    // at least 240 replays.
    long long budget = 3'000'000;
    QString problem;
    // From 12500 steps the runs are 6250, 3125 and so on down to 1; the next halving gives 0 and
    // ends the loop. A single step gives 0 at once and comes back unchanged.
    for (std::size_t run = steps.size() / 2; run >= 1 && budget > 0; run /= 2) {
        // The strict comparison keeps the last step out of each cut. The steps must therefore end
        // with the action that failed, as they do when the test calls this and after each resize
        // below.
        for (std::size_t start = 0; start + run < steps.size() && budget > 0;) {
            std::vector<Step> shorter = steps;
            shorter.erase(shorter.begin() + static_cast<std::ptrdiff_t>(start),
                          shorter.begin() + static_cast<std::ptrdiff_t>(start + run));
            budget -= static_cast<long long>(shorter.size());
            // Any mismatch counts as the failure; its text is not compared with the first one.
            if (const auto failure = firstMismatch(shorter, &problem)) {
                // Steps after the first mismatch are not needed: a failure at index 5 leaves 6
                // steps. The start stays, as other steps have moved into the place of those cut.
                shorter.resize(*failure + 1);
                steps = shorter;
            } else {
                // This run is needed for the failure, so it is kept and the next one is tried.
                // Each round either shortens the steps or moves the start on, so the loop ends.
                start += run;
            }
        }
    }
    return steps;
}

} // namespace

// Not built on the window fixture: each session makes its own windows, and shrink makes a new
// session for each replay.
class TestRandomSessions : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void sessionsAgreeWithTheModel_data();
    void sessionsAgreeWithTheModel();
};

QtMessageHandler testLogger = nullptr;

// The offscreen platform cannot raise windows and says so at every Help; the rest is kept.
void dropRaiseWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (!message.contains(QLatin1String("does not support raise()"))) {
        testLogger(type, context, message);
    }
}

void TestRandomSessions::initTestCase()
{
    // Installing a handler returns the one it replaces, which dropRaiseWarnings needs for passing
    // on the other messages. It is done once, before the first session can open the help.
    testLogger = qInstallMessageHandler(dropRaiseWarnings);
}

void TestRandomSessions::sessionsAgreeWithTheModel_data()
{
    // The column types must match those in QFETCH and the values streamed into the rows, or Qt
    // Test stops the run.
    QTest::addColumn<std::uint32_t>("seed");
    QTest::addColumn<int>("actions");
    for (std::uint32_t seed = 1; seed <= 8; ++seed) {
        // Eight seeds of 12500 actions make 100000 actions in all. A seed has its own row, so a
        // failure in one leaves the others to run.
        QTest::newRow(qPrintable(QString("seed %1").arg(seed))) << seed << 12500;
    }
}

void TestRandomSessions::sessionsAgreeWithTheModel()
{
    QFETCH(std::uint32_t, seed);
    QFETCH(int, actions);

    ActionSource source(seed);
    std::vector<Step> steps;
    Session session;
    for (int i = 0; i < actions; ++i) {
        // The step is stored before it is performed, so on a mismatch the list ends with the
        // action that caused it, as shrink requires.
        steps.push_back(source.next());
        session.perform(steps.back());
        const QString problem = session.mismatch();
        if (!problem.isEmpty()) {
            // The action counts from 0. The problem goes in last, so nothing in its text can be
            // taken for a marker.
            QStringList report{QString("seed %1, action %2: %3").arg(seed).arg(i).arg(problem),
                               "a short way to it:"};
            for (const Step& step : shrink(steps)) {
                // The pair is written beside each step, whether or not it presses Random, so that
                // the report holds all that a replay needs.
                report << "  " + describe(step) + "   [Random would give " +
                              pairText(step.randomPair) + "]";
            }
            QFAIL(qPrintable(report.join('\n')));
        }
    }
}

QTEST_MAIN(TestRandomSessions)
#include "test_random_sessions.moc"
