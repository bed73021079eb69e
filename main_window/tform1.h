// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "enable_rules.h"
#include "focus_parking.h"
#include "help_window_opener.h"
#include "viewer_state.h"

#include <QString>
#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <string>

class Announcer;
class BoardExchange;
class MoveMode;
class PresentationMode;
class FigureSaves;
class StepPredictor;
class EnabledControls;
class ExplanationFlow;
class ExplanationHistory;
class ExplanationRewind;
class ExplanationViews;
class LessonCommands;
class WindowCommands;
class WindowTexts;

namespace Ui {
class TForm1;
}

// The main window: the board, the coordinate fields and the commands that define a pair,
// explain the crossing test on it step by step, and open the help window.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const ViewerState& state() const { return viewerState; }
    // Help asks this for the help window, which it may make on the first request.
    void setHelpWindowSource(std::function<QWidget&()> source)
    {
        helpWindow.setSource(std::move(source));
    }
    // Random asks this for each new pair; tests put a fixed source here.
    void setRandomPairSource(std::function<SegmentPair()> source)
    {
        randomPairSource = std::move(source);
    }
    // Save the figure and Save the lesson ask this where to write, Open a lesson what to read; by
    // default a file dialog. Empty: nowhere, nothing.
    void setSaveFileNameSource(std::function<QString()> source);
    void setOpenFileNameSource(std::function<QString()> source);
    // The pair in the coordinate fields, drawn as Construct draws it, its explanation begun at
    // Step1.
    void definePair(const SegmentPair& pair);
    // The pair that the program was started with, with the focus on Step, which comes next.
    void startWith(const SegmentPair& pair);
    // The lesson that the program was started with, at its first pair, as startWith() shows it.
    void startWithLesson(const QString& path);

protected:
    bool focusNextPrevChild(bool next) override;
    void contextMenuEvent(QContextMenuEvent* event) override;

private:
    void FormCreate();
    void Button1Click();
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();
    void Button6Click();
    void Image1MouseMove(int X, int Y);
    void Image1Click();

    void predictEachStep(bool on);
    void constructFromFields();
    void moveEnd(End end, Point to);
    void moveTheEnds(bool on);
    void pastePair();
    void copyBoard();

    void connectControls();
    void connectCommands();

    void openBoardForEntry(const EnableRule& rule);
    void startAfresh();
    void defineNamed(const SegmentPair& pair, const std::string& name);
    void pairDefined(const std::string& name);
    void showWhetherTheBoardTakesPoints();

    std::unique_ptr<Ui::TForm1> ui;
    ViewerState viewerState;
    std::unique_ptr<WindowTexts> texts;
    HelpWindowOpener helpWindow;
    std::function<SegmentPair()> randomPairSource;
    FocusParking focusParking{*this};
    std::unique_ptr<ExplanationHistory> history;
    std::unique_ptr<EnabledControls> enabled;
    WindowCommands* commands = nullptr;
    ExplanationViews* views = nullptr;
    std::unique_ptr<BoardExchange> exchange;
    Announcer* announcer = nullptr;
    MoveMode* moveMode = nullptr;
    StepPredictor* predictor = nullptr;
    LessonCommands* lessons = nullptr;
    PresentationMode* presentation = nullptr;
    FigureSaves* figureSaves = nullptr;
    ExplanationRewind* rewind = nullptr;
    ExplanationFlow* flow = nullptr;
};
