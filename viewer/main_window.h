#pragma once
// The main window: owns the widgets of its layout, forwards each event to the
// headless viewer and renders the viewer's state back into the widgets.
#include <functional>
#include <vector>

#include <QMainWindow>

#include "ui_Form1.h"
#include "viewer.h"

class TForm1 : public QMainWindow {
    Q_OBJECT
public:
    explicit TForm1(Viewer& viewer);

    Viewer& viewer;
    Ui::TForm1 ui;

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
    void bindElements();
    void connectHandlers();
    void act(const std::function<void()>& action);
};
