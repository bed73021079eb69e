// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#pragma once

#include "explanation.h"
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
class EnabledControls;
class ExplanationViews;
class FieldsApartNote;
class FigureSaves;
class KeysWithNothingToDo;
class LessonRoom;
class IntroductionWindow;
class LessonCommands;
class MoveMode;
class PresentationMode;
class ChallengeChecker;
class PairUndo;
class ResultsKeeper;
class StageDoer;
class StepPredictor;
class WindowCommands;
class WindowTexts;

namespace Ui {
class TForm1;
}

// The main window: the board, the coordinate fields and the commands that define a pair,
// explain the crossing test on it step by step, and open the help window. The explanation owns
// the pair and its stage; the window makes each feature, wires them to it and to each other, and
// its handlers turn the form's events into the explanation's commands.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(QWidget* parent = nullptr);
    ~TForm1() override;

    const ViewerState& state() const;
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
    // The learner's name for the results saved, in place of asking: for tests.
    void setLearnerNameSource(std::function<std::optional<QString>()> source);
    // The pair in the coordinate fields, drawn as Construct draws it, its explanation begun at
    // Step1.
    void definePair(const SegmentPair& pair);
    // The pair that the program was started with, with the focus on Step, which comes next.
    void startWith(const SegmentPair& pair);
    // The lesson that the program was started with, at its first pair, as startWith() shows it.
    void startWithLesson(const QString& path);

protected:
    bool focusNextPrevChild(bool next) override;
    void keyPressEvent(QKeyEvent* event) override;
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

    void pastePair();
    void openIntroduction();
    void copyBoard();

    void connectControls();
    void connectCommands();
    void followTheExplanation();

    void defineAdded(const SegmentPair& pair, const std::string& name);
    void define(const SegmentPair& pair, Explanation::Defined how, const std::string& name = {});
    void sayDefined();
    void sayShownAgain(bool undone);
    void showWhatCanBeDone();
    void showWhetherTheBoardTakesPoints();

    std::unique_ptr<Ui::TForm1> ui;
    std::unique_ptr<WindowTexts> texts;
    HelpWindowOpener helpWindow;
    std::function<SegmentPair()> randomPairSource;
    FocusParking focusParking{*this};
    Explanation* explanation = nullptr;
    WindowCommands* commands = nullptr;
    LessonCommands* lessons = nullptr;
    std::unique_ptr<EnabledControls> enabled;
    ExplanationViews* views = nullptr;
    std::unique_ptr<BoardExchange> exchange;
    Announcer* announcer = nullptr;
    MoveMode* moveMode = nullptr;
    StepPredictor* predictor = nullptr;
    StageDoer* doer = nullptr;
    PairUndo* pairUndo = nullptr;
    ChallengeChecker* challenges = nullptr;
    ResultsKeeper* results = nullptr;
    PresentationMode* presentation = nullptr;
    FigureSaves* figureSaves = nullptr;
    IntroductionWindow* introduction = nullptr; // made when first asked for
    LessonRoom* lessonRoom = nullptr;
    std::unique_ptr<KeysWithNothingToDo> keysWithNothingToDo;
    // Not a child: it stops watching the focus as the window goes, before its controls do.
    std::unique_ptr<FieldsApartNote> fieldsApartNote;
};
