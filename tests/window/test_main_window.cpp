// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "announcer.h"
#include "board.h"
#include "caption_sizes.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "spin_edit.h"
#include "tform1.h"

#include <QAccessible>
#include <QClipboard>
#include <QFontInfo>
#include <QLabel>
#include <QLineEdit>
#include <QTest>
#include <QTimer>

namespace {

// Reads count pixels at from, from + step and so on, and stops before from + count * step, so the
// far end is not read. With from (50, 220), step (5, -7) and count 20 the last pixel read is (145,
// 87), one step short of (150, 80). The pixels between the steps are not looked at, so a caller
// picks steps that land on the line.
bool segmentIsDrawn(const QImage& image, QPoint from, QPoint step, int count)
{
    for (int k = 0; k < count; ++k) {
        if (!isBlack(image, from + k * step)) {
            return false;
        }
    }
    return true;
}

// The order counts as well as the content, because the tests compare whole lists.
const QList<QSize> allIconSizes{{16, 16}, {22, 22},   {32, 32},  {48, 48},
                                {64, 64}, {128, 128}, {256, 256}};

// Up to 48 pixels on the screen.
QList<QSize> barIconSizes()
{
    // A function and not a constant like the list above, because qApp is there only once main has
    // created the application. A ratio even slightly above 1, such as 1.25, already adds the 64
    // pixel picture.
    const QList<QSize> atOne{{16, 16}, {22, 22}, {32, 32}, {48, 48}};
    return qApp->devicePixelRatio() > 1 ? atOne + QList<QSize>{{64, 64}} : atOne;
}

} // namespace

// Qt Test runs each private slot as a test of its own. The tests count on a form in its start
// state: several click Construct without typing and expect the first segment to run from (100;
// 100) to (200; 200).
class TestMainWindow : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void windowLooksAsDesigned();
    void largeIconPicturesWaitForAPauseInInput();
    void startState();
    void tabOrder();
    void everyTextFitsItsPlace();
    void labelsThatChangeShowTheirTextWhereACaptionWould();
    void boardIsShownCrispAtAnyScale();
    void boardLinesHaveOneWidthOnTheScreen();
    void screenReadersGetNames();
    void constructDrawsTheTypedPair();
    void constructTakesTheNearerBound();
    void constructReadsTheMinimumFromTextThatHoldsNoInteger();
    void constructTwiceDrawsOnlyTheSecondPair();
    void constructLocksTheBoard();
    void copyPutsTheBoardAndItsCoordinatesOnTheClipboard();
    void aFieldCopiesItsOwnText();
    void exitEndsTheEventLoop();
};

void TestMainWindow::windowLooksAsDesigned()
{
    QCOMPARE(form->windowTitle(), QStringLiteral("Vantrel (by the Vantrel authors)"));
    QCOMPARE(form->size(), QSize(672, 416));
    // Equal bounds mean that the user cannot resize the window.
    QCOMPARE(form->minimumSize(), form->maximumSize());
    QCOMPARE(form->pos(), QPoint(533, 240));
    const Qt::WindowFlags flags = form->windowFlags();
    QVERIFY(flags.testFlag(Qt::WindowMinimizeButtonHint));
    QVERIFY(flags.testFlag(Qt::WindowSystemMenuHint));
    QVERIFY(!flags.testFlag(Qt::WindowMaximizeButtonHint));
    // The icon comes after the first paint: the pictures of title bars and task bars at the
    // window's scale first, and task switchers' large ones later.
    QTRY_VERIFY(!form->windowIcon().pixmap(32, 32).isNull());
    // A plain comparison, made as soon as the first picture is there: waiting here would let the
    // event loop run on and the large pictures arrive. The next line does wait for them.
    QCOMPARE(form->windowIcon().availableSizes(), barIconSizes());
    QTRY_COMPARE(form->windowIcon().availableSizes(), allIconSizes);

    QCOMPARE(board(*form)->geometry(), QRect(8, 8, 361, 297));
    QCOMPARE(button(*form, buttons::construct)->geometry(), QRect(520, 56, 105, 25));
    QCOMPARE(field(*form, "SpinEdit3")->geometry(), QRect(520, 200, 49, 22));
    QCOMPARE(control<QWidget>(*form, "Bevel1")->geometry(), QRect(8, 368, 481, 25));
    QCOMPARE(control<QLabel>(*form, "Label13")->pos(), QPoint(584, 232));
    QCOMPARE(labelText(*form, "Label13"), QStringLiteral("y4 ="));
    // The start-up benchmark's plain form takes its labels' sizes as written out: the window's.
    for (const CaptionSize& caption : englishCaptionSizes) {
        QCOMPARE(control<QWidget>(*form, caption.label)->size(),
                 QSize(caption.width, caption.height));
    }

    for (int i = 1; i <= 8; ++i) {
        const SpinEdit* coordinate = field(*form, qPrintable(QString("SpinEdit%1").arg(i)));
        QCOMPARE(coordinate->minimum(), fieldMinimum);
        // Fields 1 to 4 hold x coordinates and 5 to 8 hold y coordinates, so the upper bound
        // changes after the fourth.
        QCOMPARE(coordinate->maximum(), i <= 4 ? xFieldMaximum : yFieldMaximum);
    }
}

