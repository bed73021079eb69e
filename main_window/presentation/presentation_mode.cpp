// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "presentation_mode.h"

#include "enlarged_board.h"
#include "explanation.h"
#include "lesson_walk.h"
#include "presentation_window.h"
#include "window_commands.h"

#include <QAction>

// Switches the presentation view on and off with its checkable action, and carries its signals to
// the main window's side. The last case name and message are kept here, so they are up to date
// even before the window exists. The first switch-on makes the window, connects it and hands it
// those texts; later ones only open it again. However the window is closed, its closed signal
// announces the end of the view and unchecks the action.
PresentationMode::PresentationMode(QWidget& mainWindow, const Board& board,
                                   const WindowCommands& commands, const Explanation& explanation,
                                   const LessonWalk& walk)
    : QObject(&mainWindow), mainWindow(mainWindow), board(board), commands(commands),
      explanation(explanation), walk(walk)
{
    connect(commands.action(Command::Presentation), &QAction::toggled, this,
            &PresentationMode::setOn);
}

void PresentationMode::follow()
{
    const std::optional<SegmentPair> shown = explanation.shownPair();
    // The lesson's title above the pair, while the pair is the lesson's.
    caseName = QString::fromStdString(
        shown ? (walk.placeOf(*shown) ? walk.titled(walk.caseOf(*shown)) : walk.caseOf(*shown))
              : "");
    stepMessage = QString::fromStdString(explanation.status());
    // Before the first opening the texts are only stored; setOn passes them to the window when it
    // makes it.
    if (window != nullptr) {
        window->showCase(caseName, stepMessage);
    }
}

void PresentationMode::setOn(bool on)
{
    if (!on) {
        // Closing makes the window emit closed, whose handler below reports the view gone, so a
        // window already hidden is left alone.
        if (window != nullptr && window->isVisible()) {
            window->close();
        }
        return;
    }
    // Made once and kept after closing: connecting again at each opening would deliver each signal
    // several times.
    if (window == nullptr) {
        window = new PresentationWindow(mainWindow, board);
        commands.lendAllKeysTo(*window);
        connect(window, &PresentationWindow::closed, this, [this] {
            emit viewShown(nullptr, {}, {});
            // After Escape the action is still checked and this unchecks it; after F11 it is
            // already unchecked and nothing changes.
            commands.action(Command::Presentation)->setChecked(false);
        });
        const EnlargedBoard* enlarged = &window->enlargedBoard();
        connect(enlarged, &EnlargedBoard::pressedAt, this, &PresentationMode::pressedAt);
        connect(enlarged, &EnlargedBoard::draggedTo, this, &PresentationMode::draggedTo);
        connect(enlarged, &EnlargedBoard::releasedAt, this, &PresentationMode::releasedAt);
        connect(window, &PresentationWindow::endChosen, this, &PresentationMode::endChosen);
        connect(window, &PresentationWindow::chosenEndStepped, this,
                &PresentationMode::chosenEndStepped);
        window->showCase(caseName, stepMessage);
    }
    window->open();
    // Sent after opening, since the room and the type come from the layout and font that opening
    // sets.
    emit viewShown(window, window->roomBesideTheBoard(), window->type());
}
