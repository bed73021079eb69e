// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "board.h"
#include "enlarged_board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "presentation_layout.h"
#include "presentation_window.h"
#include "question_window.h"
#include "spin_edit.h"

#include <QAction>
#include <QApplication>
#include <QClipboard>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QMouseEvent>
#include <QScreen>
#include <QTemporaryDir>
#include <QTest>
#include <QWindow>
#include <algorithm>

namespace {

QScreen* screenNamed(const QString& name)
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == name) {
            return screen;
        }
    }
    qFatal("no screen named %s", qPrintable(name));
}

// The board's own picture, each pixel a square of the factor's side.
QImage enlargedBy(const QImage& picture, int factor)
{
    return picture.convertToFormat(QImage::Format_RGB32)
        .scaled(picture.size() * factor, Qt::IgnoreAspectRatio, Qt::FastTransformation);
}

} // namespace

// The presentation view: the board on a projector's whole screen, enlarged by a whole factor,
// following the window's commands and keys, and leaving the window as it was.
class TestPresentation : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void fitsTheBoardToTheScreen_data();
    void fitsTheBoardToTheScreen();
    void enlargesTheBoardOnTheMainWindowsScreen_data();
    void enlargesTheBoardOnTheMainWindowsScreen();
    void followsTheCommandsAndTheirKeys();
    void enlargesByTheScreensOwnPixels();
    void leavesTheMainWindowAsItWas();
    void takesThePredictionsAnswers();
    void theClassDoesTheStageAndTheClickerShowsIt();
    void aRectangleIsDrawnOnTheViewRatherThanAnEndMoved();
    void aLongNameKeepsTheViewOnItsScreen();
    void theEndsMoveInTheView();
    void aQuestionOverTheViewStaysInFrontBesideTheBoard();

private:
    // Made when F11 first asks for it.
    PresentationWindow* presentationWindow() const
    {
        return form->findChild<PresentationWindow*>();
    }
    const PresentationWindow& presentation() const { return *presentationWindow(); }
    QString labelTexts() const;
    void openPresentation();
};

void TestPresentation::openPresentation()
{
    pressKey(Qt::Key_F11);
    QVERIFY(QTest::qWaitForWindowActive(presentationWindow()));
    settle(); // the application hears that the window is active
}

// The view's own labels, not those of a question asked over it.
QString TestPresentation::labelTexts() const
{
    QStringList texts;
    for (const QLabel* label :
         presentation().findChildren<QLabel*>(QString(), Qt::FindDirectChildrenOnly)) {
        texts << label->text();
    }
    return texts.join(" | ");
}

void TestPresentation::fitsTheBoardToTheScreen_data()
{
    QTest::addColumn<QSize>("screen");
    QTest::addColumn<int>("scale");
    QTest::addColumn<int>("textPixels");

    QTest::newRow("1280 x 800") << QSize(1280, 800) << 2 << 26;
    QTest::newRow("1920 x 1080") << QSize(1920, 1080) << 3 << 36;
    QTest::newRow("3840 x 2160") << QSize(3840, 2160) << 6 << 72;
    QTest::newRow("a narrow portrait screen") << QSize(800, 1280) << 2 << 42;
    QTest::newRow("smaller than the board") << QSize(320, 240) << 1 << 16;
}

void TestPresentation::fitsTheBoardToTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(int, scale);
    QFETCH(int, textPixels);

    const PresentationLayout fitted = presentationLayout(screen.width(), screen.height());
    QCOMPARE(fitted.scale, scale);
    QCOMPARE(fitted.textPixels, textPixels);
    // The board and the text bands fit, and one factor more would not.
    if (scale > 1) {
        QVERIFY(361 * scale <= screen.width() && 297 * scale + 5 * textPixels <= screen.height());
        QVERIFY(361 * (scale + 1) > screen.width() ||
                297 * (scale + 1) + 5 * textPixels > screen.height());
    }
}

