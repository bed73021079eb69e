// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "announcer.h"
#include "board.h"
#include "board_drawing.h"
#include "board_exchange.h"
#include "board_pointer_routing.h"
#include "enabled_controls.h"
#include "end_moves.h"
#include "example_pairs.h"
#include "explanation_flow.h"
#include "explanation_history.h"
#include "explanation_rewind.h"
#include "explanation_views.h"
#include "figure_saves.h"
#include "form_set_up.h"
#include "lesson_commands.h"
#include "move_mode.h"
#include "presentation_mode.h"
#include "random_pair.h"
#include "step_predictor.h"
#include "ui_tform1.h"
#include "window_commands.h"
#include "window_texts.h"

#include <QAction>
#include <QContextMenuEvent>

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), randomPairSource(clockSeededRandomPair),
      history(std::make_unique<ExplanationHistory>([this] { enabled->show(); }))
{
    ui->setupUi(this);
    setUpForm(*ui, *this);
    texts = std::make_unique<WindowTexts>(*ui->Label4, *ui->Label5, *ui->Label16, *ui->Label1);

    announcer = new Announcer(this);
    commands = new WindowCommands(*this);
    lessons = new LessonCommands(*this, *commands);
    enabled =
        std::make_unique<EnabledControls>(*ui, focusParking, *commands, *history, lessons->walk());
    views = new ExplanationViews(*ui->Label16, *ui->Bevel1, *ui->Image1, *commands);
    exchange = std::make_unique<BoardExchange>(*this, *ui->Image1);
    moveMode =
        new MoveMode(*ui->Image1, *ui->SpinEdit8, *ui->Button5, viewerState, *enabled, *announcer);
    predictor = new StepPredictor(*this, viewerState, *commands, *announcer, *views);
    figureSaves = new FigureSaves(*this, *ui->Image1, *exchange, viewerState, *views, *texts,
                                  lessons->walk(), *commands, *announcer);
    presentation = new PresentationMode(*this, *ui->Image1, *commands);
    rewind = new ExplanationRewind(*history, *predictor, *announcer, this);
    flow = new ExplanationFlow(*ui, viewerState, *texts, *enabled, *history, *views, *moveMode,
                               *predictor, lessons->walk(), *presentation, focusParking, this);
    connectControls();
    connectCommands();
    commands->describeKeysOn(*ui->Button4, *ui->Button5, *ui->Button6, *ui->Button3);

    FormCreate();
}

TForm1::~TForm1() = default;

void TForm1::connectControls()
{
    connect(ui->Button1, &QPushButton::clicked, this, &TForm1::Button1Click);
    connect(ui->Button2, &QPushButton::clicked, this, &TForm1::Button2Click);
    connect(ui->Button3, &QPushButton::clicked, this, &TForm1::Button3Click);
    connect(ui->Button4, &QPushButton::clicked, this, &TForm1::Button4Click);
    connect(ui->Button5, &QPushButton::clicked, this, &TForm1::Button5Click);
    connect(ui->Button6, &QPushButton::clicked, this, &TForm1::Button6Click);
    connect(ui->Image1, &Board::moved, this, &TForm1::Image1MouseMove);
    connect(ui->Image1, &Board::clicked, this, &TForm1::Image1Click);
    auto* routing = new BoardPointerRouting(*this, *ui->Image1);
    connect(routing, &BoardPointerRouting::menuRequested, commands, &WindowCommands::popUpMenuAt);
}

