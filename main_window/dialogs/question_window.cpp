// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "question_window.h"

#include "picture_label.h"
#include "spoken_question.h"

#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QVBoxLayout>
#include <algorithm>

namespace {

// Room for the longest question on two lines at the main window's font.
constexpr int columns = 44;

} // namespace

QuestionWindow::QuestionWindow(QWidget* mainWindow, const QString& title)
    : SideWindow(mainWindow), mainWindow(mainWindow), questionLabel(new PictureLabel),
      answerList(new QVBoxLayout), extraControls(new QVBoxLayout), toldLabel(new PictureLabel),
      scoreLabel(new PictureLabel)
{
    setWindowTitle(title);
    for (QLabel* label : {questionLabel, toldLabel, scoreLabel}) {
        label->setWordWrap(true);
        label->setTextInteractionFlags(Qt::TextSelectableByMouse);
    }
    // A question put in the window while it has the focus takes it, and so does what an answer
    // was told, for a screen reader to read them.
    questionLabel->setFocusPolicy(Qt::ClickFocus);
    toldLabel->setFocusPolicy(Qt::ClickFocus);
    auto* layout = new QVBoxLayout(this);
    layout->addWidget(questionLabel);
    layout->addLayout(answerList);
    layout->addLayout(extraControls);
    layout->addWidget(toldLabel);
    layout->addWidget(scoreLabel);
    layout->addStretch();
    ordinaryWidth = fontMetrics().averageCharWidth() * columns + layout->contentsMargins().left() +
                    layout->contentsMargins().right();
    setFixedWidth(ordinaryWidth);
}

void QuestionWindow::askOver(QWidget* view, const QRect& room, const QFont& type)
{
    const bool wasAsking = asking && isVisible();
    QWidget* owner = view != nullptr ? view : mainWindow;
    if (parentWidget() != owner) {
        setParent(owner, windowFlags()); // which hides it
    }
    roomOverTheView = view != nullptr ? room : QRect();
    if (view != nullptr) {
        // Its frame within the room, as the main window's frame is around it.
        const int frame = mainWindow->frameGeometry().width() - mainWindow->width();
        setFont(type);
        setFixedWidth(room.width() - frame);
    } else {
        setFont(QFont()); // the main window's again
        setFixedWidth(ordinaryWidth);
    }
    if (wasAsking) {
        open(focusOnAsking());
    }
}

bool QuestionWindow::ask(const QString& question, const QStringList& answers,
                         const QString& toldBefore)
{
    const bool hasTheFocus = isActiveWindow();
    const bool readOnFocus = hasTheFocus && answeredWith() == nullptr;
    asking = true;
    questionLabel->setText(question);
    toldLabel->setText(toldBefore);
    // As the window opens, a screen reader reads its texts, what was told among them.
    questionLabel->setAccessibleName(
        spokenQuestion(question, answers, hasTheFocus ? toldBefore : QString()));
    if (readOnFocus) {
        questionLabel->setFocus(Qt::OtherFocusReason); // before the answers it had go
    }
    showAnswers(answers);
    open(readOnFocus ? *questionLabel : focusOnAsking());
    return !hasTheFocus || readOnFocus;
}

void QuestionWindow::open(QWidget& focused)
{
    fitToText();
    if (roomOverTheView.isEmpty()) {
        openBesideMainWindow(focused);
    } else {
        openAt(roomOverTheView.topLeft(), focused);
    }
}

QWidget& QuestionWindow::focusOnAsking()
{
    QWidget* own = answeredWith();
    return own != nullptr ? *own : *answerButtons.front();
}

void QuestionWindow::note(const QString& told)
{
    toldLabel->setText(told);
    fitToText();
}

void QuestionWindow::tell(const QString& told, const QString& score)
{
    asking = false;
    toldLabel->setText(told);
    scoreLabel->setText(score);
    toldLabel->setAccessibleName(spokenAnswerTold(told, score));
    if (isActiveWindow()) {
        toldLabel->setFocus(Qt::OtherFocusReason); // before the answer's button goes
    }
    showAnswers({});
    fitToText(); // the answer's reason whole, however many lines it takes
}

void QuestionWindow::withdraw(const QString& score)
{
    asking = false;
    questionLabel->clear();
    showAnswers({});
    toldLabel->clear();
    scoreLabel->setText(score);
    if (isVisible()) {
        reject();
    }
}

// As high as its texts take at its width, each line wrapped.
void QuestionWindow::fitToText()
{
    resize(width(), std::max(sizeHint().height(), heightForWidth(width())));
}

QString QuestionWindow::question() const
{
    return asking ? questionLabel->text() : QString();
}

QString QuestionWindow::told() const
{
    return toldLabel->text();
}

QString QuestionWindow::score() const
{
    return scoreLabel->text();
}

void QuestionWindow::keyPressEvent(QKeyEvent* event)
{
    const int chosen = event->key() - Qt::Key_1;
    if (asking && (event->modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier && chosen >= 0 &&
        chosen < int(answerButtons.size())) {
        answer(chosen);
        return;
    }
    QDialog::keyPressEvent(event);
}

void QuestionWindow::answer(int chosen)
{
    if (asking) {
        emit answered(chosen);
    }
}

// A button for each answer, its key before its words.
void QuestionWindow::showAnswers(const QStringList& answers)
{
    for (QPushButton* button : answerButtons) {
        // Out of the layout at once, so that the window is sized to what it shows now.
        answerList->removeWidget(button);
        button->hide();
        button->deleteLater();
    }
    answerButtons.clear();
    for (int index = 0; index < answers.size(); ++index) {
        auto* button = new QPushButton(QStringLiteral("%1: %2").arg(index + 1).arg(answers[index]));
        button->setAutoDefault(false);
        answerList->addWidget(button);
        button->show(); // at once, not after the event loop, so that it can take the focus now
        answerButtons.push_back(button);
        connect(button, &QPushButton::clicked, this, [this, index] { answer(index); });
    }
}