void TestPresentation::enlargesTheBoardOnTheMainWindowsScreen_data()
{
    QTest::addColumn<QString>("screen");
    QTest::addColumn<int>("scale");

    QTest::newRow("1280 x 800") << "projector" << 2;
    QTest::newRow("1920 x 1080") << "full-hd" << 3;
    QTest::newRow("3840 x 2160") << "4k" << 6;
}

void TestPresentation::enlargesTheBoardOnTheMainWindowsScreen()
{
    QFETCH(QString, screen);
    QFETCH(int, scale);

    QScreen* projector = screenNamed(screen);
    form->move(projector->geometry().topLeft() + QPoint(40, 40));
    constructPair(*form, pairs::typedDefaults);
    for (int press = 0; press < 4; ++press) {
        clickButton(button(*form, buttons::step)); // the rectangles drawn
    }
    openPresentation();
    settle();

    QCOMPARE(presentation().screen(), projector);
    QCOMPARE(presentation().geometry(), projector->geometry());
    const EnlargedBoard& enlarged = presentation().enlargedBoard();
    QCOMPARE(enlarged.size(), QSize(361, 297) * scale);
    QCOMPARE(enlarged.picture(), enlargedBy(boardPixels(*form), scale));
    QVERIFY(presentation().rect().contains(enlarged.geometry()));
    QCOMPARE(labelTexts(), QString(" | ") + messages::step4);
}

// On a screen of two device pixels per pixel the factor is the one that the screen's own pixels
// allow: run alone on 2560 x 2048 device pixels at a scale of 2, whose factor is 5, not the 2 of
// its 1280 x 1024 logical pixels.
void TestPresentation::enlargesByTheScreensOwnPixels()
{
    const QByteArray expected = qgetenv("VANTREL_EXPECTED_FACTOR");
    if (expected.isEmpty()) {
        QSKIP("run on a screen of its own, with the factor it expects");
    }
    const int factor = expected.toInt();
    constructPair(*form, pairs::typedDefaults);
    openPresentation();
    settle();
    const EnlargedBoard& enlarged = presentation().enlargedBoard();
    QCOMPARE(enlarged.picture().size(), QSize(361, 297) * factor);
    QImage expectedPicture = enlargedBy(boardPixels(*form), factor);
    expectedPicture.setDevicePixelRatio(enlarged.picture().devicePixelRatio());
    QCOMPARE(enlarged.picture(), expectedPicture);
}

void TestPresentation::followsTheCommandsAndTheirKeys()
{
    form->move(screenNamed("full-hd")->geometry().topLeft() + QPoint(40, 40));
    submenuEntries(*form, "examples").at(3)->trigger(); // "Parallel"
    button(*form, buttons::step)->setFocus(Qt::TabFocusReason);
    openPresentation();
    QCOMPARE(labelTexts(), QStringLiteral("Parallel | "));

    pressKey(Qt::Key_PageDown); // a clicker's Step
    QCOMPARE(labelTexts(), QString("Parallel | ") + messages::step1);
    action(*form, "namesAndVectors")->setChecked(true);
    settle();
    const QImage withNotes = presentation().enlargedBoard().picture();
    action(*form, "namesAndVectors")->setChecked(false);
    settle();
    QVERIFY(presentation().enlargedBoard().picture() != withNotes);
    QCOMPARE(presentation().enlargedBoard().picture(), enlargedBy(boardPixels(*form), 3));

    pressKey(Qt::Key_PageUp); // Step back
    QCOMPARE(labelTexts(), QStringLiteral("Parallel | "));
    pressKey(Qt::CTRL | Qt::Key_PageUp); // the pair before: none, the example was the first
    pressKey(Qt::Key_F11);               // leaves
    QVERIFY(!presentation().isVisible());
    QVERIFY(!action(*form, "presentation")->isChecked());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    settle();
    QCOMPARE(focusedControl(), QString(buttons::step));

    openPresentation();
    pressKey(Qt::Key_Escape);
    QVERIFY(!presentation().isVisible());
    QVERIFY(!action(*form, "presentation")->isChecked());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    settle();
    QCOMPARE(focusedControl(), QString(buttons::step));
}

