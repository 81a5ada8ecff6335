/*
 * Holds the program's viewer, window set and modal loop stack as function-local statics, made on
 * first call and kept until exit. CreateWindows builds the main window first and parents the other
 * three to it.
 */
#include "app_windows.h"

#include <QApplication>

#include "about_window.h"
#include "aliases.h"
#include "help_window.h"
#include "main_window.h"
#include "paths.h"
#include "qt_platform.h"
#include "results_window.h"
#include "viewer.h"

Viewer& AppViewer()
{
    static Viewer viewer;
    return viewer;
}

Windows& AppWindows()
{
    static Windows windows;
    return windows;
}

std::vector<QEventLoop*>& ModalLoops()
{
    static std::vector<QEventLoop*> loops;
    return loops;
}

void LoadAliasesAtStartUp(Viewer& v)
{
    // Static so the capture-free lambda below still reaches the aliases after this function
    // returns.
    static Aliases aliases;
    try {
        LoadAliases(aliases, PlatformPath(AliasWorkbook));
    } catch (const std::exception& e) {
        Platform::ShowErrorBox(e.what());
    }
    // Installed even after a failed read; with no rows, every name comes back unchanged.
    v.AliasOf = [](const std::string& name) { return AliasOf(aliases, name); };
}

void CreateWindows()
{
    Q_INIT_RESOURCE(layouts);
    Platform::LoadTahoma();
    Windows& w = AppWindows();
    w.Form1 = new TForm1(AppViewer());
    w.Form1->show();
    // The other three belong to the main window: no taskbar entries of their own.
    w.FResults = new TFResults(w.Form1);
    w.Fabout = new TFabout(w.Form1);
    w.FHelp = new TFHelp(w.Form1);
}

void ShowWithoutBlocking(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}
