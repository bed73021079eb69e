// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "segment_pair.h"

#include <QString>
#include <QStringList>
#include <QWidget>
#include <optional>
#include <string>
#include <string_view>

// What the window says to a screen reader beyond what it shows: the pair that a command defined,
// and what a command did where the window shows little of it. It is a notification that takes no
// room and draws nothing, which Orca speaks at once wherever the focus is, as it speaks the status
// line's messages.
class Announcer : public QWidget
{
    Q_OBJECT

public:
    explicit Announcer(QWidget* parent);

    // Spoken once the program is back in its event loop, so that of several said while one
    // command runs only the last, the most precise, is heard.
    void say(const QString& words);

    // "first segment from 100, 100 to 200, 200; ...", after an example's name where it has one.
    void sayPair(const SegmentPair& pair, std::string_view caseName = {});
    void sayBoardCleared();
    // What the program is and how to begin, said once, when the window first has the focus and
    // the screen reader has said where it is.
    void sayOrientationOnceShown();
    // A lesson opened: its title, where it has one, then its first pair with its place.
    void sayLessonOpened(const std::string& title, const SegmentPair& pair,
                         std::string_view caseName);
    // Undo or redo showed the pair again, with its case, or the board cleared.
    void sayShownAgain(bool undone, const std::optional<SegmentPair>& pair,
                       std::string_view caseName);
    // Back at the stage, whose message the status line shows again, if any.
    void saySteppedBack(int stage, const std::string& message);
    void sayRestarted();
    // A field took the focus while the board shows another pair than the fields hold.
    void sayFieldsNotShown();
    // Step pressed at a conclusion, with the key that restarts the explanation.
    void sayExplanationComplete(const QString& restartKey);
    // Next pair pressed on a lesson's last pair, or Previous pair on its first.
    void sayLessonEnd(bool last);
    void sayNamesAndVectors(bool shown);
    void sayMovingTheEnds(bool on);
    void sayChosenEnd(End end, Point at);
    void sayPredicting(bool on);
    void saySaved(const QString& fileName);

    QString text() const { return spoken; }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void speak();

    QString pending;
    QString spoken;
};
