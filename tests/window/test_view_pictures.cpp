// SPDX-FileCopyrightText: the Vantrel authors
// SPDX-License-Identifier: GPL-3.0-or-later

#include "enlarged_board.h"
#include "fixtures.h"
#include "form_driver.h"
#include "main_window_fixture.h"
#include "presentation_window.h"

#include <QAction>
#include <QDir>
#include <QGuiApplication>
#include <QMouseEvent>
#include <QScreen>
#include <QTest>
#include <algorithm>
#include <cstdlib>
#include <functional>

namespace {

using Action = std::function<void(TForm1&)>;

QScreen* fourK()
{
    for (QScreen* screen : QGuiApplication::screens()) {
        if (screen->name() == "4k") {
            return screen;
        }
    }
    qFatal("run it on the screens of tests/screens/projectors.json");
}

// The enlarged board's pixel (x, y) of the board, in the view's coordinates at a factor of 6.
QPoint onTheView(QPoint pixel)
{
    return pixel * 6 + QPoint(1, 1);
}

// Where two pictures of the view differ, and by how much at most in a colour channel.
struct Difference
{
    int pixels = 0;
    int most = 0;

    // Qt outlines the letters of the names a fraction of a pixel otherwise after it has drawn
    // them at the font's own size, as the board does, and large type laid from its glyphs'
    // coverage differs by a level or two where a glyph's own outlines overlap: the same picture
    // but for a few hundred pixels of edges, none by more than a tenth. A name or line left out,
    // left behind or moved differs by far more.
    bool isOutlinesOnly() const { return pixels <= 2000 && most <= 32; }
};

Difference differenceOf(const QImage& shown, const QImage& expected)
{
    if (shown.size() != expected.size()) {
        return {shown.width() * shown.height(), 255};
    }
    Difference difference;
    for (int y = 0; y < shown.height(); ++y) {
        const auto* is = reinterpret_cast<const QRgb*>(shown.constScanLine(y));
        const auto* was = reinterpret_cast<const QRgb*>(expected.constScanLine(y));
        for (int x = 0; x < shown.width(); ++x) {
            if (is[x] == was[x]) {
                continue;
            }
            ++difference.pixels;
            difference.most = std::max({difference.most, std::abs(qRed(is[x]) - qRed(was[x])),
                                        std::abs(qGreen(is[x]) - qGreen(was[x])),
                                        std::abs(qBlue(is[x]) - qBlue(was[x]))});
        }
    }
    return difference;
}

void dragInTheView(const PresentationWindow& view, QPoint from, QPoint to)
{
    auto* enlarged = const_cast<EnlargedBoard*>(&view.enlargedBoard());
    QTest::mousePress(enlarged, Qt::LeftButton, {}, onTheView(from));
    for (int step = 1; step <= 4; ++step) {
        const QPoint at = onTheView(from + (to - from) * step / 4);
        QMouseEvent drag(QEvent::MouseMove, at, enlarged->mapToGlobal(at), Qt::NoButton,
                         Qt::LeftButton, Qt::NoModifier);
        QCoreApplication::sendEvent(enlarged, &drag);
        settle();
    }
    QTest::mouseRelease(enlarged, Qt::LeftButton, {}, onTheView(to));
}

} // namespace

// What the presentation view shows on a 3840 x 2160 projector, as the window system has it after
// each action of a lesson: the same pixels as the pictures of tests/window/view_pictures, which
// were taken when every paint drew the whole view afresh. A part left unpainted, or type or names
// drawn otherwise, shows as a difference.
class TestViewPictures : public MainWindowFixture
{
    Q_OBJECT

private slots:
    void showsThePicturesOfEachAction();
};

void TestViewPictures::showsThePicturesOfEachAction()
{
    QScreen* projector = fourK();
    form->move(projector->geometry().topLeft() + QPoint(40, 40));
    constructPair(*form, pairs::parallel);
    constructPair(*form, pairs::typedDefaults); // p3 at (50, 220)
    pressKey(Qt::Key_F3);                       // names and vectors
    settle();
    pressKey(Qt::Key_F11);
    auto* view = form->findChild<PresentationWindow*>();
    QVERIFY(view != nullptr && QTest::qWaitForWindowActive(view));
    settle();

    const auto key = [](QKeyCombination combination) {
        return [combination](TForm1&) { pressKey(combination); };
    };
    const struct
    {
        const char* action;
        Action act;
        const char* picture;
    } lesson[] = {
        {"opened", [](TForm1&) {}, "typed pair"},
        {"Step", key(Qt::Key_PageDown), "stage 1"},
        {"Step", key(Qt::Key_PageDown), "stage 2"},
        {"Step", key(Qt::Key_PageDown), "stage 3"},
        {"Step", key(Qt::Key_PageDown), "stage 4"},
        {"Step", key(Qt::Key_PageDown), "stage 5"},
        {"Step back", key(Qt::Key_PageUp), "stage 4"},
        {"Restart", key(Qt::Key_Home), "typed pair"},
        {"Previous pair", key(Qt::CTRL | Qt::Key_PageUp), "parallel pair"},
        {"Step", key(Qt::Key_PageDown), "parallel stage 1"},
        {"Next pair", key(Qt::CTRL | Qt::Key_PageDown), "typed pair"},
        {"Step", key(Qt::Key_PageDown), "stage 1"},
        {"Step", key(Qt::Key_PageDown), "stage 2"},
        {"a drag of p3",
         [view](TForm1&) {
             pressKey(Qt::Key_F4);
             dragInTheView(*view, {50, 220}, {70, 200});
         },
         "p3 dragged"},
        {"names hidden", key(Qt::Key_F3), "p3 dragged, no names"},
    };
    const QDir pictures(QStringLiteral(VANTREL_VIEW_PICTURES));
    const bool taking = qEnvironmentVariableIsSet("VANTREL_TAKE_VIEW_PICTURES");
    QStringList unlike;
    for (const auto& each : lesson) {
        each.act(*form);
        settle();
        const QImage shown =
            projector->grabWindow(view->winId()).toImage().convertToFormat(QImage::Format_RGB32);
        const QString file = pictures.filePath(QString::fromLatin1(each.picture) + ".png");
        if (taking) {
            QVERIFY(shown.save(file));
            continue;
        }
        const QImage expected(file);
        QVERIFY2(!expected.isNull(), qPrintable(file));
        const Difference difference =
            differenceOf(shown, expected.convertToFormat(QImage::Format_RGB32));
        if (!difference.isOutlinesOnly()) {
            unlike << QStringLiteral("after %1, not the picture \"%2\" (%3 pixels, by up to %4)")
                          .arg(QString::fromLatin1(each.action), QString::fromLatin1(each.picture))
                          .arg(difference.pixels)
                          .arg(difference.most);
        }
    }
    QVERIFY2(unlike.isEmpty(), qPrintable(unlike.join("; ")));
}

QTEST_MAIN(TestViewPictures)
#include "test_view_pictures.moc"
