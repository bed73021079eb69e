// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "tform1.h"

#include "announcer.h"
#include "board.h"
#include "board_exchange.h"
#include "board_pointer_routing.h"
#include "challenge_checker.h"
#include "enabled_controls.h"
#include "end_mover.h"
#include "example_pairs.h"
#include "explanation.h"
#include "explanation_views.h"
#include "fields_apart_note.h"
#include "figure_saves.h"
#include "form_set_up.h"
#include "introduction_window.h"
#include "keys_with_nothing_to_do.h"
#include "lesson_commands.h"
#include "lesson_room.h"
#include "move_mode.h"
#include "pair_undo.h"
#include "presentation_mode.h"
#include "random_pair.h"
#include "results_keeper.h"
#include "stage_doer.h"
#include "status_line.h"
#include "step_predictor.h"
#include "ui_tform1.h"
#include "view_pointer_routing.h"
#include "window_commands.h"
#include "window_texts.h"

#include <QAction>
#include <QContextMenuEvent>
#include <QKeyEvent>

TForm1::TForm1(QWidget* parent)
    : QWidget(parent), ui(std::make_unique<Ui::TForm1>()), randomPairSource(clockSeededRandomPair)
{
    ui->setupUi(this);
    setUpForm(*ui, *this);
    texts = std::make_unique<WindowTexts>(*ui->Label4, *ui->Label5, *ui->Label16, *ui->Label1);

    explanation = new Explanation(*ui->Image1, *texts, this);
    announcer = new Announcer(this);
    commands = new WindowCommands(*this);
    lessons = new LessonCommands(*this, *commands);
    const LessonWalk& walk = lessons->walk();
    pairUndo = new PairUndo(*explanation, this);
    results = new ResultsKeeper(*this, walk);
    enabled = std::make_unique<EnabledControls>(*ui, focusParking, *commands, *explanation, walk,
                                                *pairUndo, *results);
    views =
        new ExplanationViews(*ui->Label16, *ui->Bevel1, *ui->Image1, *commands, *explanation, walk);
    exchange = std::make_unique<BoardExchange>(*this, *ui->Image1);
    moveMode = new MoveMode(*ui->Image1, *ui->SpinEdit8, *ui->Button5, *explanation, *commands,
                            *announcer);
    predictor = new StepPredictor(*this, *explanation, *commands, *announcer);
    // After the move mode, so that a rectangle being drawn takes the board's pointer first.
    doer = new StageDoer(*this, *ui->Image1, *explanation, *commands, *announcer);
    challenges = new ChallengeChecker(*this, *explanation, *commands, *announcer);
    figureSaves = new FigureSaves(*this, *ui->Image1, *exchange, *explanation, walk, *commands);
    presentation = new PresentationMode(*this, *ui->Image1, *commands, *explanation, walk);
    lessonRoom = new LessonRoom(this, *commands, *explanation, walk, *announcer);
    keysWithNothingToDo =
        std::make_unique<KeysWithNothingToDo>(*commands, *explanation, walk, *announcer);
    fieldsApartNote = std::make_unique<FieldsApartNote>(*this, *ui, *explanation, *announcer);
    followTheExplanation();
    connectControls();
    connectCommands();
    commands->describeKeysOn(*ui->Button4, *ui->Button5, *ui->Button6, *ui->Button3);

    FormCreate();
}

TForm1::~TForm1() = default;

const ViewerState& TForm1::state() const
{
    return explanation->state();
}

// Every view of the explanation follows it; the only place where they are told of it.
void TForm1::followTheExplanation()
{
    connect(explanation, &Explanation::ruleMet, this,
            [this](const EnableRule& rule) { enabled->apply(rule); });
    connect(explanation, &Explanation::takenBackTo, predictor, &StepPredictor::forgetFrom);
    connect(explanation, &Explanation::takenBackTo, doer, &StageDoer::forgetFrom);
    connect(explanation, &Explanation::changed, views, &ExplanationViews::follow);
    connect(explanation, &Explanation::changed, moveMode, &MoveMode::keepSidesWhileAsked);
    connect(explanation, &Explanation::changed, presentation, &PresentationMode::follow);
    connect(explanation, &Explanation::changed, this, &TForm1::showWhatCanBeDone);
    connect(explanation, &Explanation::shownAnew, moveMode, &MoveMode::follow);
    connect(explanation, &Explanation::endMoved, this, [this](End end, std::optional<int> backTo) {
        putIntoFields(*ui, explanation->state().pair);
        moveMode->moved(end, backTo);
    });
    connect(explanation, &Explanation::entryCompleted, this, [this](const SegmentPair& pair) {
        lessons->addDefined({pair, {}});
        sayDefined();
    });
    connect(explanation, &Explanation::messageShown, ui->Label16, &StatusLine::announce);
    connect(explanation, &Explanation::steppedBack, this,
            [this](int stage, const std::string& message) {
                focusParking.resumeAt(ui->Button4);
                announcer->saySteppedBack(stage, message);
            });
    connect(explanation, &Explanation::restarted, this, [this] {
        focusParking.resumeAt(ui->Button4);
        announcer->sayRestarted();
    });
}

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

