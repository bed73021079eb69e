// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "board.h"
#include "enable_rules.h"
#include "focus_parking.h"
#include "random_pair.h"
#include "step_explanation.h"
#include "viewer_state.h"

#include <QWidget>
#include <functional>
#include <memory>
#include <optional>
#include <vector>

class NumbersWindow;
class QAction;
class QMenu;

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
    void setHelpWindowSource(std::function<QWidget&()> source);
    // Random asks this for each new pair; tests put a fixed source here.
    void setRandomPairSource(std::function<SegmentPair()> source);
    // Save the figure asks this where to write; by default a file dialog. Empty: nowhere.
    void setSaveFileNameSource(std::function<QString()> source);
    // The pair in the coordinate fields, defined as Construct defines it.
    void definePair(const SegmentPair& pair);

protected:
    bool focusNextPrevChild(bool next) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;
    void mouseMoveEvent(QMouseEvent* event) override;
    void mouseReleaseEvent(QMouseEvent* event) override;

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

    void passPressOverTheBoard(const QMouseEvent& event);
    void passToBoard(const QMouseEvent& event);
    // The explanation as it stands between two presses of Step.
    struct ExplanationState
    {
        int StepState = 1;
        QString status;
        QString verdict;
        Explained explained;
        Board::Canvas canvas;
    };

    void speakToScreenReaders();
    void makeCommands();
    QAction* command(const QString& text, const QKeySequence& key, void (TForm1::*run)());
    void stepBack();
    void restartExplanation();
    void toggleNumbersWindow();
    void pastePair();
    void saveFigure();
    void tell(const QString& title, const QString& text);
    void putIntoFields(const SegmentPair& pair);
    void startExplanationHistory();
    ExplanationState explanationNow() const;
    void showExplanation(const ExplanationState& state);
    void showWhatTheCommandsCanDo();

    void openBoardForEntry(const EnableRule& rule);
    void showWhetherTheBoardTakesPoints();
    void apply(const EnableRule& rule);
    QWidget* controlFor(Control control) const;
    void copyBoard();
    void showFirstSegment();
    void showSecondSegment();
    void showSegment(int segment);
    void showStatus(const std::string& text);
    void showExplained(const Explained& shown);
    void showExplainedAtTheCurrentStage();
    void showStepNumbers();
    void showBoardNotes();
    std::optional<SegmentPair> shownPair() const;
    void showVerdict();

    std::unique_ptr<Ui::TForm1> ui;
    ViewerState viewerState;
    std::function<QWidget&()> helpWindow;
    FocusParking focusParking{*this};
    bool boardHasThePress = false; // a press on the window that belongs to the board
    std::function<SegmentPair()> randomPairSource = clockSeededRandomPair;
    std::function<QString()> saveFileNameSource;
    Explained explained;                   // what the numbers and the notes show
    std::vector<ExplanationState> history; // since the pair was defined, the first state first
    std::unique_ptr<QMenu> menu;           // the window's context menu
    QAction* stepBackAction = nullptr;
    QAction* restartAction = nullptr;
    QAction* pasteAction = nullptr;
    QAction* numbersAction = nullptr;
    QAction* namesAction = nullptr;
    NumbersWindow* numbersWindow = nullptr; // made when first opened
    QMenu* examplesMenu = nullptr;
};