// The numbers window and the names and vectors follow their actions themselves.
void TForm1::connectCommands()
{
    const auto run = [this](Command command, void (TForm1::*handler)()) {
        connect(commands->action(command), &QAction::triggered, this, handler);
    };
    run(Command::Step, &TForm1::Button4Click);
    run(Command::Paste, &TForm1::pastePair);
    run(Command::Copy, &TForm1::copyBoard);
    run(Command::Help, &TForm1::Button6Click);
    run(Command::Exit, &TForm1::Button3Click);
    connect(commands->action(Command::NamesAndVectors), &QAction::toggled, announcer,
            &Announcer::sayNamesAndVectors);
    connect(commands, &WindowCommands::menuClosed, ui->Image1, &Board::takePointerWhereItIs);
    connect(commands, &WindowCommands::exampleChosen, this, [this](const ExamplePair& example) {
        defineNamed(example.pair, example.translatedName());
    });
    connect(lessons, &LessonCommands::pairChosen, this,
            [this](const LessonPair& chosen) { defineNamed(chosen.pair, chosen.name); });
    connect(lessons, &LessonCommands::saved, announcer, &Announcer::saySaved);
    connect(lessons, &LessonCommands::dialogClosed, ui->Image1, &Board::takePointerWhereItIs);
    connect(commands->action(Command::MoveEnds), &QAction::toggled, this, &TForm1::moveTheEnds);
    connect(commands->action(Command::Predict), &QAction::toggled, this, &TForm1::predictEachStep);
    connect(predictor, &StepPredictor::stageAnswered, flow, &ExplanationFlow::step);
    connect(moveMode, &MoveMode::moveAsked, this, &TForm1::moveEnd);
    connect(commands->action(Command::StepBack), &QAction::triggered, rewind,
            &ExplanationRewind::stepBack);
    connect(commands->action(Command::Restart), &QAction::triggered, rewind,
            &ExplanationRewind::restart);
    connect(rewind, &ExplanationRewind::returnedTo, flow, &ExplanationFlow::returnTo);
}

void TForm1::setSaveFileNameSource(std::function<QString()> source)
{
    exchange->setSaveFileNameSource(source);
    figureSaves->setSaveFileNameSource(source);
    lessons->files().setSaveFileNameSource(std::move(source));
}

void TForm1::setOpenFileNameSource(std::function<QString()> source)
{
    lessons->files().setOpenFileNameSource(std::move(source));
}

void TForm1::definePair(const SegmentPair& pair)
{
    defineNamed(pair, {});
}

// Unlike Construct, which keeps the stage of the explanation, a pair defined so (an example, a
// lesson's pair, a paste, the command line) begins it at Step1.
void TForm1::defineNamed(const SegmentPair& pair, const std::string& name)
{
    putIntoFields(*ui, pair);
    viewerState.StepState = 1;
    constructFromFields();
    pairDefined(name);
}

void TForm1::startWith(const SegmentPair& pair)
{
    definePair(pair);
    ui->Button4->setFocus(Qt::OtherFocusReason);
}

void TForm1::startWithLesson(const QString& path)
{
    lessons->openFile(path);
    if (lessons->walk().isOpened()) {
        ui->Button4->setFocus(Qt::OtherFocusReason);
    }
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
    announcer->sayBoardCleared();
}

// Random: a new pair of random segments.
void TForm1::Button2Click()
{
    enabled->apply(enableRules::random);
    texts->setStatus({});

    resetBoard(*ui->Image1);
    viewerState.pair = randomPairSource();
    texts->showSegment(2, viewerState.pair);
    texts->showSegment(1, viewerState.pair);
    drawPair(*ui->Image1, viewerState.pair);
    viewerState.BoardLocked = true;
    pairDefined({});
}

// Exit: leave the event loop before it handles anything else.
void TForm1::Button3Click()
{
    QCoreApplication::quit();
}

// Step: one stage of the explanation of the crossing test on the pair; while the learner predicts
// each step, first the question that the stage answers.
void TForm1::Button4Click()
{
    if (!predictor->askFirst()) {
        flow->step();
    }
}

// Construct: the pair typed into the fields.
void TForm1::Button5Click()
{
    constructFromFields();
    pairDefined({});
}

void TForm1::constructFromFields()
{
    enabled->apply(enableRules::construct);
    viewerState.BoardLocked = true;
    texts->setStatus({});

    resetBoard(*ui->Image1);
    viewerState.pair = pairInFields(*ui);
    texts->showSegment(1, viewerState.pair);
    texts->showSegment(2, viewerState.pair);
    drawPair(*ui->Image1, viewerState.pair);
}

// Help: the help window brought up.
void TForm1::Button6Click()
{
    helpWindow.open();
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
    if (move->shownSegment != 0) {
        texts->showSegment(move->shownSegment, viewerState.pair);
    }
}

