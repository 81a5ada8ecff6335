/*
 * Starts Qt, creates the windows and runs the event loop until quit.
 */
#include <QApplication>

#include "app_windows.h"

int main(int argc, char* argv[])
{
    QApplication app(argc, argv);
    CreateWindows();
    return app.exec();
}
