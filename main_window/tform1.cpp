// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "board_clipboard.h"
#include "board_drawing.h"
#include "board_size.h"
#include "example_pairs.h"
#include "field_bounds.h"
#include "figure_file.h"
#include "notes_painting.h"
#include "numbers_window.h"
#include "pair_text.h"
#include "step_numbers.h"
#include "ui_tform1.h"
#include "window_style.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QContextMenuEvent>
#include <QCursor>
#include <QHelpEvent>
#include <QMenu>
#include <QMessageBox>
#include <QMouseEvent>
#include <QToolTip>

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
    for (SpinEdit* x : {ui->SpinEdit1, ui->SpinEdit2, ui->SpinEdit3, ui->SpinEdit4}) {
        x->setMinimum(typedMinimum);
        x->setMaximum(typedXMaximum);
    }
    for (SpinEdit* y : {ui->SpinEdit5, ui->SpinEdit6, ui->SpinEdit7, ui->SpinEdit8}) {
        y->setMinimum(typedMinimum);
        y->setMaximum(typedYMaximum);
    }

    speakToScreenReaders();

    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(ui->Image1, &Board::moved, this, &TForm1::Image1MouseMove);
    connect(ui->Image1, &Board::clicked, this, &TForm1::Image1Click);
    makeCommands();

    FormCreate();
}

// What a screen reader says of the window, read once and in its order.
void TForm1::speakToScreenReaders()
{
    // Orca reads a field's label and then its name, unless every word of the name is in the
    // label: a label named as its field has it read once, as "x1, first segment".
    for (QLabel* caption : findChildren<QLabel*>()) {
        if (caption->buddy() != nullptr) {
            caption->setAccessibleName(caption->buddy()->accessibleName());
        }
    }
    // The verdict label is never seen. With a name of its own, its text changes announce nothing
    // that would give the verdict away before the explanation reaches it.
    ui->Label1->setAccessibleName(tr("Verdict"));
    // The status line's frame shows the numbers when the pointer rests on it, as the status line
    // does; as a tooltip of its own they would be its accessible description too, a second time.
    ui->Bevel1->installEventFilter(this);
}

