/*
 * Starts the viewer with the platform's beep, creates its windows and runs the Qt event loop.
 */
#include <QApplication>

#include "model/viewer.h"
#include "platform/qt_platform.h"
#include "windows/main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Viewer viewer;
    viewer.beep = Platform::Beep;
    const auto windows = CreateWindows(viewer);
    return app.exec();
}
