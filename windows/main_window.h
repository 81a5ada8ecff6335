#pragma once
// The main window: owns the widgets of its layout, forwards each event to the
// headless viewer and renders the viewer's state back into the widgets.
#include <functional>
#include <memory>
#include <vector>

#include <QMainWindow>

#include "model/viewer.h"
#include "ui_Form1.h"

class TFResults;
class TFabout;
class TFHelp;

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Viewer& viewer);

    Viewer& viewer;
    Ui::TForm1 ui;
    // The other three windows belong to the main window: they stay above it
    // and close with it.
    TFResults* FResults = nullptr;
    TFabout* Fabout = nullptr;
    TFHelp* FHelp = nullptr;

    // Event handlers, named after their element and event.
    void LoadFile1Click();
    void Results1Click();
    void Help1Click();
    void About1Click();
    void Button1Click(QObject* sender);
    void Button2Click();
    void Button3Click();
    void Button4Click();
    void Button5Click();

    // Brings every widget whose element changed up to date; returns how many
    // widgets it touched.
    int render();

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    struct Binding {
        Element* element;
        QWidget* widget;
        Element shown;
    };
    std::vector<Binding> bindings_;

    void FormCreate();
    void LoadAliasesAtStartUp();
    void bindElements();
    void connectHandlers();
    void act(const std::function<void()>& action);
};

// Creates the program's windows in their order and shows the main window.
std::unique_ptr<TForm1> CreateWindows(Viewer& viewer);