void TestMainWindow::largeIconPicturesWaitForAPauseInInput()
{
    // The small pictures must be there before the moves start, or the check after the loop could
    // not tell a delayed icon from one that never came.
    QTRY_COMPARE(form->windowIcon().availableSizes(), barIconSizes());
    for (int move = 0; move < 15; ++move) {
        // The x coordinate alternates between 100 and 101, so no two moves in a row go to the same
        // place. Fifteen moves, 100 ms apart, keep input coming for about a second and a half.
        boardMove(*form, {100 + move % 2, 120});
        QTest::qWait(100);
    }
    // No waiting here: the large pictures must still be missing at this moment. Only then does the
    // input stop, and the next line gives them time to appear.
    QCOMPARE(form->windowIcon().availableSizes(), barIconSizes());
    QTRY_COMPARE(form->windowIcon().availableSizes(), allIconSizes);
}

void TestMainWindow::startState()
{
    const QImage image = boardPixels(*form);
    // One counter serves both directions: the sides are read over y from 2 to 296, and the top and
    // bottom lines over the same range of x.
    for (int i = 2; i <= 296; ++i) {
        QVERIFY(isBlack(image, {i, 2}) && isBlack(image, {2, i}));
        QVERIFY(isBlack(image, {360, i}) && isBlack(image, {i, 296}));
    }
    // Columns 1 and 359 are white here, but they carry the frame once a pair is constructed; see
    // constructDrawsTheTypedPair.
    QVERIFY(isWhite(image, {1, 100}));
    QVERIFY(isWhite(image, {359, 100}));
    QVERIFY(isWhite(image, {180, 150}));

    QVERIFY(labelText(*form, "Label4").isEmpty());
    QVERIFY(labelText(*form, "Label5").isEmpty());
    QVERIFY(labelText(*form, "Label16").isEmpty());
    QVERIFY(!button(*form, buttons::clear)->isEnabled());
    QVERIFY(!button(*form, buttons::step)->isEnabled());
    QVERIFY(button(*form, buttons::random)->isEnabled());
    QVERIFY(button(*form, buttons::construct)->isEnabled());
    QVERIFY(board(*form)->isEnabled());
    QCOMPARE(focusedControl(), QString(buttons::exit));
    QCOMPARE(form->state().StepState, 1);
    QCOMPARE(form->state().EntrySegment, 1);
    QCOMPARE(form->state().BoardLocked, false);
}

void TestMainWindow::tabOrder()
{
    QStringList visited;
    for (int i = 0; i < 12; ++i) {
        // The focused widget is looked up anew for each key, since the previous Tab has moved the
        // focus. Focus starts on Exit, so twelve presses go round the whole ring and end on Exit
        // again.
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        visited << focusedControl();
    }
    // Clear and Step are disabled at start and are passed over.
    QCOMPARE(visited, QStringList({buttons::random, "SpinEdit1", "SpinEdit2", "SpinEdit3",
                                   "SpinEdit4", "SpinEdit5", "SpinEdit6", "SpinEdit7", "SpinEdit8",
                                   buttons::construct, buttons::help, buttons::exit}));
}