void TestPresentation::leavesTheMainWindowAsItWas()
{
    constructPair(*form, pairs::typedDefaults);
    clickButton(button(*form, buttons::step));
    const QRect geometry = form->geometry();
    const QImage board = boardPixels(*form);
    const QImage window = form->grab().toImage();

    openPresentation();
    QCOMPARE(form->geometry(), geometry);
    QCOMPARE(boardPixels(*form), board);
    QCOMPARE(presentation().enlargedBoard().picture(), enlargedBy(board, 2)); // 1280 x 1024

    // Ctrl+C in the view still copies the board at its own size.
    pressKey(Qt::CTRL | Qt::Key_C);
    QCOMPARE(QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32), board);

    pressKey(Qt::Key_Escape);
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    settle();
    QCOMPARE(form->grab().toImage(), window); // the window as it was, its focus too
}

// The question comes over the view; the answer takes the view to the stage, and the keys back.
void TestPresentation::takesThePredictionsAnswers()
{
    constructPair(*form, pairs::typedDefaults);
    pressKey(Qt::Key_F6);
    openPresentation();
    pressKey(Qt::Key_PageDown); // Step 1 asks nothing
    QCOMPARE(labelTexts(), QString(" | ") + messages::step1);
    pressKey(Qt::Key_PageDown);
    const auto* predict = form->findChild<QuestionWindow*>("predictWindow");
    QVERIFY(predict != nullptr); // made as Step asks
    QTRY_VERIFY(predict->isActiveWindow());
    QCOMPARE(labelTexts(), QString(" | ") + messages::step1); // not before the answer
    pressKey(Qt::Key_1);
    QVERIFY(predict->isActiveWindow()); // on what the answer was told
    QCOMPARE(labelTexts(), QString(" | ") + messages::step2);
    pressKey(Qt::Key_PageDown); // the clicker goes on from the window over the view
    QTRY_VERIFY(predict->isActiveWindow());
}

// The task comes over the view for the class to answer; the clicker's Step shows the stage.
void TestPresentation::theClassDoesTheStageAndTheClickerShowsIt()
{
    constructPair(*form, pairs::typedDefaults);
    pressKey(Qt::Key_F7);
    openPresentation();
    pressKey(Qt::Key_PageDown); // Step 1 asks nothing
    pressKey(Qt::Key_PageDown);
    const auto* task = form->findChild<QuestionWindow*>("taskWindow");
    QVERIFY(task != nullptr);
    QTRY_VERIFY(task->isActiveWindow());
    QCOMPARE(task->parentWidget(), &presentation()); // over the view
    pressKey(Qt::Key_2);                             // d1 is negative
    QCOMPARE(task->told(), QString("Right: d1 = -17000 is negative."));
    QCOMPARE(labelTexts(), QString(" | ") + messages::step1); // not before the stage is done
    pressKey(Qt::Key_PageDown);                               // Show me, from the clicker
    QVERIFY(task->isActiveWindow());                          // on what the stage was told
    QCOMPARE(labelTexts(), QString(" | ") + messages::step2);
}

