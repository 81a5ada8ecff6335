/*
 * TForm1 is the main window: it mirrors its layout widgets into the viewer's Element values and
 * routes each menu action and button to the matching viewer handler. bindElements pairs every
 * named Element with its widget and the state last shown. Handlers change only Elements, through
 * act, after which render pushes to widgets just those Elements that differ from what was shown.
 * act catches an exception from an action, renders first and then shows the message, so the window
 * reflects whatever the action changed before it failed.
 */
#include "main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>

#include "about_window.h"
#include "aliases.h"
#include "app_windows.h"
#include "deal_display.h"
#include "help_window.h"
#include "paths.h"
#include "qt_elements.h"
#include "qt_platform.h"
#include "reader.h"
#include "results_window.h"
#include "replay.h"
#include "start_up.h"

TForm1::TForm1(Viewer& v) : viewer(v)
{
    ui.setupUi(this);
    // Locks the window to the size the layout was designed with.
    setFixedSize(size());
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(Platform::LayoutPicture(":/pictures/icon.jpg"));
    // Wired before FormCreate runs, so start-up can already beep.
    viewer.beep = Platform::Beep;
    Platform::SizeLabelsToCaptions(this);
    bindElements();
    connectHandlers();
    // Run through act so a start-up failure reaches the error box and the first render still
    // happens.
    act([this] { FormCreate(); });
}

void TForm1::FormCreate()
{
    move(0, 0);
    // The alias lookup is installed before the viewer's own start-up runs.
    LoadAliasesAtStartUp(viewer);
    ::FormCreate(viewer);
}

void TForm1::bindElements()
{
    const QHash<QString, QWidget*> widgets = Platform::WidgetsByName(this);
    viewer.Form1.forEach([&](const std::string& name, Element& element) {
        QWidget* widget = widgets.value(QString::fromStdString(name));
        // Every Element the viewer declares must exist in the layout by name; a missing one aborts
        // at start-up.
        if (!widget) qFatal("The main window's layout has no element %s", name.c_str());
        if (Platform::IsPictureElement(widget)) static_cast<QLabel*>(widget)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        // Element and shown both start from the widget's designed state, so the first render
        // touches only what start-up changed.
        element = Platform::ReadElement(widget);
        bindings_.push_back({&element, widget, element});
    });
}

void TForm1::connectHandlers()
{
    connect(ui.LoadFile1, &QAction::triggered, this, [this] { LoadFile1Click(); });
    connect(ui.Results1, &QAction::triggered, this, [this] { Results1Click(); });
    connect(ui.Help1, &QAction::triggered, this, [this] { Help1Click(); });
    connect(ui.About1, &QAction::triggered, this, [this] { About1Click(); });
    connect(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(ui.Button1); });
    // Button1 and Button7 share one handler; the sender tells the viewer which was pressed.
    connect(ui.Button7, &QPushButton::clicked, this, [this] { Button1Click(ui.Button7); });
    connect(ui.Button2, &QPushButton::clicked, this, [this] { Button2Click(); });
    connect(ui.Button3, &QPushButton::clicked, this, [this] { Button3Click(); });
    connect(ui.Button4, &QPushButton::clicked, this, [this] { Button4Click(); });
    connect(ui.Button5, &QPushButton::clicked, this, [this] { Button5Click(); });
}

// Runs one action to completion; a failure ends it and is shown in the error box.
void TForm1::act(const std::function<void()>& action)
{
    std::string failure;
    try {
        action();
    } catch (const std::exception& e) {
        failure = e.what();
    }
    render();
    if (!failure.empty()) Platform::ShowErrorBox(failure);
}

int TForm1::render()
{
    int touched = 0;
    for (Binding& b : bindings_) {
        if (*b.element == b.shown) continue;
        Platform::ApplyElement(b.widget, *b.element, b.shown);
        // Recorded so the next render compares against what the widget now shows.
        b.shown = *b.element;
        ++touched;
    }
    // Returns how many widgets were updated.
    return touched;
}

void TForm1::LoadFile1Click()
{
    act([this] {
        const auto path = Platform::RunOpenDialog(this, PlatformPath(SessionsFolder));
        if (path) LoadSession(viewer, *path);
    });
}

void TForm1::Results1Click() { AppWindows().FResults->ShowModal(); }

void TForm1::Help1Click() { ShowWithoutBlocking(AppWindows().FHelp); }

void TForm1::About1Click() { ShowWithoutBlocking(AppWindows().Fabout); }

void TForm1::Button1Click(QObject* sender)
{
    // Capturing by reference is enough because act runs the action before returning.
    act([&] { ::Button1Click(viewer, sender == ui.Button7); });
}

void TForm1::Button2Click() { act([this] { ::Button2Click(viewer); }); }
void TForm1::Button3Click() { act([this] { ::Button3Click(viewer); }); }
void TForm1::Button4Click() { act([this] { ::Button4Click(viewer); }); }
void TForm1::Button5Click() { act([this] { ::Button5Click(viewer); }); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}
