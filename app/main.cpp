#include <QApplication>

#include "model/viewer.h"
#include "windows/main_window.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    Viewer viewer;
    const auto windows = CreateWindows(viewer);
    return app.exec();
}
