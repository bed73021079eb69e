// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "example_pairs.h"
#include "form_driver.h"
#include "predictions.h"
#include "program_language.h"
#include "spin_edit.h"
#include "step_explanation.h"
#include "tform1.h"
#include "tform2.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QDialog>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPushButton>
#include <QStyleOptionButton>
#include <QTest>
#include <QTextEdit>
#include <QTranslator>
#include <memory>

namespace {

// Room the window manager's title bar keeps for its buttons beside a window's title.
constexpr int titleBarButtons = 100;

int widthOf(const QWidget& widget, const QString& text)
{
    return QFontMetrics(widget.font()).horizontalAdvance(text);
}

// Where a button's text goes, inside its frame and margins.
int textRoomOf(const QPushButton& button)
{
    QStyleOptionButton option;
    option.initFrom(&button);
    return button.style()->subElementRect(QStyle::SE_PushButtonContents, &option, &button).width();
}

// Each text that runs out of the room its place gives it, as "text (width in room px)".
class Misfits
{
public:
    void check(const QString& text, int width, int room)
    {
        if (width > room) {
            found << QStringLiteral("%1 (%2 in %3 px)").arg(text).arg(width).arg(room);
        }
    }
    void checkLabel(const QLabel& label, const QString& text)
    {
        check(text, widthOf(label, text), label.contentsRect().width());
    }
    void checkButton(const QPushButton& button, const QString& text)
    {
        check(text, widthOf(button, text), textRoomOf(button));
    }
    void checkTitle(const QWidget& window)
    {
        check(window.windowTitle(), widthOf(window, window.windowTitle()),
              window.width() - titleBarButtons);
    }

    QStringList found;
};

// Every text of the main window, the help window and the predict window measured at the
// program's font against the room its place gives it: labels and buttons at their width, the
// status line with every message of the explanation, titles beside the title bar's buttons, the
// menus within the main window's width.
QStringList textsThatDoNotFit()
{
    Misfits misfits;
    TForm1 form;
    showAndActivate(form);
    clickButton(button(form, buttons::construct));
    misfits.checkTitle(form);
    const auto* status = control<QLabel>(form, "Label16");
    for (const QLabel* label : form.findChildren<QLabel*>()) {
        if (label != status) {
            misfits.checkLabel(*label, label->text());
        }
    }
    for (const QPushButton* button : form.findChildren<QPushButton*>()) {
        misfits.checkButton(*button, button->text());
    }
    for (const ExamplePair& example : examplePairs) {
        for (int stage = 1; stage <= 5; ++stage) {
            if (const auto message = explainStage(stage, example.pair).status) {
                misfits.checkLabel(*status, QString::fromStdString(*message));
            }
        }
    }
    QMenu menu;
    menu.addActions(form.actions());
    misfits.check(QStringLiteral("the menu"), menu.sizeHint().width(), form.width());
    submenuEntries(form, "examples");
    misfits.check(QStringLiteral("the examples"),
                  action(form, "examples")->menu()->sizeHint().width(), form.width());

    action(form, "predict")->trigger();
    clickButton(button(form, buttons::step));
    clickButton(button(form, buttons::step)); // Step 2 asks on which sides p3 and p4 lie
    const auto* predicting = form.findChild<QDialog*>();
    if (predicting == nullptr) {
        return {QStringLiteral("no predict window")};
    }
    misfits.checkTitle(*predicting);
    const QPushButton& answer = *predicting->findChild<QPushButton*>();
    for (const Question question :
         {Question::FirstSides, Question::Rectangles, Question::Crossing}) {
        for (const std::string& text : answersTo(question)) {
            misfits.checkButton(answer, QStringLiteral("1: ") + QString::fromStdString(text));
        }
    }

    TForm2 help;
    help.show();
    misfits.checkTitle(help);
    const auto* link = control<QLabel>(help, "Label2");
    for (const QLabel* label : help.findChildren<QLabel*>()) {
        // The first line's sentence ends before its link; every line within the window.
        const int end = label == control<QLabel>(help, "Label1") ? link->x() - 2 : help.width();
        const int room = std::min(label->contentsRect().width(), end - label->x());
        misfits.check(label->text(), widthOf(*label, label->text()), room);
    }
    misfits.checkButton(*button(help, helpButtons::ok), button(help, helpButtons::ok)->text());
    return misfits.found;
}

// A translation of every text lengthened by a third and bracketed, so that a text shown without
// the brackets was never looked up.
class PseudoTranslation : public QTranslator
{
public:
    bool isEmpty() const override { return false; }
    QString translate(const char*, const char* source, const char*, int) const override
    {
        const QString text = QString::fromUtf8(source);
        return '[' + text + QString(text.size() / 3, QLatin1Char('~')) + ']';
    }
};

// German with its Step 5 message one word longer than the status line takes.
class OneWordTooLong : public QTranslator
{
public:
    explicit OneWordTooLong(QString longer) : longer(std::move(longer)) {}
    bool isEmpty() const override { return false; }
    QString translate(const char* context, const char* source, const char*, int) const override
    {
        return qstrcmp(context, "StepExplanation") == 0 && QByteArray(source).startsWith("Step5:")
                   ? longer
                   : QString();
    }

private:
    QString longer;
};

bool bracketed(const QString& text)
{
    return text.startsWith('[') && text.endsWith(']');
}

} // namespace

