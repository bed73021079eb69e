// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "board_clipboard.h"
#include "board_drawing.h"
#include "board_size.h"
#include "step_numbers.h"
#include "ui_tform1.h"
#include "window_style.h"

#include <QApplication>
#include <QMouseEvent>
#include <QShortcut>

namespace {

template <class Label> void setLabelText(Label& label, const std::string& text)
{
    label.setText(QString::fromStdString(text));
}

} // namespace

TForm1::TForm1(QWidget* parent) : QWidget(parent), ui(std::make_unique<Ui::TForm1>())
{
    ui->setupUi(this);
    // The window hears the pointer moving too: part of the board's edge can fall to it.
    setMouseTracking(true);
    styleFixedWindow(*this, {533, 240});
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
    openBoardForEntry(enableRules::windowCreated);
    viewerState.EntrySegment = 1;
}

// Clear: wipe the board and open it for point entry.
void TForm1::Button1Click()
{
    openBoardForEntry(enableRules::clear);
}

// Random: a new pair of random segments.
void TForm1::Button2Click()
{
    apply(enableRules::random);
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
    const StepOutcome outcome = explainStage(viewerState.StepState, viewerState.pair);
    if (outcome.drawsRectangles) {
        drawBoundingRectangles(*ui->Image1, viewerState.pair);
    }
    if (outcome.status) {
        showStatus(*outcome.status);
    }
    viewerState.StepState = outcome.nextStage;
    if (outcome.concludes()) {
        apply(enableRules::conclusion);
    }

    showSecondSegment();
    showFirstSegment();
    showVerdict();
    showStepNumbers(outcome.explained);
}

// Construct: the pair typed into the fields.
void TForm1::Button5Click()
{
    apply(enableRules::construct);
    viewerState.BoardLocked = true;
    showStatus({});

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
    apply(enableRules::boardClickAccepted);

    drawFixedEnd(*ui->Image1, pointAt(viewerState.pair, click->end), click->joinsSegment);
    viewerState.EntryPhase = click->nextPhase;
    viewerState.EntrySegment = click->nextSegment;
    if (click->completes) {
        viewerState.EntryComplete = true;
        apply(enableRules::entryCompleted);
        showVerdict();
        showWhetherTheBoardTakesPoints();
    }
}

// A white board with the entry frame, no pair shown and nothing explained: ready for four clicks.
void TForm1::openBoardForEntry(const EnableRule& rule)
{
    apply(rule);
    viewerState.StepState = 1;
    showStatus({});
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

// Qt gives the pointer to the control under its position rounded to whole pixels, so at a
// fractional screen scale the last half of the board's last column and row, which still shows
// board pixels, belongs to the window. A press there, and what follows it until the release, goes
// on to the board. So does a move over the board while a right or middle press on the window's
// background holds Qt's grab here: such buttons capture nothing, so the board still hears of the
// pointer moving over it.
void TForm1::mousePressEvent(QMouseEvent* event)
{
    passPressOverTheBoard(*event);
    QWidget::mousePressEvent(event);
}

// The second press of a double click: the board answers it as it would its own.
void TForm1::mouseDoubleClickEvent(QMouseEvent* event)
{
    passPressOverTheBoard(*event);
}

void TForm1::mouseMoveEvent(QMouseEvent* event)
{
    if (boardHasThePress ||
        (!event->buttons().testFlag(Qt::LeftButton) && isOnBoard(ui->Image1->pixelUnder(*event)))) {
        passToBoard(*event);
    }
    QWidget::mouseMoveEvent(event);
}

void TForm1::mouseReleaseEvent(QMouseEvent* event)
{
    if (boardHasThePress) {
        boardHasThePress = false;
        passToBoard(*event);
    }
    QWidget::mouseReleaseEvent(event);
}

// A press over a disabled board begins nothing there, not even once the board is enabled again.
void TForm1::passPressOverTheBoard(const QMouseEvent& event)
{
    boardHasThePress = ui->Image1->isEnabled() && isOnBoard(ui->Image1->pixelUnder(event));
    if (boardHasThePress) {
        passToBoard(event);
    }
}

// A disabled board takes nothing: Qt hands what it ignores to the window, so this is also where
// the pointer over a disabled board ends up.
void TForm1::passToBoard(const QMouseEvent& event)
{
    if (!ui->Image1->isEnabled()) {
        return;
    }
    QMouseEvent onBoard(event.type(), ui->Image1->mapFrom(this, event.position()),
                        event.scenePosition(), event.globalPosition(), event.button(),
                        event.buttons(), event.modifiers(), event.pointingDevice());
    QCoreApplication::sendEvent(ui->Image1, &onBoard);
}

// Enables and disables the controls as the rule says. A control that loses the keyboard focus
// so keeps it in the window.
void TForm1::apply(const EnableRule& rule)
{
    for (const Control control : switchedControls) {
        switch (rule.of(control)) {
        case Switch::Enable:
            controlFor(control)->setEnabled(true);
            break;
        case Switch::Disable:
            focusParking.disable(controlFor(control));
            break;
        case Switch::Keep:
            break;
        }
    }
}

QWidget* TForm1::controlFor(Control control) const
{
    switch (control) {
    case Control::Board:
        return ui->Image1;
    case Control::Random:
        return ui->Button2;
    case Control::Construct:
        return ui->Button5;
    case Control::Clear:
        return ui->Button1;
    default:
        return ui->Button4;
    }
}

bool TForm1::focusNextPrevChild(bool next)
{
    if (const std::optional<bool> moved = focusParking.moveOn(next)) {
        return *moved;
    }
    return QWidget::focusNextPrevChild(next);
}

// Ctrl+C: the board's picture, and the two segments' coordinates as text, for a worksheet.
void TForm1::copyBoard()
{
    copyBoardToClipboard(ui->Image1->picture(), ui->Label2->text() + ' ' + ui->Label4->text(),
                         ui->Label3->text() + ' ' + ui->Label5->text());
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
void TForm1::showStepNumbers(const Explained& explained)
{
    const QString numbers = QString::fromStdString(stepNumbersText(viewerState.pair, explained));
    ui->Label16->setToolTip(numbers);
    ui->Bevel1->setToolTip(numbers);
    ui->Label16->setAccessibleDescription(numbers);
}

// Random, Construct and Clear leave the stage as it is; the numbers follow the new pair.
void TForm1::showStepNumbersAtTheCurrentStage()
{
    showStepNumbers(explainedBefore(viewerState.StepState));
}

void TForm1::showVerdict()
{
    setLabelText(*ui->Label1, verdictText(viewerState.pair));
}
