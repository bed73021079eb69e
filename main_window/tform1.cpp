// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "board_drawing.h"
#include "step_explanation.h"
#include "ui_tform1.h"
#include "window_style.h"

#include <QApplication>
#include <QClipboard>
#include <QMimeData>
#include <QMouseEvent>
#include <QShortcut>
#include <cmath>

namespace {

template <class Label> void setLabelText(Label& label, const std::string& text)
{
    label.setText(QString::fromStdString(text));
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    styleFixedWindow(*this, {533, 240}, {672, 416});
    fitCaptionsToText(*this, {ui->Label4, ui->Label5});

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(ui->Image1, &Board::moved, this, &TForm1::Image1MouseMove);
    connect(ui->Image1, &Board::clicked, this, &TForm1::Image1Click);
    // A focused field takes Ctrl+C for its own text first.
    connect(new QShortcut(QKeySequence::Copy, this), &QShortcut::activated, this,
            &TForm1::copyBoard);
    // Help and Exit from the keyboard, in the help window too.
    connect(new QShortcut(Qt::Key_F1, this, nullptr, nullptr, Qt::ApplicationShortcut),
            &QShortcut::activated, this, &TForm1::Button6Click);
    connect(new QShortcut(Qt::CTRL | Qt::Key_Q, this, nullptr, nullptr, Qt::ApplicationShortcut),
            &QShortcut::activated, this, &TForm1::Button3Click);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::setHelpWindowSource(std::function<QWidget&()> source)
{
    helpWindow = std::move(source);
}

void TForm1::setRandomPairSource(std::function<SegmentPair()> source)
{
    randomPairSource = std::move(source);
}

void TForm1::FormCreate()
{
    openBoardForEntry();
    viewerState.EntrySegment = 1;
}

// Clear: wipe the board and open it for point entry.
void TForm1::Button1Click()
{
    openBoardForEntry();
}

// Random: a new pair of random segments.
void TForm1::Button2Click()
{
    ui->Image1->setEnabled(false);
    ui->Button1->setEnabled(true);
    ui->Button4->setEnabled(true);
    showStatus({});

    resetBoard(*ui->Image1);
    viewerState.pair = randomPairSource();
    showSecondSegment();
    showFirstSegment();
    drawPair(*ui->Image1, viewerState.pair);
    viewerState.BoardLocked = true;
    showStepNumbersAtTheCurrentStage();
    showWhetherTheBoardTakesPoints();
}

// Exit: leave the event loop before it handles anything else.
void TForm1::Button3Click()
{
    QCoreApplication::quit();
}

// Step: one stage of the explanation of the crossing test on the pair.
void TForm1::Button4Click()
{
    const int stage = viewerState.StepState;
    const StepOutcome outcome = explainStage(stage, viewerState.pair);
    if (outcome.drawsRectangles) {
        drawBoundingRectangles(*ui->Image1, viewerState.pair);
    }
    if (outcome.status) {
        showStatus(*outcome.status);
    }
    viewerState.StepState = outcome.nextStage;
    if (outcome.concludes) {
        disable(ui->Button4);
    }

    showSecondSegment();
    showFirstSegment();
    showVerdict();
    showStepNumbers(outcome.concludes ? StepProgress{stage, true}
                                      : StepProgress{outcome.nextStage - 1, false});
}

// Construct: the pair typed into the fields.
void TForm1::Button5Click()
{
    ui->Image1->setEnabled(false);
    ui->Button2->setEnabled(true);
    ui->Button1->setEnabled(true);
    viewerState.BoardLocked = true;
    showStatus({});
    ui->Button4->setEnabled(true);

    resetBoard(*ui->Image1);
    SegmentPair& pair = viewerState.pair;
    pair.p1.x = ui->SpinEdit1->value();
    pair.p2.x = ui->SpinEdit2->value();
    pair.p1.y = ui->SpinEdit5->value();
    pair.p2.y = ui->SpinEdit6->value();
    pair.p3.x = ui->SpinEdit3->value();
    pair.p4.x = ui->SpinEdit4->value();
    pair.p3.y = ui->SpinEdit7->value();
    pair.p4.y = ui->SpinEdit8->value();
    showFirstSegment();
    showSecondSegment();
    drawPair(*ui->Image1, pair);
    showStepNumbersAtTheCurrentStage();
    showWhetherTheBoardTakesPoints();
}

// Help: bring up the help window unless it is already shown, minimised or not.
void TForm1::Button6Click()
{
    if (!helpWindow) {
        return;
    }
    QWidget& help = helpWindow();
    if (!help.isHidden()) {
        return;
    }
    help.show();
    help.raise();
    help.activateWindow();
}

// The pointer over the board moves the point that the next click fixes.
void TForm1::Image1MouseMove(int X, int Y)
{
    const Point pointer{X, Y};
    const std::optional<EntryMove> move = entryMove(viewerState, pointer);
    if (!move) {
        return;
    }
    pointAt(viewerState.pair, move->end) = pointer;
    showSegment(move->shownSegment);
}

// A click on the board fixes the next end point of point entry.
void TForm1::Image1Click()
{
    showStatus({});
    const std::optional<EntryClick> click = entryClick(viewerState);
    if (!click) {
        return;
    }
    disable(ui->Button2);
    disable(ui->Button5);

    drawFixedEnd(*ui->Image1, pointAt(viewerState.pair, click->end), click->joinsSegment);
    viewerState.EntryPhase = click->nextPhase;
    viewerState.EntrySegment = click->nextSegment;
    if (click->completes) {
        viewerState.EntryComplete = true;
        ui->Button4->setEnabled(true);
        ui->Button2->setEnabled(true);
        ui->Button5->setEnabled(true);
        ui->Button1->setEnabled(true);
        showVerdict();
        showWhetherTheBoardTakesPoints();
    }
}

// A white board with the entry frame, no pair shown and nothing explained: ready for four clicks.
void TForm1::openBoardForEntry()
{
    ui->Image1->setEnabled(true);
    disable(ui->Button1);
    viewerState.StepState = 1;
    showStatus({});
    disable(ui->Button4);
    viewerState.BoardLocked = false;

    resetBoardForEntry(*ui->Image1);

    setLabelText(*ui->Label1, {});
    setLabelText(*ui->Label4, {});
    setLabelText(*ui->Label5, {});
    viewerState.EntryComplete = false;
    showStepNumbersAtTheCurrentStage();
    showWhetherTheBoardTakesPoints();
}

// A crosshair over the board while it takes points; the ordinary arrow otherwise.
void TForm1::showWhetherTheBoardTakesPoints()
{
    const bool takesPoints = !viewerState.BoardLocked && !viewerState.EntryComplete;
    ui->Image1->setCursor(takesPoints ? Qt::CrossCursor : Qt::ArrowCursor);
}

// A right or middle press on the window's background leaves Qt's grab there, but such buttons
// capture nothing: the board still hears of the pointer moving over it.
void TForm1::mouseMoveEvent(QMouseEvent* event)
{
    const QPoint pointer(static_cast<int>(std::floor(event->position().x())),
                         static_cast<int>(std::floor(event->position().y())));
    const QPoint onBoard = ui->Image1->mapFrom(this, pointer);
    if (!event->buttons().testFlag(Qt::LeftButton) && ui->Image1->isEnabled() &&
        ui->Image1->rect().contains(onBoard)) {
        Image1MouseMove(onBoard.x(), onBoard.y());
    }
    QWidget::mouseMoveEvent(event);
}

// A button disabled while it has the keyboard focus leaves the focus with the window rather than
// passing it to the next control, so that the next Space or Enter presses nothing the user did
// not aim at; Tab and Shift+Tab go on from the button's place in the tab order.
void TForm1::disable(QPushButton* button)
{
    // The window's focus widget, active or not: Qt would move that one on too.
    if (focusWidget() == button) {
        focusParkedAt = button;
        setFocus(Qt::OtherFocusReason);
    }
    button->setEnabled(false);
}

bool TForm1::focusNextPrevChild(bool next)
{
    if (focusParkedAt.isNull() || focusWidget() != this) {
        return QWidget::focusNextPrevChild(next);
    }
    const auto takesTabFocus = [this](const QWidget* widget) {
        return widget != this && widget->isEnabled() && widget->isVisibleTo(this) &&
               (widget->focusPolicy() & Qt::TabFocus) && widget->focusProxy() == nullptr;
    };
    QWidget* const parked = focusParkedAt;
    focusParkedAt.clear();
    QWidget* candidate = parked;
    do {
        candidate = next ? candidate->nextInFocusChain() : candidate->previousInFocusChain();
    } while (candidate != parked && !takesTabFocus(candidate));
    if (candidate == parked) {
        return false;
    }
    candidate->setFocus(next ? Qt::TabFocusReason : Qt::BacktabFocusReason);
    return true;
}

// Ctrl+C: the board's picture, and the two segments' coordinates as text, for a worksheet.
void TForm1::copyBoard()
{
    auto* data = new QMimeData;
    data->setImageData(ui->Image1->picture());
    data->setText(ui->Label2->text() + ' ' + ui->Label4->text() + '\n' + ui->Label3->text() + ' ' +
                  ui->Label5->text());
    QGuiApplication::clipboard()->setMimeData(data);
}

void TForm1::showFirstSegment()
{
    setLabelText(*ui->Label4, formatPairText(viewerState.pair.p1, viewerState.pair.p2));
}

void TForm1::showSecondSegment()
{
    setLabelText(*ui->Label5, formatPairText(viewerState.pair.p3, viewerState.pair.p4));
}

// 1 or 2: that segment's coordinate label; 0: none.
void TForm1::showSegment(int segment)
{
    if (segment == 1) {
        showFirstSegment();
    } else if (segment == 2) {
        showSecondSegment();
    }
}

// The status line has no accessible name of its own: its message is its name, and a screen reader
// is told of each new one.
void TForm1::showStatus(const std::string& text)
{
    setLabelText(*ui->Label16, text);
}

// The numbers behind the explanation so far, on the status line's tooltip (over its frame too)
// and in its accessible description.
void TForm1::showStepNumbers(StepProgress progress)
{
    const QString numbers = QString::fromStdString(stepNumbersText(viewerState.pair, progress));
    ui->Label16->setToolTip(numbers);
    ui->Bevel1->setToolTip(numbers);
    ui->Label16->setAccessibleDescription(numbers);
}

// Random, Construct and Clear leave the stage as it is; the numbers follow the new pair.
void TForm1::showStepNumbersAtTheCurrentStage()
{
    showStepNumbers({viewerState.StepState - 1, false});
}

void TForm1::showVerdict()
{
    setLabelText(*ui->Label1, verdictText(viewerState.pair));
}