// The numbers window, the names and vectors, the predict mode and the presentation view follow
// their actions themselves.
void TForm1::connectCommands()
{
    const auto run = [this](Command command, void (TForm1::*handler)()) {
        connect(commands->action(command), &QAction::triggered, this, handler);
    };
    run(Command::Step, &TForm1::Button4Click);
    run(Command::Paste, &TForm1::pastePair);
    run(Command::Copy, &TForm1::copyBoard);
    run(Command::Help, &TForm1::Button6Click);
    run(Command::Introduction, &TForm1::openIntroduction);
    run(Command::Exit, &TForm1::Button3Click);
    connect(commands->action(Command::StepBack), &QAction::triggered, explanation,
            &Explanation::stepBack);
    connect(commands->action(Command::Restart), &QAction::triggered, explanation,
            &Explanation::restart);
    connect(commands->action(Command::NamesAndVectors), &QAction::toggled, announcer,
            &Announcer::sayNamesAndVectors);
    connect(commands->action(Command::MoveEnds), &QAction::toggled, this,
            &TForm1::showWhatCanBeDone);
    connect(commands, &WindowCommands::challengeChosen, this, &TForm1::showWhatCanBeDone);
    connect(commands, &WindowCommands::menuClosed, ui->Image1, &Board::takePointerWhereItIs);
    connect(commands, &WindowCommands::exampleChosen, this, [this](const ExamplePair& example) {
        defineAdded(example.pair, example.translatedName());
    });
    connect(lessons, &LessonCommands::pairChosen, this, [this](const LessonPair& chosen) {
        putIntoFields(*ui, chosen.pair);
        explanation->define(chosen.pair, Explanation::Defined::Added);
        sayDefined();
    });
    connect(lessons, &LessonCommands::saved, announcer, &Announcer::saySaved);
    connect(lessons, &LessonCommands::lessonOpened, lessonRoom, &LessonRoom::setFor);
    connect(lessons, &LessonCommands::dialogClosed, ui->Image1, &Board::takePointerWhereItIs);
    connect(figureSaves, &FigureSaves::saved, announcer, &Announcer::saySaved);
    connect(predictor, &StepPredictor::stageAnswered, explanation, &Explanation::step);
    connect(doer, &StageDoer::stageDone, explanation, &Explanation::step);
    connect(doer, &StageDoer::drawingChanged, this, &TForm1::showWhetherTheBoardTakesPoints);
    connect(commands->action(Command::Undo), &QAction::triggered, pairUndo, &PairUndo::undo);
    connect(commands->action(Command::Redo), &QAction::triggered, pairUndo, &PairUndo::redo);
    connect(pairUndo, &PairUndo::canUndoOrRedoChanged, this, &TForm1::showWhatCanBeDone);
    // Every answer the learner gives, kept for the session's results.
    connect(predictor, &StepPredictor::answerGiven, results, &ResultsKeeper::add);
    connect(doer, &StageDoer::answerGiven, results, &ResultsKeeper::add);
    connect(challenges, &ChallengeChecker::answerGiven, results, &ResultsKeeper::add);
    connect(results, &ResultsKeeper::added, this, &TForm1::showWhatCanBeDone);
    connect(results, &ResultsKeeper::saved, announcer, &Announcer::saySaved);
    connect(commands->action(Command::Results), &QAction::triggered, results,
            &ResultsKeeper::showWindow);
    connect(commands->action(Command::SaveResults), &QAction::triggered, results,
            &ResultsKeeper::save);
    connect(pairUndo, &PairUndo::shownAgain, this, &TForm1::sayShownAgain);
    connect(&moveMode->endMover(), &EndMover::moveRunEnded, pairUndo, &PairUndo::endMoveRun);
    connect(moveMode, &MoveMode::moveAsked, explanation, &Explanation::moveEnd);
    connect(presentation, &PresentationMode::viewShown, predictor, &StepPredictor::askOver);
    connect(presentation, &PresentationMode::viewShown, doer, &StageDoer::askOver);
    new ViewPointerRouting(*presentation, *doer, moveMode->endMover());
}

void TForm1::setSaveFileNameSource(std::function<QString()> source)
{
    exchange->setSaveFileNameSource(source);
    figureSaves->setSaveFileNameSource(source);
    results->setSaveFileNameSource(source);
    lessons->files().setSaveFileNameSource(std::move(source));
}