bool TForm1::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == ui->Bevel1 && event->type() == QEvent::ToolTip) {
        QToolTip::showText(static_cast<QHelpEvent*>(event)->globalPos(), ui->Label16->toolTip(),
                           ui->Bevel1);
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

// Every command beyond the buttons is an action with its key, in the window and in its context
// menu. A focused field keeps Backspace, Ctrl+C and Ctrl+V for its own text.
void TForm1::makeCommands()
{
    menu = std::make_unique<QMenu>();
    stepBackAction = command(tr("Step back"), Qt::Key_Backspace, &TForm1::stepBack);
    restartAction = command(tr("Restart the explanation"), {}, &TForm1::restartExplanation);
    examplesMenu = menu->addMenu(tr("Examples"));
    for (const ExamplePair& example : examplePairs) {
        const SegmentPair pair = example.pair;
        connect(examplesMenu->addAction(QString::fromLatin1(example.name)), &QAction::triggered,
                this, [this, pair] { definePair(pair); });
    }
    menu->addSeparator();
    namesAction = command(tr("Names and vectors"), Qt::Key_F3, &TForm1::showBoardNotes);
    namesAction->setCheckable(true);
    // F2 closes the window from inside it too.
    numbersAction = command(tr("Numbers of the test"), Qt::Key_F2, &TForm1::toggleNumbersWindow);
    numbersAction->setCheckable(true);
    menu->addSeparator();
    pasteAction = command(tr("Paste a pair"), QKeySequence::Paste, &TForm1::pastePair);
    command(tr("Copy"), QKeySequence::Copy, &TForm1::copyBoard);
    command(tr("Save the figure..."), QKeySequence::Save, &TForm1::saveFigure);
    menu->addSeparator();
    // Help and Exit from the keyboard, in the help window too.
    QAction* help = command(tr("Help"), Qt::Key_F1, &TForm1::Button6Click);
    help->setShortcutContext(Qt::ApplicationShortcut);
    QAction* exit = command(tr("Exit"), Qt::CTRL | Qt::Key_Q, &TForm1::Button3Click);
    exit->setShortcutContext(Qt::ApplicationShortcut);

    // The menu from the keyboard, beside the control that has the focus.
    auto* openMenu = new QAction(tr("Menu"), this);
    openMenu->setShortcuts({Qt::SHIFT | Qt::Key_F10, Qt::Key_Menu});
    addAction(openMenu);
    connect(openMenu, &QAction::triggered, this, [this] {
        const QWidget* at = focusWidget() != nullptr ? focusWidget() : this;
        menu->popup(at->mapToGlobal(at->rect().center()));
    });

    const auto key = [](const QAction* action) {
        return action->shortcut().toString(QKeySequence::NativeText);
    };
    ui->Button4->setToolTip(
        tr("The next stage of the test; %1 steps back").arg(key(stepBackAction)));
    ui->Button5->setToolTip(tr("Draw the typed pair; %1 pastes a pair").arg(key(pasteAction)));
    ui->Button6->setToolTip(tr("Open the help window (%1)").arg(key(help)));
    ui->Button3->setToolTip(tr("End the program (%1)").arg(key(exit)));
}

QAction* TForm1::command(const QString& text, const QKeySequence& key, void (TForm1::*run)())
{
    QAction* action = menu->addAction(text);
    action->setShortcut(key);
    addAction(action);
    connect(action, &QAction::triggered, this, run);
    return action;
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

void TForm1::setSaveFileNameSource(std::function<QString()> source)
{
    saveFileNameSource = std::move(source);
}

void TForm1::definePair(const SegmentPair& pair)
{
    putIntoFields(pair);
    Button5Click();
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
    showExplainedAtTheCurrentStage();
    showWhetherTheBoardTakesPoints();
    startExplanationHistory();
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
    showExplained(outcome.explained);
    history.push_back(explanationNow());
    showWhatTheCommandsCanDo();
    // Last, so that at a conclusion it comes after the focus has moved to the window.
    if (outcome.status) {
        ui->Label16->announce();
    }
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
    showExplainedAtTheCurrentStage();
    showWhetherTheBoardTakesPoints();
    startExplanationHistory();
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
        showExplainedAtTheCurrentStage();
        showWhetherTheBoardTakesPoints();
        startExplanationHistory();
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
    showExplainedAtTheCurrentStage();
    showWhetherTheBoardTakesPoints();
    startExplanationHistory();
}

// A crosshair over the board while it takes points; the ordinary arrow otherwise.
void TForm1::showWhetherTheBoardTakesPoints()
{
    ui->Image1->setCursor(takesPoints(viewerState) ? Qt::CrossCursor : Qt::ArrowCursor);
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

// A right click anywhere outside a field, the board included, opens the window's menu.
void TForm1::mouseReleaseEvent(QMouseEvent* event)
{
    if (boardHasThePress) {
        boardHasThePress = false;
        passToBoard(*event);
    }
    if (event->button() == Qt::RightButton) {
        menu->popup(event->globalPosition().toPoint());
    }
    QWidget::mouseReleaseEvent(event);
}

// Only the left button works the board. A press over a disabled board begins nothing there, not
// even once the board is enabled again.
void TForm1::passPressOverTheBoard(const QMouseEvent& event)
{
    boardHasThePress = event.button() == Qt::LeftButton && ui->Image1->isEnabled() &&
                       isOnBoard(ui->Image1->pixelUnder(event));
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
    showWhatTheCommandsCanDo();
}

// Step back (Backspace): the explanation as it stood one press of Step ago.
void TForm1::stepBack()
{
    if (history.size() < 2) {
        return;
    }
    history.pop_back();
    showExplanation(history.back());
}

// Back to where the explanation stood when the pair was defined.
void TForm1::restartExplanation()
{
    if (history.size() < 2) {
        return;
    }
    history.resize(1);
    showExplanation(history.front());
}

// F2: the numbers of the test in their own window, opened or closed.
void TForm1::toggleNumbersWindow()
{
    if (numbersWindow != nullptr && numbersWindow->isVisible()) {
        numbersWindow->reject();
        return;
    }
    if (numbersWindow == nullptr) {
        numbersWindow = new NumbersWindow(this);
        numbersWindow->addAction(numbersAction);
        connect(numbersWindow, &QDialog::finished, this,
                [this] { numbersAction->setChecked(false); });
        numbersWindow->setNumbers(ui->Label16->toolTip());
    }
    numbersAction->setChecked(true);
    numbersWindow->openBesideMainWindow();
}

// Ctrl+V: a pair from a worksheet or a colleague, or one that Ctrl+C copied.
void TForm1::pastePair()
{
    const PairReading reading = pairFromText(QGuiApplication::clipboard()->text().toStdString());
    if (!reading.pair) {
        tell(tr("Paste a pair"),
             tr("Nothing was pasted. %1").arg(QString::fromStdString(reading.problem)));
        return;
    }
    definePair(*reading.pair);
}

// Ctrl+S: the board as an image, or as a drawing that prints sharp at any size.
void TForm1::saveFigure()
{
    const QString path = saveFileNameSource ? saveFileNameSource() : figureFileNameFromDialog(this);
    if (path.isEmpty()) {
        return;
    }
    const QString problem = writeFigure(*ui->Image1, path);
    if (!problem.isEmpty()) {
        tell(tr("Save the figure"), problem);
    }
}

// A message beside the window, which leaves the status line to the explanation.
void TForm1::tell(const QString& title, const QString& text)
{
    auto* box = new QMessageBox(QMessageBox::Warning, title, text, QMessageBox::Ok, this);
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->open();
}

void TForm1::putIntoFields(const SegmentPair& pair)
{
    ui->SpinEdit1->setValue(pair.p1.x);
    ui->SpinEdit5->setValue(pair.p1.y);
    ui->SpinEdit2->setValue(pair.p2.x);
    ui->SpinEdit6->setValue(pair.p2.y);
    ui->SpinEdit3->setValue(pair.p3.x);
    ui->SpinEdit7->setValue(pair.p3.y);
    ui->SpinEdit4->setValue(pair.p4.x);
    ui->SpinEdit8->setValue(pair.p4.y);
}

// A new pair, or Clear: its explanation starts here, and Step back goes no further back.
void TForm1::startExplanationHistory()
{
    history.assign(1, explanationNow());
    showWhatTheCommandsCanDo();
}

TForm1::ExplanationState TForm1::explanationNow() const
{
    return {viewerState.StepState, ui->Label16->text(), ui->Label1->text(), explained,
            ui->Image1->canvas()};
}

void TForm1::showExplanation(const ExplanationState& state)
{
    viewerState.StepState = state.StepState;
    ui->Image1->restore(state.canvas);
    ui->Label16->setText(state.status);
    ui->Label1->setText(state.verdict);
    showExplained(state.explained);
    // Every state but the last had Step to press next.
    apply(enableRules::stepTakenBack);
    ui->Label16->announce();
}

// The commands that only make sense at some times are offered only then. Examples and Paste
// define a pair as Construct does, so they wait while point entry has begun.
void TForm1::showWhatTheCommandsCanDo()
{
    const bool canGoBack = history.size() > 1;
    stepBackAction->setEnabled(canGoBack);
    restartAction->setEnabled(canGoBack);
    pasteAction->setEnabled(ui->Button5->isEnabled());
    examplesMenu->setEnabled(ui->Button5->isEnabled());
}

// The window's menu when the system asks for it other than by the mouse. With the mouse it opens
// when the right button is released (see mouseReleaseEvent), so that the pointer moving with the
// button held still reaches the board.
void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Mouse) {
        menu->popup(event->globalPos());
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
    copyBoardToClipboard(ui->Image1->shownPicture(), ui->Label2->text() + ' ' + ui->Label4->text(),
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

// How far the explanation has got, in its numbers and, when asked for, on the board.
void TForm1::showExplained(const Explained& shown)
{
    explained = shown;
    showStepNumbers();
    showBoardNotes();
}

// The numbers behind the explanation so far, on the status line's tooltip (shown over its frame
// too, see eventFilter), in its accessible description and in the numbers window.
void TForm1::showStepNumbers()
{
    const QString numbers = QString::fromStdString(stepNumbersText(shownPair(), explained));
    const QString before = ui->Label16->toolTip();
    ui->Label16->setToolTip(numbers);
    ui->Label16->setAccessibleDescription(numbers);
    if (numbersWindow != nullptr) {
        numbersWindow->setNumbers(numbers);
    }
    // Qt leaves a shown tooltip's text as it was, and Step pressed from the keyboard leaves the
    // tooltip shown: it takes the new numbers here.
    if (QToolTip::isVisible() && QToolTip::text() == before && numbers != before) {
        QToolTip::showText(QCursor::pos(), numbers,
                           ui->Label16->underMouse() ? ui->Label16 : ui->Bevel1);
    }
}

// F3: the names of the end points and the vectors of each inequality, over the board's picture.
void TForm1::showBoardNotes()
{
    const std::optional<SegmentPair> pair = shownPair();
    if (!namesAction->isChecked() || !pair) {
        ui->Image1->setNotes({});
        return;
    }
    ui->Image1->setNotes(boardNotes(*pair, explained, notesLettering(ui->Image1->font())));
}

// Random, Construct and Clear leave the stage as it is; the numbers and notes follow the new pair.
void TForm1::showExplainedAtTheCurrentStage()
{
    showExplained(explainedBefore(viewerState.StepState));
}

// The pair that the board shows: none while it is cleared or takes points.
std::optional<SegmentPair> TForm1::shownPair() const
{
    if (takesPoints(viewerState)) {
        return std::nullopt;
    }
    return viewerState.pair;
}

void TForm1::showVerdict()
{
    setLabelText(*ui->Label1, verdictText(viewerState.pair));
}
