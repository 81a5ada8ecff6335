#pragma once
// The program's four windows and the one session viewer, created once at
// start-up and living until exit.
#include <vector>

class QEventLoop;
class QWidget;
class TForm1;
class TFResults;
class TFabout;
class TFHelp;
struct Viewer;

struct Windows {
    TForm1* Form1 = nullptr;
    TFResults* FResults = nullptr;
    TFabout* Fabout = nullptr;
    TFHelp* FHelp = nullptr;
};

Viewer& AppViewer();
Windows& AppWindows();
// Creates the four windows in their order; only the main window is shown.
void CreateWindows();
// Shows a window without blocking, or brings it to the front when it is open.
void ShowWithoutBlocking(QWidget* window);
// The nested event loops of the modal windows that are open, innermost last.
std::vector<QEventLoop*>& ModalLoops();
// Reads the alias workbook once; a failure is shown and start-up goes on.
void LoadAliasesAtStartUp(Viewer& v);
