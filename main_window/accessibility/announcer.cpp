// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"

#include "accessible_text.h"
#include "pair_in_words.h"

#include <QAccessible>
#include <QTimer>

// Words what happened in the window as sentences and offers them to a screen reader as the text of
// a widget without size. The other say methods build a sentence and hand it to say(), which keeps
// the newest and queues speak() for the event loop. There speak() makes the waiting words the
// widget's text and raises the accessibility events that point a reader to it.
Announcer::Announcer(QWidget* parent) : QWidget(parent)
{
    AccessibleText<Announcer, QAccessible::Notification>::install();
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setFocusPolicy(Qt::NoFocus);
    resize(0, 0);
}

void Announcer::say(const QString& words)
{
    // Null means that no call is queued: three sentences in one command queue one speak(), which
    // finds the third.
    if (pending.isNull()) {
        QTimer::singleShot(0, this, &Announcer::speak);
    }
    pending = words;
}

void Announcer::sayPair(const SegmentPair& pair, std::string_view caseName)
{
    say(QString::fromStdString(pairInWords(pair, caseName)));
}

// Without a pair the case name goes unused, and the cleared board is told instead.
void Announcer::sayShownAgain(bool undone, const std::optional<SegmentPair>& pair,
                              std::string_view caseName)
{
    //: What undo or redo shows again: a pair, as "first segment from 100, 100 to 200, 200;
    //: second segment from ...", or the board cleared.
    const QString shown = pair ? QString::fromStdString(pairInWords(*pair, caseName))
                               : tr("the board cleared for four clicks");
    say(undone ? tr("Undone: %1.").arg(shown) : tr("Redone: %1.").arg(shown));
}

void Announcer::sayLessonOpened(const std::string& title, const SegmentPair& pair,
                                std::string_view caseName)
{
    // The title and these words are filled in by a single arg() call, so a "%2" within a title
    // stays as it is.
    const QString first = QString::fromStdString(pairInWords(pair, caseName));
    //: A lesson opened: %1 is its title, %2 its first pair with its place.
    say(title.empty() ? first : tr("Lesson: %1. %2").arg(QString::fromStdString(title), first));
}

void Announcer::sayOrientationOnceShown()
{
    // The filter goes on the window that holds this widget at the time of the call, and
    // eventFilter() looks for the same one.
    window()->installEventFilter(this);
}

bool Announcer::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == window() && event->type() == QEvent::WindowActivate) {
        // Removed at the first activation, so that coming back to the window later does not repeat
        // the introduction.
        window()->removeEventFilter(this);
        say(tr("Vantrel shows whether two segments cross and explains the test step by step. "
               "Press Random, or type a pair and press Construct, then press Step. Shift+F10 "
               "opens the menu with every command and its key; Shift+F1 opens an introduction to "
               "the test."));
    }
    // The activation is passed on as well, so the window still handles it.
    return QWidget::eventFilter(watched, event);
}

void Announcer::sayBoardCleared()
{
    say(tr("Board cleared. Type a pair into the fields and press Construct, or press Random, or "
           "click four points on the board."));
}

// The stage is the one that comes next: 3 without a message gives "Step3 comes next", and with one
// "Stepped back to Step 2." and the message. The message is filled in last, so that a place marker
// within it is not replaced.
void Announcer::saySteppedBack(int stage, const std::string& message)
{
    // The message shown again tells where the explanation stands, and is said with it.
    say(message.empty() ? tr("Stepped back: Step%1 comes next.").arg(stage)
                        : tr("Stepped back to Step %1. %2")
                              .arg(stage - 1)
                              .arg(QString::fromStdString(message)));
}

void Announcer::sayRestarted()
{
    say(tr("Explanation restarted: Step1 comes next."));
}

void Announcer::sayFieldsNotShown()
{
    say(tr("The fields do not show the pair on the board: Construct would draw theirs instead."));
}

void Announcer::sayExplanationComplete(const QString& restartKey)
{
    //: Step pressed at a conclusion: %1 is the key of Restart the explanation, as "Home".
    say(tr("The explanation is complete: %1 restarts it.").arg(restartKey));
}

void Announcer::sayLessonEnd(bool last)
{
    say(last ? tr("This is the last pair of the lesson.")
             : tr("This is the first pair of the lesson."));
}

void Announcer::sayNamesAndVectors(bool shown)
{
    say(shown ? tr("Names and vectors shown.") : tr("Names and vectors hidden."));
}

void Announcer::sayMovingTheEnds(bool on)
{
    say(on ? tr("Moving the ends: drag an end on the board, or on the board choose one with 1 to "
                "4 and move it with the arrow keys, with Shift by ten.")
           : tr("Moving the ends off."));
}

void Announcer::sayChosenEnd(End end, Point at)
{
    say(tr("p%1 chosen, at x %2, y %3.").arg(pointNumber(end)).arg(at.x).arg(at.y));
}

void Announcer::sayPredicting(bool on)
{
    say(on ? tr("Predicting each step: Step asks first what the stage will tell.")
           : tr("Predicting off."));
}

void Announcer::saySaved(const QString& fileName)
{
    say(tr("Saved to %1.").arg(fileName));
}

void Announcer::speak()
{
    // Moved before the events are raised, because a reader that answers them asks for the name,
    // which is taken from text().
    spoken = pending;
    // Null again, so that the next say() queues a new call; left filled, it would keep every later
    // sentence from being spoken.
    pending = QString();
    // The changed name is told before the notification is shown, so that a reader which remembers
    // names can drop the old one first.
    QAccessibleEvent named(this, QAccessible::NameChanged);
    QAccessible::updateAccessibility(&named);
    QAccessibleEvent shown(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&shown);
}
