#include "tform1.h"

#include "board_drawing.h"
#include "board_size.h"
#include "step_explanation.h"
#include "window_style.h"

#include <QApplication>

namespace {

void setLabelText(QLabel& label, const std::string& text)
{
    label.setText(QString::fromStdString(text));
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent)
{
    setupUi(this);
    styleFixedWindow(*this, {533, 240}, {672, 416});

    connect(Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(Image1, &Board::moved, this, &TForm1::Image1MouseMove);
    connect(Image1, &Board::clicked, this, &TForm1::Image1Click);

    FormCreate();
}

void TForm1::setHelpWindow(QWidget* window)
{
    helpWindow = window;
}

void TForm1::setRandomPairSource(std::function<SegmentPair()> source)
{
    randomPairSource = std::move(source);
}

void TForm1::FormCreate()
{
    Button1->setEnabled(false);
    Button4->setEnabled(false);
    viewerState.StepState = 1;
    viewerState.EntrySegment = 1;
    drawEntryFrame(*Image1);
}

// Clear: wipe the board and open it for point entry.
void TForm1::Button1Click()
{
    Image1->setEnabled(true);
    Button1->setEnabled(false);
    viewerState.StepState = 1;
    showStatus({});
    Button4->setEnabled(false);
    viewerState.BoardLocked = false;

    Image1->clear();
    drawEntryFrame(*Image1);

    setLabelText(*Label1, {});
    setLabelText(*Label4, {});
    setLabelText(*Label5, {});
    viewerState.EntryComplete = false;
}

// Random: a new pair of random segments.
void TForm1::Button2Click()
{
    Image1->setEnabled(false);
    Button1->setEnabled(true);
    Button4->setEnabled(true);
    showStatus({});

    resetBoard(*Image1);
    viewerState.pair = randomPairSource();
    showSecondSegment();
    showFirstSegment();
    drawPair(*Image1, viewerState.pair);
    viewerState.BoardLocked = true;
}

// Exit: leave the event loop before it handles anything else.
void TForm1::Button3Click()
{
    QCoreApplication::quit();
}

// Step: one stage of the explanation of the crossing test on the pair.
void TForm1::Button4Click()
{
    const StepOutcome outcome = explainStage(viewerState.StepState, viewerState.pair);
    if (outcome.drawsRectangles) {
        drawBoundingRectangles(*Image1, viewerState.pair);
    }
    if (outcome.status) {
        showStatus(*outcome.status);
    }
    viewerState.StepState = outcome.nextStage;
    if (outcome.concludes) {
        Button4->setEnabled(false);
    }

    showSecondSegment();
    showFirstSegment();
    showVerdict();
}

// Construct: the pair typed into the fields.
void TForm1::Button5Click()
{
    Image1->setEnabled(false);
    Button2->setEnabled(true);
    Button1->setEnabled(true);
    viewerState.BoardLocked = true;
    showStatus({});
    Button4->setEnabled(true);

    resetBoard(*Image1);
    SegmentPair& pair = viewerState.pair;
    pair.p1.x = SpinEdit1->value();
    pair.p2.x = SpinEdit2->value();
    pair.p1.y = SpinEdit5->value();
    pair.p2.y = SpinEdit6->value();
    pair.p3.x = SpinEdit3->value();
    pair.p4.x = SpinEdit4->value();
    pair.p3.y = SpinEdit7->value();
    pair.p4.y = SpinEdit8->value();
    showFirstSegment();
    showSecondSegment();
    drawPair(*Image1, pair);
}

// Help: bring up the help window unless it is already shown, minimised or not.
void TForm1::Button6Click()
{
    if (helpWindow == nullptr || !helpWindow->isHidden()) {
        return;
    }
    helpWindow->show();
    helpWindow->raise();
    helpWindow->activateWindow();
}

// The pointer over the board moves the point that the next click fixes.
void TForm1::Image1MouseMove(int X, int Y)
{
    ViewerState& state = viewerState;
    if (state.BoardLocked || state.EntryComplete || X >= boardWidth || Y >= boardHeight) {
        return;
    }
    const Point pointer{X, Y};
    if (state.EntryPhase == 0) {
        (state.EntrySegment == 1 ? state.pair.p1 : state.pair.p3) = pointer;
    } else if (state.EntrySegment == 1) {
        state.pair.p2 = pointer;
        showFirstSegment();
    } else {
        state.pair.p4 = pointer;
        showSecondSegment();
    }
}

// A click on the board fixes the next end point of point entry.
void TForm1::Image1Click()
{
    ViewerState& state = viewerState;
    showStatus({});
    if (state.EntryComplete) {
        return;
    }
    Button2->setEnabled(false);
    Button5->setEnabled(false);

    if (state.EntryPhase == 0) {
        const Point end = state.EntrySegment == 1 ? state.pair.p1 : state.pair.p3;
        Image1->moveTo(end);
        Image1->setPenWidth(3);
        drawMarker(*Image1, end);
        Image1->setPenWidth(1);
        state.EntryPhase = 2;
        return;
    }

    if (state.EntrySegment == 1) {
        state.EntrySegment = 2;
        Image1->lineTo(state.pair.p2);
        Image1->setPenWidth(3);
        drawMarker(*Image1, state.pair.p2);
    } else {
        Button4->setEnabled(true);
        Button2->setEnabled(true);
        Button5->setEnabled(true);
        state.EntrySegment = 1;
        Image1->lineTo(state.pair.p4);
        Image1->setPenWidth(3);
        drawMarker(*Image1, state.pair.p4);
        state.EntryComplete = true;
        Button1->setEnabled(true);
        Image1->setPenWidth(1);
        showVerdict();
    }
    state.EntryPhase = 0;
}

void TForm1::showFirstSegment()
{
    setLabelText(*Label4, formatPairText(viewerState.pair.p1, viewerState.pair.p2));
}

void TForm1::showSecondSegment()
{
    setLabelText(*Label5, formatPairText(viewerState.pair.p3, viewerState.pair.p4));
}

void TForm1::showStatus(const std::string& text)
{
    setLabelText(*Label16, text);
}

void TForm1::showVerdict()
{
    setLabelText(*Label1, verdictText(viewerState.pair));
}