class TestTextFit : public QObject
{
    Q_OBJECT

private slots:
    void everyTextFitsItsPlace_data();
    void everyTextFitsItsPlace();
    void aTranslationOneWordTooLongIsFound();
    void everyTextShownIsTranslated();
};

void TestTextFit::everyTextFitsItsPlace_data()
{
    QTest::addColumn<QString>("language");
    QTest::newRow("English") << QString();
    for (const QString& language : ProgramLanguage::translated()) {
        QTest::newRow(qPrintable(language)) << language;
    }
}

void TestTextFit::everyTextFitsItsPlace()
{
    QFETCH(QString, language);
    const ProgramLanguage speaking(language);
    const QStringList misfits = textsThatDoNotFit();
    QVERIFY2(misfits.isEmpty(), qPrintable(misfits.join('\n')));
}

void TestTextFit::aTranslationOneWordTooLongIsFound()
{
    const ProgramLanguage german(QStringLiteral("de"));
    const QString step5 = QString::fromStdString(*explainStage(5, examplePairs[0].pair).status);
    QLabel status;
    status.setFont(control<QLabel>(TForm1(), "Label16")->font());
    QString longer = step5;
    while (widthOf(status, longer) <= 464) {
        longer += QStringLiteral(" Wort");
    }
    OneWordTooLong planted(longer);
    QCoreApplication::installTranslator(&planted);
    const QStringList misfits = textsThatDoNotFit();
    QCoreApplication::removeTranslator(&planted);
    // Once for each example that reaches Step 5.
    QVERIFY(!misfits.isEmpty());
    for (const QString& misfit : misfits) {
        QVERIFY2(misfit.startsWith(longer + " ("), qPrintable(misfit));
    }
}

void TestTextFit::everyTextShownIsTranslated()
{
    const ProgramLanguage english{QString()};
    PseudoTranslation pseudo;
    QCoreApplication::installTranslator(&pseudo);
    QStringList shown;
    {
        TForm1 form;
        showAndActivate(form);
        clickButton(button(form, buttons::construct));
        shown << form.windowTitle();
        // The coordinates and the fields' names, "x1 =", are the same in every language.
        const QStringList numbersOnly{"Label4",  "Label5",  "Label6",  "Label7",
                                      "Label8",  "Label9",  "Label10", "Label11",
                                      "Label12", "Label13", "Label16"};
        for (const QLabel* label : form.findChildren<QLabel*>()) {
            if (!numbersOnly.contains(label->objectName())) {
                shown << label->text() << label->accessibleName();
            }
        }
        for (const QPushButton* button : form.findChildren<QPushButton*>()) {
            shown << button->text();
            if (!button->toolTip().isEmpty()) {
                shown << button->toolTip();
            }
        }
        for (const QWidget* field : form.findChildren<SpinEdit*>()) {
            shown << field->accessibleName();
        }
        for (const QAction* entry : form.actions()) {
            shown << entry->text();
        }
        for (const QAction* example : submenuEntries(form, "examples")) {
            shown << example->text();
        }
        for (int press = 0; press < 5; ++press) {
            clickButton(button(form, buttons::step));
            shown << labelText(form, "Label16");
        }
        action(form, "numbersWindow")->trigger();
        const auto* numbersWindow = form.findChild<QDialog*>();
        QVERIFY(numbersWindow != nullptr);
        shown << numbersWindow->windowTitle()
              << numbersWindow->findChild<QTextEdit*>()->toPlainText().split('\n').last();
        QGuiApplication::clipboard()->setText(QStringLiteral("1 2 3"));
        action(form, "pastePair")->trigger();
        const auto* message = form.findChild<QMessageBox*>();
        QVERIFY(message != nullptr);
        shown << message->windowTitle() << message->text();
    }
    {
        TForm2 help;
        shown << help.windowTitle();
        // The first line is one text with the link in it, shown in parts: it is checked whole.
        const auto* first = control<QLabel>(help, "Label1");
        shown << first->accessibleName();
        for (const QLabel* label : help.findChildren<QLabel*>()) {
            if (label != first && label->objectName() != QLatin1String("Label1Rest")) {
                shown << label->text();
            }
        }
        shown << button(help, helpButtons::ok)->text();
    }
    QCoreApplication::removeTranslator(&pseudo);
    QStringList unmarked;
    for (const QString& text : shown) {
        if (!text.isEmpty() && !bracketed(text)) {
            unmarked << text;
        }
    }
    QVERIFY2(unmarked.isEmpty(), qPrintable(unmarked.join('\n')));
}

QTEST_MAIN(TestTextFit)
#include "test_text_fit.moc"
