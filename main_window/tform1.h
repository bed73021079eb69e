// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "enable_rules.h"
#include "focus_parking.h"
#include "random_pair.h"
#include "step_explanation.h"
#include "viewer_state.h"

#include <QWidget>
#include <functional>
#include <memory>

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

protected:
    bool focusNextPrevChild(bool next) override;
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
    void openBoardForEntry(const EnableRule& rule);
    void showWhetherTheBoardTakesPoints();
    void apply(const EnableRule& rule);
    QWidget* controlFor(Control control) const;
    void copyBoard();
    void showFirstSegment();
    void showSecondSegment();
    void showSegment(int segment);
    void showStatus(const std::string& text);
    void showStepNumbers(const Explained& explained);
    void showStepNumbersAtTheCurrentStage();
    void showVerdict();

    std::unique_ptr<Ui::TForm1> ui;
    ViewerState viewerState;
    std::function<QWidget&()> helpWindow;
    FocusParking focusParking{*this};
    bool boardHasThePress = false; // a press on the window that belongs to the board
    std::function<SegmentPair()> randomPairSource = clockSeededRandomPair;
};
