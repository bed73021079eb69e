#pragma once

#include "random_pair.h"
#include "ui_tform1.h"
#include "viewer_state.h"

#include <QWidget>
#include <functional>

// The main window: the board, the coordinate fields and the commands that define a pair,
// explain the crossing test on it step by step, and open the help window.
class TForm1 : public QWidget, private Ui::TForm1
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);

    const ViewerState& state() const { return viewerState; }
    void setHelpWindow(QWidget* window);
    // Random asks this for each new pair; tests put a fixed source here.
    void setRandomPairSource(std::function<SegmentPair()> source);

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

    void showFirstSegment();
    void showSecondSegment();
    void showStatus(const std::string& text);
    void showVerdict();

    ViewerState viewerState;
    QWidget* helpWindow = nullptr;
    std::function<SegmentPair()> randomPairSource = clockSeededRandomPair;
};