void TestMainWindow::everyTextFitsItsPlace()
{
    // QFontInfo tells which font is really in use, not which was asked for. With a substitute font
    // the text widths checked below would mean nothing.
    QCOMPARE(QFontInfo(form->font()).family(), QStringLiteral("Carlito"));
    QCOMPARE(QFontInfo(form->font()).pixelSize(), 11);

    clickButton(button(*form, buttons::construct));
    // The widest coordinate texts the fields can give.
    field(*form, "SpinEdit1")->setValue(350);
    // Fields 1 and 5 give one end of the first segment, 2 and 6 the other, so its text becomes
    // "(350; 290)  (350; 290)".
    field(*form, "SpinEdit5")->setValue(290);
    field(*form, "SpinEdit2")->setValue(350);
    field(*form, "SpinEdit6")->setValue(290);
    clickButton(button(*form, buttons::construct));

    const QRect client = form->rect();
    // Direct children only: a spin field contains its own line edit, which would otherwise count
    // as overlapping its parent.
    const QList<QWidget*> controls = form->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
    for (QWidget* a : controls) {
        if (a->objectName() == QLatin1String("Label1")) {
            continue; // the verdict label stands beyond the window's edge by design
        }
        if (qobject_cast<Announcer*>(a) != nullptr) {
            continue; // what a screen reader hears takes no room
        }
        QVERIFY2(client.contains(a->geometry()), qPrintable(a->objectName()));
        if (a->inherits("QLabel") || a->inherits("CoordinateLabel")) {
            QVERIFY2(textFits(*form, qPrintable(a->objectName())), qPrintable(a->objectName()));
        }
        // Each control is held against all the others. An Announcer is passed over as a but not as
        // b, so its rectangle must still not meet that of another control.
        for (QWidget* b : controls) {
            const QStringList names{a->objectName(), b->objectName()};
            // The status label is meant to lie inside the bevel. Looking for both names in the
            // list covers the pair in either order.
            const bool statusInItsFrame =
                names.contains(QLatin1String("Label16")) && names.contains(QLatin1String("Bevel1"));
            if (a != b && !statusInItsFrame && b->objectName() != QLatin1String("Label1")) {
                QVERIFY2(!a->geometry().intersects(b->geometry()),
                         qPrintable(a->objectName() + " overlaps " + b->objectName()));
            }
        }
    }
}

void TestMainWindow::labelsThatChangeShowTheirTextWhereACaptionWould()
{
    clickButton(button(*form, buttons::construct));
    // The status label is empty at start and needs a step to get a text; the coordinate labels
    // already have theirs from Construct.
    clickButton(button(*form, buttons::step));
    // The first row of screen pixels that the text inks, from the label's top.
    const auto firstInkedRow = [](QWidget& label) {
        const QImage image = label.grab().toImage().convertToFormat(QImage::Format_RGB32);
        // The bottom right pixel stands for the background, which holds as long as the text leaves
        // that corner free.
        const QRgb background = image.pixel(image.width() - 1, image.height() - 1);
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) {
                if (image.pixel(x, y) != background) {
                    return y;
                }
            }
        }
        return -1;
    };
    for (const char* name : {"Label4", "Label5", "Label16"}) {
        auto* label = control<QWidget>(*form, name);
        // The label lives on the stack although the form is its parent. It is destroyed at the end
        // of each round and so takes itself off the form before the form could delete it.
        QLabel sized(labelText(*form, name), form.get()); // a caption, sized to its text
        sized.adjustSize();
        sized.move(label->pos() + QPoint(0, 40));
        // A child added to a window that is already shown stays hidden until it is shown itself.
        sized.show();
        // Two blank labels would both give -1 and pass the comparison below, so ink is demanded
        // first.
        QVERIFY(firstInkedRow(*label) >= 0);
        QCOMPARE(firstInkedRow(*label), firstInkedRow(sized));
    }
}