// A click on the board fixes the next end point of point entry.
void TForm1::Image1Click()
{
    if (moveMode->moves()) {
        return; // the click ended a move of an end
    }
    texts->setStatus({});
    const std::optional<EntryClick> click = entryClick(viewerState);
    if (!click) {
        return;
    }
    enabled->apply(enableRules::boardClickAccepted);

    drawFixedEnd(*ui->Image1, pointAt(viewerState.pair, click->end), click->joinsSegment);
    viewerState.EntryPhase = click->nextPhase;
    viewerState.EntrySegment = click->nextSegment;
    if (click->completes) {
        viewerState.EntryComplete = true;
        enabled->apply(enableRules::entryCompleted);
        texts->showVerdict(viewerState.pair);
        pairDefined({});
    } else {
        flow->showAgain(); // the ends still to place
    }
}

// A move of an end defines the moved pair as Construct defines it from the fields, and takes the
// explanation again from Step1 as far as what it had told still holds for the moved pair: a result
// that the move changed goes, with every stage after it, so that nothing shown contradicts the
// pair on the board.
void TForm1::moveEnd(End end, Point to)
{
    const Point from = pointAt(viewerState.pair, end);
    if (from.x == to.x && from.y == to.y) {
        return;
    }
    const SegmentPair before = viewerState.pair;
    const int told = views->explained().stagesDone;
    SegmentPair moved = before;
    pointAt(moved, end) = to;
    const int holding = stagesStillHolding(before, moved, told);

    putIntoFields(*ui, moved);
    constructFromFields();
    flow->takeAgainThrough(holding);
    moveMode->moved(end, holding < told ? std::optional<int>(viewerState.StepState) : std::nullopt);
}

// Ctrl+V: a pair from a worksheet or a colleague, or one that Ctrl+C copied.
void TForm1::pastePair()
{
    const Pasted pasted = exchange->pasted();
    if (pasted.pair) {
        definePair(*pasted.pair);
    } else if (pasted.lesson) {
        lessons->offerPasted(*pasted.lesson);
    }
}

// Ctrl+C: the board's picture, and the two segments' coordinates as text, for a worksheet.
void TForm1::copyBoard()
{
    exchange->copy(texts->segmentText(1), texts->segmentText(2));
}

// A white board with the entry frame, no pair shown and nothing explained: ready for four clicks.
void TForm1::openBoardForEntry(const EnableRule& rule)
{
    enabled->apply(rule);
    viewerState.StepState = 1;
    texts->setStatus({});
    viewerState.BoardLocked = false;

    resetBoardForEntry(*ui->Image1);

    texts->setVerdict({});
    texts->setSegmentText(1, {});
    texts->setSegmentText(2, {});
    viewerState.EntryComplete = false;
    startAfresh();
}

// A pair just defined joins the lesson, and is said with its place there or its name.
void TForm1::pairDefined(const std::string& name)
{
    lessons->note({viewerState.pair, name});
    startAfresh();
    announcer->sayPair(viewerState.pair, lessons->walk().caseOf(viewerState.pair));
}

// A new pair, or Clear: Random, Construct and Clear leave the stage of the explanation as it is.
void TForm1::startAfresh()
{
    showWhetherTheBoardTakesPoints();
    flow->beginAfresh();
}

// F6: each press of Step asks first; what the part asked will answer waits for the answer.
void TForm1::predictEachStep(bool on)
{
    predictor->setOn(on);
    flow->showAgain();
}

// A crosshair over the board while it takes points; the ordinary arrow otherwise.
void TForm1::showWhetherTheBoardTakesPoints()
{
    ui->Image1->setCursor(takesPoints(viewerState) ? Qt::CrossCursor : Qt::ArrowCursor);
}

// F4: the ends of the pair shown follow the mouse and the keys on the board.
void TForm1::moveTheEnds(bool on)
{
    moveMode->setOn(on);
    showWhetherTheBoardTakesPoints();
}

bool TForm1::focusNextPrevChild(bool next)
{
    if (const std::optional<bool> moved = focusParking.moveOn(next)) {
        return *moved;
    }
    return QWidget::focusNextPrevChild(next);
}

// The window's menu when the system asks for it other than by the mouse, whose right button
// opens it on its release.
void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Mouse) {
        commands->popUpMenu(event->globalPos(), *this);
    }
}
