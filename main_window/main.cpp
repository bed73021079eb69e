#include "tform1.h"
#include "tform2.h"
#include "window_style.h"

#include <QApplication>

int main(int argc, char* argv[])
{
    QApplication application(argc, argv);
    // The name, not the display name: X11 window titles would get " — Vantrel" appended.
    QApplication::setApplicationName(QStringLiteral("Vantrel"));
    QGuiApplication::setDesktopFileName(QStringLiteral("vantrel"));
    QApplication::setWindowIcon(programIcon());

    TForm1 mainWindow;
    TForm2 helpWindow;
    mainWindow.setHelpWindow(&helpWindow);
    mainWindow.show();
    return QApplication::exec();
}
