// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "introduction_window.h"

#include "window_commands.h"

#include <QTextEdit>

namespace {

// Room for a line of about 60 characters and a screenful of paragraphs.
constexpr int columns = 64;
// Like the columns, a size handed to holdText(), not a limit on the text.
constexpr int lines = 26;

// Escapes the text before putting it between the tags, so that a character such as < or & in a
// translation or a key's name shows as itself and is not read as markup.
QString heading(const QString& text)
{
    return QStringLiteral("<h3>%1</h3>").arg(text.toHtmlEscaped());
}

// Takes plain text only: tags passed in would be shown as written. Key names must be filled in
// before the call, so that they are escaped with the rest.
QString paragraph(const QString& text)
{
    return QStringLiteral("<p>%1</p>").arg(text.toHtmlEscaped());
}

} // namespace

// Builds the whole text once, with the key names the commands have at that moment; open() only
// shows it again.
IntroductionWindow::IntroductionWindow(QWidget* mainWindow, const WindowCommands& commands)
    : SideWindow(mainWindow), text(new QTextEdit)
{
    setObjectName(QStringLiteral("introductionWindow"));
    setWindowTitle(tr("Introduction to the test"));
    // Asks the commands for each key, so that the text cannot differ from the shortcuts they
    // report.
    const auto key = [&commands](Command command) { return commands.keyText(command); };
    QString html;
    html += heading(tr("The cross product"));
    html += paragraph(tr("Two vectors (a, b) and (c, d) have the cross product a times d minus b "
                         "times c, a single number. For (-50, 120) and (100, 100) it is -50 times "
                         "100 minus 120 times 100, which is -17000."));
    html += heading(tr("Which side of a line"));
    // For p1 (0, 0), p2 (10, 0) and p3 (5, 5), d1 is 5 times 0 minus 5 times 10, which is -50:
    // with y downwards, a negative value here means that p3 is below the line.
    html += paragraph(tr("The cross product d1 of p3 minus p1 and p2 minus p1 tells where p3 lies "
                         "against the line through p1 and p2: on one side when it is positive, on "
                         "the other side when it is negative, and on the line itself when it is "
                         "zero."));
    html += paragraph(tr("On the board x grows to the right and y grows downwards, as on a screen: "
                         "0, 0 is the top left corner. So the sides are mirrored against a drawing "
                         "whose y grows upwards; the test compares only signs, and it does not "
                         "matter."));
    html += heading(tr("The stages"));
    // For example, d1 = -50 and d2 = 30 give -1500, so the first inequality holds; -50 and -30
    // give 1500, and the test ends there.
    html += paragraph(tr("Step 1 works out d1 and d2, for p3 and p4 against the line through p1 "
                         "and p2. Step 2 tells whether the first inequality holds: d1 times d2 is "
                         "at most zero when p3 and p4 lie on different sides of that line or on "
                         "it. It then works out d3 and d4, for p1 and p2 against the line through "
                         "p3 and p4. Step 3 tells whether the second inequality holds. Step 4 "
                         "compares the two segments' bounding rectangles, and Step 5 gives the "
                         "verdict. A stage whose inequality fails ends the test: the segments do "
                         "not cross."));
    // For example, (0, 0) to (10, 0) and (20, 0) to (30, 0) give four zeros, yet x runs from 0 to
    // 10 in one and from 20 to 30 in the other, so the rectangles lie apart.
    html += paragraph(tr("Why the rectangles: when all four points lie on one line, every cross "
                         "product is zero and both inequalities hold, whether the segments overlap "
                         "or lie apart. Only the rectangles tell these cases apart: the segments "
                         "cross when both inequalities hold and the rectangles overlap."));
    html += heading(tr("Keys"));
    // The arguments go in with one arg() call, which fills all the places at once; their order
    // must match the numbers in the text, in translations too.
    html += paragraph(tr("Step: %1. Step back: %2. Restart the explanation: %3. The numbers of the "
                         "test: %4. Names and vectors: %5. Shift+F10 opens the window's menu with "
                         "every command and its key.")
                          .arg(key(Command::Step), key(Command::StepBack), key(Command::Restart),
                               key(Command::NumbersWindow), key(Command::NamesAndVectors)));
    html +=
        paragraph(tr("Move the ends (%1): on the board, 1 to 4 choose an end and the arrow keys "
                     "move it, with Shift by ten.")
                      .arg(key(Command::MoveEnds)));
    html += paragraph(tr("Predict each step (%1) and Do each step yourself (%2): Step asks first, "
                         "and 1, 2 and 3 answer; in a task Enter checks a typed value or a drawn "
                         "rectangle. Escape goes back to the main window.")
                          .arg(key(Command::Predict), key(Command::DoEachStep)));
    html +=
        paragraph(tr("Check the challenge chosen in the menu: %1. Presentation view: %2. A "
                     "lesson's next and previous pair: %3 and %4. Undo the pair: %5.")
                      .arg(key(Command::CheckChallenge), key(Command::Presentation),
                           key(Command::NextPair), key(Command::PreviousPair), key(Command::Undo)));
    text->setHtml(html);
    holdText(*text, columns, lines);
}

// The window keeps its text between openings, so the cursor is put back to the start each time;
// otherwise reading would go on from where it was left.
void IntroductionWindow::open()
{
    text->moveCursor(QTextCursor::Start);
    openBesideMainWindow(*text);
}