void TForm1::setLearnerNameSource(std::function<std::optional<QString>()> source)
{
    results->setLearnerNameSource(std::move(source));
}

void TForm1::setOpenFileNameSource(std::function<QString()> source)
{
    lessons->files().setOpenFileNameSource(std::move(source));
}

void TForm1::definePair(const SegmentPair& pair)
{
    defineAdded(pair, {});
}

// A pair added (an example, a paste, the command line) joins the lesson, shows in the fields and
// begins its explanation at Step1.
void TForm1::defineAdded(const SegmentPair& pair, const std::string& name)
{
    putIntoFields(*ui, pair);
    define(pair, Explanation::Defined::Added, name);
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
    explanation->open();
    announcer->sayOrientationOnceShown();
}

// Clear: wipe the board and open it for point entry.
void TForm1::Button1Click()
{
    explanation->clear();
    announcer->sayBoardCleared();
}

// Random: a new pair of random segments.
void TForm1::Button2Click()
{
    const SegmentPair pair = randomPairSource();
    define(pair, Explanation::Defined::AtRandom);
}

// Exit: leave the event loop before it handles anything else.
void TForm1::Button3Click()
{
    QCoreApplication::quit();
}

// Step: one stage of the explanation of the crossing test on the pair; while the learner predicts
// or does each step, first the question that the stage answers or the stage's work.
void TForm1::Button4Click()
{
    if (!predictor->askFirst() && !doer->askFirst()) {
        explanation->step();
    }
}

// Construct: the pair typed into the fields.
void TForm1::Button5Click()
{
    const SegmentPair pair = pairInFields(*ui);
    define(pair, Explanation::Defined::Typed);
}

// Help: the help window brought up.
void TForm1::Button6Click()
{
    helpWindow.open();
}

// The pointer over the board moves the point that the next click fixes.
void TForm1::Image1MouseMove(int X, int Y)
{
    explanation->pointerAt({X, Y});
}

// A click on the board fixes the next end point of point entry.
void TForm1::Image1Click()
{
    if (moveMode->moves()) {
        return; // the click ended a move of an end
    }
    explanation->fixPoint();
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

// Shift+F1, from the menu or the help window: what the test does and why, and the keys.
void TForm1::openIntroduction()
{
    if (introduction == nullptr) {
        introduction = new IntroductionWindow(this, *commands);
    }
    introduction->open();
}

// Ctrl+C: the board's picture, and the two segments' coordinates as text, for a worksheet.
void TForm1::copyBoard()
{
    exchange->copy(texts->segmentText(1), texts->segmentText(2));
}

// A pair defined by the window joins the lesson before it is shown, since the views show its place
// there, and is said.
void TForm1::define(const SegmentPair& pair, Explanation::Defined how, const std::string& name)
{
    lessons->addDefined({pair, name});
    explanation->define(pair, how);
    sayDefined();
}

// Undo or redo showed a pair again, which the fields show too, or the board cleared.
void TForm1::sayShownAgain(bool undone)
{
    const std::optional<SegmentPair> pair = explanation->shownPair();
    if (pair) {
        putIntoFields(*ui, *pair);
    }
    announcer->sayShownAgain(undone, pair, pair ? lessons->walk().caseOf(*pair) : std::string());
}

// The pair just defined said with its place in the lesson or its name.
void TForm1::sayDefined()
{
    const SegmentPair& pair = explanation->state().pair;
    announcer->sayPair(pair, lessons->walk().caseOf(pair));
}

// The controls and commands as the explanation and the move mode allow them now.
void TForm1::showWhatCanBeDone()
{
    enabled->reapply();
    showWhetherTheBoardTakesPoints();
}

// A crosshair over the board while it takes points or a rectangle is drawn on it; the ordinary
// arrow otherwise.
void TForm1::showWhetherTheBoardTakesPoints()
{
    const bool drawnOn = takesPoints(explanation->state()) || doer->drawsOnTheBoard();
    ui->Image1->setCursor(drawnOn ? Qt::CrossCursor : Qt::ArrowCursor);
}

bool TForm1::focusNextPrevChild(bool next)
{
    if (const std::optional<bool> moved = focusParking.moveOn(next)) {
        return *moved;
    }
    return QWidget::focusNextPrevChild(next);
}

// The key of a command that has nothing to do says why, rather than nothing.
void TForm1::keyPressEvent(QKeyEvent* event)
{
    if (!keysWithNothingToDo->sayWhy(*event)) {
        QWidget::keyPressEvent(event);
    }
}

// The window's menu when the system asks for it other than by the mouse, whose right button
// opens it on its release.
void TForm1::contextMenuEvent(QContextMenuEvent* event)
{
    if (event->reason() != QContextMenuEvent::Mouse) {
        commands->popUpMenu(event->globalPos(), *this);
    }
}
