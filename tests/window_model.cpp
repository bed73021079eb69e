/*
 * Works out, without any window, what a program that tests two segments for crossing shows after
 * each click, key and pointer move. Button commands enter through click, which drops those whose
 * button is disabled and settles the field being typed in before it acts. Pointer input goes
 * through pointerTo, which hands moves to the board, while a full left click there advances the
 * entry of points. The handlers share one pair of segments, from which the coordinates, the
 * verdict and the step-by-step explanation are made.
 */
#include "window_model.h"

#include <algorithm>

namespace {

constexpr int width = 361;
constexpr int height = 297;

// Width and height are exclusive bounds: x runs from 0 to 360 and y from 0 to 296.
bool onBoard(Point p)
{
    return p.x >= 0 && p.y >= 0 && p.x < width && p.y < height;
}

std::string text(Point a, Point b)
{
    return "(" + std::to_string(a.x) + "; " + std::to_string(a.y) + ")  (" + std::to_string(b.x) +
           "; " + std::to_string(b.y) + ")";
}

std::string verdictOf(const SegmentPair& pair)
{
    return CrossingTest(pair) ? "Segments are crossing" : "Segments are not crossing";
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// A sign, if any, and nothing but digits after it.
bool signAndDigits(const std::string& text)
{
    // A lone sign passes, so that a number such as -5 can be typed key by key.
    const std::size_t first = !text.empty() && (text[0] == '+' || text[0] == '-') ? 1 : 0;
    return std::all_of(text.begin() + static_cast<std::ptrdiff_t>(first), text.end(), isDigit);
}

// The integer a field's text holds, if it holds one within 32 bits.
std::optional<long long> integerIn(const std::string& text)
{
    if (!signAndDigits(text) || !isDigit(text.back())) {
        return std::nullopt;
    }
    std::string digits = text.substr(text[0] == '+' || text[0] == '-' ? 1 : 0);
    // Leading zeros go, so that they do not count towards the length; one digit is kept, so 007
    // becomes 7 and 000 becomes 0.
    digits.erase(0, std::min(digits.find_first_not_of('0'), digits.size() - 1));
    // More than ten digits cannot fit in 32 bits, and stopping here keeps std::stoll from throwing
    // on a very long number.
    if (digits.size() > 10) {
        return std::nullopt;
    }
    const long long value = (text[0] == '-' ? -1 : 1) * std::stoll(digits);
    if (value < -2147483648LL || value > 2147483647LL) {
        return std::nullopt;
    }
    return value;
}

constexpr int fieldMinimum = 5;

int fieldMaximum(int field)
{
    return field < 4 ? 350 : 290; // SpinEdit1..4 hold x, SpinEdit5..8 hold y
}

} // namespace

void WindowModel::click(Command command)
{
    // With its place forgotten, the pointer's next arrival counts as a move even where it was
    // before. This happens for a disabled button too.
    pointer.reset();
    const bool enabled = (command == Command::Clear && clearEnabled) ||
                         (command == Command::Random && randomEnabled) ||
                         (command == Command::Step && stepEnabled) ||
                         (command == Command::Construct && constructEnabled) ||
                         command == Command::Help;
    if (!enabled) {
        return;
    }
    // The field is settled before the command runs, so construct reads bounded values: 999 typed
    // for an x is 350 by then.
    leaveField();
    switch (command) {
    case Command::Clear:
        clearBoard();
        break;
    case Command::Random:
        random();
        break;
    case Command::Step:
        step();
        break;
    case Command::Construct:
        construct();
        break;
    case Command::Help:
        helpShown = true;
        break;
    }
}

void WindowModel::typeInto(int field, const std::string& keys)
{
    pointer.reset();
    if (typedField != field) {
        leaveField();
    }
    typedField = field;
    // Only keys that leave a sign followed by digits are taken.
    std::string typed;
    // A refused key is skipped and the later ones are still tried: 1-2 leaves 12.
    for (const char key : keys) {
        if (signAndDigits(typed + key)) {
            typed += key;
        }
    }
    // The keys replace the field's whole text, which may stay out of range until leaveField bounds
    // it.
    fieldTexts[field] = typed;
}

void WindowModel::closeHelp(bool withOk)
{
    if (!helpShown) {
        return;
    }
    leaveField(); // the help window takes the activation, and the main window's focus with it
    if (withOk) {
        pointer.reset();
    }
    helpShown = false;
}

void WindowModel::leaveField()
{
    if (typedField < 0) {
        return;
    }
    if (const auto value = integerIn(fieldTexts[typedField])) {
        const long long bounded =
            std::clamp<long long>(*value, fieldMinimum, fieldMaximum(typedField));
        // Only a value out of range is rewritten, so 007 keeps its zeros while 999 in a y field
        // becomes 290. Text that holds no integer stays as typed.
        if (bounded != *value) {
            fieldTexts[typedField] = std::to_string(bounded);
        }
    }
    typedField = -1;
}

// A text without an integer, such as a lone sign, counts as 5. The range is not applied here but
// in leaveField.
int WindowModel::fieldValue(int field) const
{
    return static_cast<int>(integerIn(fieldTexts[field]).value_or(fieldMinimum));
}

// Qt reports a move whenever the pointer arrives somewhere new, before any press or release.
void WindowModel::pointerTo(Point p)
{
    if (pointer && pointer->x == p.x && pointer->y == p.y) {
        return;
    }
    pointer = p;
    // After a left press on the board, moves outside it still reach it until the release.
    if (boardEnabled && (leftPressOnBoard || onBoard(p))) {
        boardMove(p);
    }
}

void WindowModel::press(Point p, bool left)
{
    pointerTo(p);
    if (!boardEnabled || !onBoard(p)) {
        return;
    }
    // A press of another button on the board also cancels a left press that was held.
    leftPressOnBoard = left;
}

void WindowModel::release(Point p, bool left)
{
    // The move comes before the press is forgotten, so the end of a drag is reported even off the
    // board.
    pointerTo(p);
    const bool clicks = boardEnabled && left && leftPressOnBoard && onBoard(p);
    leftPressOnBoard = false;
    if (clicks) {
        boardClick();
    }
}

void WindowModel::hover(Point p)
{
    pointerTo(p);
}

void WindowModel::leftClick(Point p)
{
    pointerTo(p);
    press(p, true);
    release(p, true);
}

void WindowModel::leftDrag(Point from, Point to)
{
    pointerTo(from);
    press(from, true);
    pointerTo(to);
    release(to, true);
}

void WindowModel::doubleClick(Point p)
{
    leftClick(p);
    // The second press arrives as a double click, which the board leaves unanswered.
    pointerTo(p);
}

// Since the press is not a left one, the move away is ignored if it leaves the board, and the
// release makes no click.
void WindowModel::otherButtonClick(Point p, Point away)
{
    press(p, false);
    pointerTo(away);
    pointerTo(p);
    release(p, false);
}

void WindowModel::boardMove(Point p)
{
    // Only the right and bottom edges are checked, so a drag past the left or top edge stores
    // negative coordinates.
    if (BoardLocked || EntryComplete || p.x >= width || p.y >= height) {
        return;
    }
    // Phase 0 places a segment's start, without showing it; the other phase places its end and
    // shows both points.
    if (EntryPhase == 0) {
        (EntrySegment == 1 ? pair.p1 : pair.p3) = p;
    } else if (EntrySegment == 1) {
        pair.p2 = p;
        showFirst();
    } else {
        pair.p4 = p;
        showSecond();
    }
}

// Takes no point itself: the move before it has stored one. Four clicks fix p1, p2, p3 and p4 in
// turn, and the last gives the verdict.
void WindowModel::boardClick()
{
    status.clear();
    if (EntryComplete) {
        return;
    }
    randomEnabled = false;
    constructEnabled = false;
    if (EntryPhase == 0) {
        EntryPhase = 2;
        return;
    }
    if (EntrySegment == 1) {
        EntrySegment = 2;
    } else {
        stepEnabled = randomEnabled = constructEnabled = clearEnabled = true;
        EntrySegment = 1;
        // From here moves and clicks change no points until clearBoard resets this.
        EntryComplete = true;
        verdict = verdictOf(pair);
    }
    EntryPhase = 0;
}

void WindowModel::construct()
{
    boardEnabled = false;
    randomEnabled = clearEnabled = stepEnabled = true;
    BoardLocked = true;
    status.clear();
    // Fields 0 to 3 hold the x of p1 to p4 and fields 4 to 7 their y, so p2 comes from fields 1
    // and 5.
    pair = {{fieldValue(0), fieldValue(4)},
            {fieldValue(1), fieldValue(5)},
            {fieldValue(2), fieldValue(6)},
            {fieldValue(3), fieldValue(7)}};
    showFirst();
    showSecond();
}

void WindowModel::random()
{
    boardEnabled = false;
    clearEnabled = stepEnabled = true;
    status.clear();
    // The pair is read from a member and not drawn at random here, which keeps the outcome
    // predictable.
    pair = nextRandomPair;
    showSecond();
    showFirst();
    BoardLocked = true;
}

// The pair keeps its points; only the texts made from it are emptied.
void WindowModel::clearBoard()
{
    boardEnabled = true;
    clearEnabled = false;
    StepState = 1;
    status.clear();
    stepEnabled = false;
    BoardLocked = false;
    verdict.clear();
    coordinatesFirst.clear();
    coordinatesSecond.clear();
    EntryComplete = false;
}

// Each call explains one stage, and StepState remembers the next. A crossing pair takes five
// calls; one that fails the first inequality ends at the second call.
void WindowModel::step()
{
    const bool first = firstInequality(pair);
    const bool second = secondInequality(pair);
    const bool rectangles = rectanglesCross(pair);
    // Ends the explanation: the next one starts from the first stage, once another command or a
    // finished entry enables Step again.
    const auto conclude = [this](const char* message) {
        status = message;
        StepState = 1;
        stepEnabled = false;
    };

    if (StepState == 1) {
        status = "Step1: Checking if (p3-p1)x(p2-p1)*(p4-p1)x(p2-p1)<=0 is true.";
        StepState = 2;
    } else if (StepState == 2 && first) {
        status = "Step2: The first inequality is true. Checking if "
                 "(p1-p3)x(p4-p3)*(p2-p3)x(p4-p3)<=0 is true.";
        StepState = 3;
    } else if (StepState == 2) {
        conclude("Step2: The first inequality is not true. Segments are not crossing.");
    } else if (StepState == 3 && first && second) {
        status = "Step3: Both of inequalities are true. Checking if rectangles are crossing.";
        StepState = 4;
    } else if (StepState == 3 && first) {
        conclude("Step3: The second inequality is not true. Segments are not crossing.");
    } else if (StepState == 4 && first && second && rectangles) {
        status = "Step4: Rectangles are crossing.";
        StepState = 5;
    } else if (StepState == 4 && first && second) {
        // Segments on one line need this stage: from (0; 0) to (10; 0) and from (20; 0) to (30; 0)
        // the products in the texts above are all 0, so both inequalities hold although the
        // segments are apart.
        conclude("Step4: Rectangles are not crossing. Segments are not crossing.");
    } else if (StepState == 5 && CrossingTest(pair)) {
        conclude("Step5: Rectangles are crossing, the first and second inequalities are true. "
                 "Segments are crossing.");
    }
    showSecond();
    showFirst();
    // The verdict appears with the first step already, before the explanation reaches it.
    verdict = verdictOf(pair);
}

void WindowModel::showFirst()
{
    coordinatesFirst = text(pair.p1, pair.p2);
}

void WindowModel::showSecond()
{
    coordinatesSecond = text(pair.p3, pair.p4);
}