void TestMainWindow::boardIsShownCrispAtAnyScale()
{
    const qreal scale = form->devicePixelRatio();
    if (scale != std::floor(scale)) {
        QSKIP("a fractional scale cannot show board pixels as squares of one size");
    }
    const QImage shown = form->grab().toImage();
    QCOMPARE(shown.size(), QSize(672, 416) * scale);

    // Each board pixel is a square of scale x scale identical screen pixels, with no blending.
    const auto screenPixel = [&](int boardX, int boardY, int dx, int dy) {
        // The board stands at (8, 8) in the window, hence the offset. At scale 2 board pixel (2,
        // 100) covers screen pixels (20, 216) to (21, 217), and dx and dy choose among these four.
        return shown.pixelColor(int((8 + boardX) * scale) + dx, int((8 + boardY) * scale) + dy);
    };
    const int last = int(scale) - 1;
    // Checking the four corners of a square shows that it is black right to its edges. At scale 1
    // last is 0 and the four corners are the same pixel.
    for (const QPoint frame : {QPoint(2, 100), QPoint(360, 100), QPoint(100, 296)}) {
        for (const QPoint corner :
             {QPoint(0, 0), QPoint(last, 0), QPoint(0, last), QPoint(last, last)}) {
            QCOMPARE(screenPixel(frame.x(), frame.y(), corner.x(), corner.y()), QColor(Qt::black));
        }
    }
    // These samples lie in the squares next to the frame. The first two touch it: at scale 2 they
    // are columns 19 and 22, either side of the frame's 20 and 21. Blending would show up there as
    // grey.
    QCOMPARE(screenPixel(1, 100, last, 0), QColor(Qt::white));
    QCOMPARE(screenPixel(3, 100, 0, 0), QColor(Qt::white));
    QCOMPARE(screenPixel(359, 100, last, last), QColor(Qt::white));
}

void TestMainWindow::boardLinesHaveOneWidthOnTheScreen()
{
    // One segment is upright and the other level, and they do not meet, so each can be measured
    // across without the other widening the run.
    constructPair(*form, SegmentPair{{100, 40}, {100, 200}, {150, 120}, {300, 120}});
    const qreal scale = form->devicePixelRatio();
    const QImage shown = form->grab().toImage();
    // Only pure black counts, so a blended grey pixel ends a run instead of widening it.
    const auto black = [&](int x, int y) { return shown.pixelColor(x, y) == QColor(Qt::black); };
    // The run of black screen pixels through a board line, across it at a board position.
    const auto widthAcross = [&](bool vertical, int line, int along) {
        // The half puts the sample in the middle of a board pixel, away from its edges. At scale
        // 1.5, along = 60 gives int(68.5 * 1.5) = 102.
        const int at = int((8 + along + 0.5) * scale);
        // The search starts one board pixel before the line and goes forward to the first black
        // pixel. It has no limit of its own, so the caller must name a line that is really drawn
        // at that position.
        int from = int((8 + line - 1) * scale);
        while (!(vertical ? black(from, at) : black(at, from))) {
            ++from;
        }
        int width = 0;
        while (vertical ? black(from + width, at) : black(at, from + width)) {
            ++width;
        }
        return width;
    };

    QSet<int> widths;
    for (const int along : {60, 97, 150, 181}) {        // between the segments' dots
        widths << widthAcross(true, 100, along);        // the vertical segment
        // Adding 110 turns the positions into 170, 207, 260 and 291, which lie between the level
        // segment's ends at 150 and 300.
        widths << widthAcross(false, 120, along + 110); // the horizontal one
    }
    for (const int along : {30, 101, 202, 255}) {
        widths << widthAcross(true, 1, along) << widthAcross(true, 359, along); // frame sides
        widths << widthAcross(false, 1, along) << widthAcross(false, 295, along);
    }
    // The set drops duplicates, so equality means that all 24 measurements gave the same width.
    // That width is the scale rounded up: 1 at scale 1, 2 at scale 1.25 or 1.5.
    QCOMPARE(widths, QSet<int>{int(std::ceil(scale))});
}