// While a rectangle is drawn, a drag from an end on the enlarged board draws it, even with Move
// the ends on; the end stays where it is.
void TestPresentation::aRectangleIsDrawnOnTheViewRatherThanAnEndMoved()
{
    form->move(screenNamed("full-hd")->geometry().topLeft() + QPoint(40, 40));
    constructPair(*form, pairs::typedDefaults); // p1 at (100, 100), p2 at (200, 200)
    pressKey(Qt::Key_F4);
    pressKey(Qt::Key_F7);
    openPresentation();
    for (int press = 0; press < 6; ++press) { // Step 1, then Steps 2 and 3 each asked and shown
        pressKey(Qt::Key_PageDown);
    }
    const auto* task = form->findChild<QuestionWindow*>("taskWindow");
    QTRY_VERIFY(task->isActiveWindow());
    QCOMPARE(labelTexts(), QString(" | ") + messages::step3);
    auto* enlarged = const_cast<EnlargedBoard*>(&presentation().enlargedBoard());
    const auto onTheView = [](Point pixel) { return QPoint(pixel.x * 3 + 1, pixel.y * 3 + 1); };
    QTest::mousePress(enlarged, Qt::LeftButton, {}, onTheView({100, 100}));
    QMouseEvent drag(QEvent::MouseMove, onTheView({200, 200}),
                     enlarged->mapToGlobal(onTheView({200, 200})), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(enlarged, &drag);
    QTest::mouseRelease(enlarged, Qt::LeftButton, {}, onTheView({200, 200}));
    settle();
    QCOMPARE(form->state().pair, pairs::typedDefaults);
    QCOMPARE(pixelAt(boardPixels(*form), {100, 100}), QColor(255, 0, 0)); // the corner drawn
    QTRY_COMPARE(presentation().enlargedBoard().picture(), enlargedBy(boardPixels(*form), 3));
    const_cast<QuestionWindow*>(task)->activateWindow();
    QTRY_VERIFY(task->isActiveWindow());
    pressKey(Qt::Key_Return);
    QCOMPARE(task->told(), QString("Right: exact, x 100 to 200 and y 100 to 200."));
}

// A pair's name of some 130 characters: shortened to the view's line, said whole, and the view
// and its board stay as on any pair.
void TestPresentation::aLongNameKeepsTheViewOnItsScreen()
{
    const QString longName = QStringLiteral(
        "Two segments that a teacher describes at length, with every detail of where they lie and "
        "why the class should look at them now");
    QVERIFY(longName.size() >= 120);
    QTemporaryDir folder;
    QFile lesson(folder.filePath("long.txt"));
    QVERIFY(lesson.open(QIODevice::WriteOnly));
    lesson.write("100 100 200 200 50 220 150 80 " + longName.toUtf8() + "\n");
    lesson.close();
    QScreen* screen = screenNamed("full-hd");
    form->move(screen->geometry().topLeft() + QPoint(40, 40));
    form->startWithLesson(lesson.fileName());
    openPresentation();
    settle();

    const QList<QLabel*> labels = presentation().findChildren<QLabel*>();
    const auto found = std::find_if(labels.begin(), labels.end(), [](const QLabel* label) {
        return label->text().contains("Two segments that");
    });
    QVERIFY(found != labels.end());
    const QLabel* name = *found;
    QVERIFY(name->text().endsWith(QChar(0x2026))); // shortened, with an ellipsis
    QVERIFY(name->fontMetrics().horizontalAdvance(name->text()) <= name->width());
    QVERIFY(presentation().rect().contains(name->geometry()));
    QCOMPARE(presentation().geometry(), screen->geometry());
    const EnlargedBoard& enlarged = presentation().enlargedBoard();
    QCOMPARE(enlarged.size(), QSize(361, 297) * 3);
    QCOMPARE(enlarged.geometry().center().x(), presentation().rect().center().x());
    QVERIFY(name->accessibleName().endsWith(longName)); // said whole
}

// With Move the ends on, a drag on the enlarged board moves an end as on the board, and so do
// 1 to 4 and Ctrl with an arrow; the plain arrows stay the clicker's.
void TestPresentation::theEndsMoveInTheView()
{
    form->move(screenNamed("full-hd")->geometry().topLeft() + QPoint(40, 40));
    constructPair(*form, pairs::typedDefaults); // p3 at (50, 220)
    openPresentation();
    auto* enlarged = const_cast<EnlargedBoard*>(&presentation().enlargedBoard());
    const auto onTheView = [](Point pixel) { return QPoint(pixel.x * 3 + 1, pixel.y * 3 + 1); };

    // Off: the drag moves nothing.
    QTest::mousePress(enlarged, Qt::LeftButton, {}, onTheView({50, 220}));
    QTest::mouseMove(enlarged, onTheView({60, 200}));
    QTest::mouseRelease(enlarged, Qt::LeftButton, {}, onTheView({60, 200}));
    QCOMPARE(form->state().pair, pairs::typedDefaults);

    pressKey(Qt::Key_F4);
    QTest::mousePress(enlarged, Qt::LeftButton, {}, onTheView({50, 220}));
    QMouseEvent drag(QEvent::MouseMove, onTheView({70, 200}),
                     enlarged->mapToGlobal(onTheView({70, 200})), Qt::NoButton, Qt::LeftButton,
                     Qt::NoModifier);
    QCoreApplication::sendEvent(enlarged, &drag);
    QTest::mouseRelease(enlarged, Qt::LeftButton, {}, onTheView({70, 200}));
    settle();
    QCOMPARE(form->state().pair.p3, (Point{70, 200}));
    QCOMPARE(field(*form, "SpinEdit3")->value(), 70);
    QCOMPARE(presentation().enlargedBoard().picture(), enlargedBy(boardPixels(*form), 3));

    pressKey(Qt::Key_1);
    pressKey(Qt::CTRL | Qt::Key_Right);
    pressKey(Qt::CTRL | Qt::SHIFT | Qt::Key_Down);
    QCOMPARE(form->state().pair.p1, (Point{101, 110}));
    pressKey(Qt::Key_Right); // the clicker's Step
    QCOMPARE(form->state().pair.p1, (Point{101, 110}));
    QCOMPARE(labelTexts(), QString(" | ") + messages::step1);
}

// Over the view the question is in the view's type, beside the enlarged board, hiding none of
// it, and belongs to the view, which keeps it in front when the answer gives the view the focus
// back; with the view closed it comes back beside the main window.
void TestPresentation::aQuestionOverTheViewStaysInFrontBesideTheBoard()
{
    form->move(screenNamed("full-hd")->geometry().topLeft() + QPoint(40, 40));
    clickButton(button(*form, buttons::construct));
    pressKey(Qt::Key_F6);
    openPresentation();
    pressKey(Qt::Key_PageDown);
    pressKey(Qt::Key_PageDown);
    auto* predict = form->findChild<QuestionWindow*>("predictWindow");
    QVERIFY(predict != nullptr);
    QTRY_VERIFY(predict->isActiveWindow());

    const QFont viewType = presentation().findChild<QLabel*>()->font();
    QCOMPARE(predict->font().pixelSize(), viewType.pixelSize());
    QCOMPARE(predict->windowHandle()->transientParent(), presentation().windowHandle());
    const EnlargedBoard& enlarged = presentation().enlargedBoard();
    const QRect board(enlarged.mapToGlobal(QPoint(0, 0)), enlarged.size());
    QVERIFY(!predict->frameGeometry().intersects(board));
    QVERIFY(presentation().geometry().contains(predict->frameGeometry()));

    pressKey(Qt::Key_1);
    QVERIFY(predict->isActiveWindow());
    QVERIFY(predict->isVisible()); // "Right." or "Not so" read over the view
    QVERIFY(!predict->told().isEmpty());
    QCOMPARE(predict->windowHandle()->transientParent(), presentation().windowHandle());
    for (const QLabel* label : predict->findChildren<QLabel*>()) {
        if (label->text() == predict->told()) { // the reason whole, in the view's type
            QVERIFY(label->height() >= label->heightForWidth(label->width()));
        }
    }

    pressKey(Qt::Key_PageDown); // the next question
    QTRY_VERIFY(predict->isActiveWindow());
    pressKey(Qt::Key_Escape); // hides the question
    QTRY_VERIFY(presentation().isActiveWindow());
    pressKey(Qt::Key_Escape); // leaves the view
    QVERIFY(!presentation().isVisible());
    QVERIFY(QTest::qWaitForWindowActive(form.get()));
    pressKey(Qt::Key_PageDown); // asked again, beside the main window
    QTRY_VERIFY(predict->isActiveWindow());
    QCOMPARE(predict->font().pixelSize(), form->font().pixelSize());
    QCOMPARE(predict->windowHandle()->transientParent(), form->windowHandle());
    QVERIFY(!predict->frameGeometry().intersects(form->frameGeometry()));
}

QTEST_MAIN(TestPresentation)
#include "test_presentation.moc"