void TestMainWindow::screenReadersGetNames()
{
    const auto accessibleName = [this](const char* name) {
        return QAccessible::queryAccessibleInterface(control<QWidget>(*form, name))
            ->text(QAccessible::Name);
    };
    QCOMPARE(accessibleName("Image1"), QStringLiteral("Drawing board"));
    // The labels are numbered segment by segment, but the fields have all x before all y. So
    // Label8 belongs to SpinEdit5 and Label10 to SpinEdit3.
    const QList<std::tuple<const char*, const char*, const char*>> fields{
        {"Label6", "SpinEdit1", "x1, first segment"},
        {"Label7", "SpinEdit2", "x2, first segment"},
        {"Label8", "SpinEdit5", "y1, first segment"},
        {"Label9", "SpinEdit6", "y2, first segment"},
        {"Label10", "SpinEdit3", "x3, second segment"},
        {"Label11", "SpinEdit4", "x4, second segment"},
        {"Label12", "SpinEdit7", "y3, second segment"},
        {"Label13", "SpinEdit8", "y4, second segment"}};
    for (const auto& [label, spin, name] : fields) {
        QCOMPARE(control<QLabel>(*form, label)->buddy(), field(*form, spin));
        QCOMPARE(accessibleName(spin), QString::fromLatin1(name));
    }
    // The verdict label lies beyond the window's edge, so a screen reader passes it over too.
    QVERIFY(
        QAccessible::queryAccessibleInterface(control<QLabel>(*form, "Label1"))->state().invisible);
    QVERIFY(!QAccessible::queryAccessibleInterface(control<QLabel>(*form, "Label16"))
                 ->state()
                 .invisible);
}

void TestMainWindow::constructDrawsTheTypedPair()
{
    clickButton(button(*form, buttons::construct));

    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(100; 100)  (200; 200)"));
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(50; 220)  (150; 80)"));
    const QImage image = boardPixels(*form);
    QVERIFY(segmentIsDrawn(image, {100, 100}, {1, 1}, 100));
    // The second segment goes 100 to the right and 140 up, which is 20 steps of (5, -7). At these
    // steps the ideal line passes exactly through whole pixels, so rounding in between does not
    // matter.
    QVERIFY(segmentIsDrawn(image, {50, 220}, {5, -7}, 20));
    for (const QPoint end :
         {QPoint(100, 100), QPoint(200, 200), QPoint(50, 220), QPoint(150, 80)}) {
        QVERIFY(hasDotAt(image, end));
    }
    // The frame of a board with a constructed pair: on 1 and 359, 295.
    for (int i = 1; i <= 295; ++i) {
        QVERIFY(isBlack(image, {1, i}) && isBlack(image, {i, 1}));
        QVERIFY(isBlack(image, {359, i}) && isBlack(image, {i, 295}));
    }
    // The start frame on 2, 360 and 296 must be gone, not merely joined by the new one.
    QVERIFY(isWhite(image, {360, 100}));
    QVERIFY(isWhite(image, {100, 296}));
    QVERIFY(isWhite(image, {2, 100}));
}

void TestMainWindow::constructTakesTheNearerBound()
{
    typeInto(field(*form, "SpinEdit1"), QStringLiteral("400"));
    clickButton(button(*form, buttons::construct));

    // The field itself is rewritten to the bound, not only the stored pair.
    QCOMPARE(field(*form, "SpinEdit1")->text(), QStringLiteral("350"));
    QCOMPARE(form->state().pair.p1.x, 350);
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(350; 100)  (200; 200)"));
}

void TestMainWindow::constructReadsTheMinimumFromTextThatHoldsNoInteger()
{
    typeInto(field(*form, "SpinEdit2"), QString());
    typeInto(field(*form, "SpinEdit5"), QStringLiteral("-"));
    typeInto(field(*form, "SpinEdit8"), QStringLiteral("5000000000"));
    clickButton(button(*form, buttons::construct));

    // The empty text gives x2 = 5, the lone minus y1 = 5, and 5000000000, which is too large for a
    // 32-bit integer, y4 = 5. The last is not treated like 400 in the test above, which becomes
    // the upper bound.
    QCOMPARE(labelText(*form, "Label4"), QStringLiteral("(100; 5)  (5; 200)"));
    QCOMPARE(labelText(*form, "Label5"), QStringLiteral("(50; 220)  (150; 5)"));
    // Unlike a number beyond a bound, these texts stay in the fields as typed.
    QCOMPARE(field(*form, "SpinEdit2")->text(), QString());
    QCOMPARE(field(*form, "SpinEdit5")->text(), QStringLiteral("-"));
    QCOMPARE(field(*form, "SpinEdit8")->text(), QStringLiteral("5000000000"));
}

void TestMainWindow::constructTwiceDrawsOnlyTheSecondPair()
{
    clickButton(button(*form, buttons::construct));
    // The first segment becomes an upright line from (10, 10) to (10, 50), well away from its old
    // place, so leftovers of the old one cannot be mistaken for the new one.
    typeInto(field(*form, "SpinEdit1"), QStringLiteral("10"));
    typeInto(field(*form, "SpinEdit5"), QStringLiteral("10"));
    typeInto(field(*form, "SpinEdit2"), QStringLiteral("10"));
    typeInto(field(*form, "SpinEdit6"), QStringLiteral("50"));
    clickButton(button(*form, buttons::construct));

    const QImage image = boardPixels(*form);
    QVERIFY(segmentIsDrawn(image, {10, 10}, {0, 1}, 40));
    QVERIFY(isWhite(image, {150, 150})); // on the first pair's first segment
    QVERIFY(!hasDotAt(image, {100, 100}));
    QVERIFY(!hasDotAt(image, {200, 200}));
    QVERIFY(hasDotAt(image, {50, 220})); // the second segment did not change
}

void TestMainWindow::constructLocksTheBoard()
{
    clickButton(button(*form, buttons::construct));
    QVERIFY(!board(*form)->isEnabled());
    QVERIFY(form->state().BoardLocked);
    QVERIFY(button(*form, buttons::clear)->isEnabled());
    QVERIFY(button(*form, buttons::step)->isEnabled());

    // Taken after Construct, so that a single pixel changed by the clicks below makes the last
    // comparison fail.
    const QImage before = boardPixels(*form);
    boardClickAt(*form, {300, 30});
    boardClickAt(*form, {30, 280});
    QCOMPARE(form->state().pair.p1.x, 100);
    QCOMPARE(form->state().pair.p1.y, 100);
    QCOMPARE(form->state().EntryPhase, 0);
    QCOMPARE(boardPixels(*form), before);
}

void TestMainWindow::copyPutsTheBoardAndItsCoordinatesOnTheClipboard()
{
    // Emptied first, so that whatever is found later was put there by this test's key press.
    QGuiApplication::clipboard()->clear();
    clickButton(button(*form, buttons::construct));
    // The key goes to the focused control. A button has no text selection of its own to copy,
    // unlike the field in the next test.
    QCOMPARE(focusedControl(), QString(buttons::construct));
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);

    // Images are equal only if their formats are too, so the copy is brought to a known format
    // before it is compared.
    const QImage copied =
        QGuiApplication::clipboard()->image().convertToFormat(QImage::Format_RGB32);
    QCOMPARE(copied.size(), QSize(361, 297)); // the board's own pixels, at any screen density
    QCOMPARE(copied, boardPixels(*form));
    QCOMPARE(QGuiApplication::clipboard()->text(),
             QStringLiteral("Coordinates of the first segment: (100; 100)  (200; 200)\n"
                            "Coordinates of the second segment: (50; 220)  (150; 80)"));
}

void TestMainWindow::aFieldCopiesItsOwnText()
{
    QGuiApplication::clipboard()->clear();
    typeInto(field(*form, "SpinEdit1"), QStringLiteral("123"));
    // Ctrl+C in a line edit copies only what is selected.
    field(*form, "SpinEdit1")->findChild<QLineEdit*>()->selectAll();
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_C, Qt::ControlModifier);
    QCOMPARE(QGuiApplication::clipboard()->text(), QStringLiteral("123"));
    // An image here would mean that the window's own copy had run in place of the field's.
    QVERIFY(QGuiApplication::clipboard()->image().isNull());
}

void TestMainWindow::exitEndsTheEventLoop()
{
    // exec() blocks, so the click is queued beforehand and happens once the loop is running.
    QTimer::singleShot(0, this, [this] { clickButton(button(*form, buttons::exit)); });
    // Should Exit do nothing, this ends the loop with another code instead of hanging.
    const QObject fallback;
    // The local object is the timer's context: when the test returns it is destroyed and the
    // pending call goes with it, so it cannot end a later event loop.
    QTimer::singleShot(2000, &fallback, [] { QCoreApplication::exit(7); });
    QCOMPARE(QApplication::exec(), 0);
}

QTEST_MAIN(TestMainWindow)
#include "test_main_window.moc"
