#include "windows/main_window.h"

#include <QApplication>
#include <QCloseEvent>
#include <QLabel>
#include <QMenu>
#include <QMenuBar>

#include "windows/about_window.h"
#include "model/aliases.h"
#include "windows/help_window.h"
#include "platform/paths.h"
#include "platform/qt_elements.h"
#include "platform/qt_platform.h"
#include "platform/workbook.h"
#include "model/reader.h"
#include "windows/results_window.h"
#include "model/dominoes.h"
#include "model/navigation.h"
#include "model/tricks.h"
#include "model/start_up.h"

// The menu is the platform's: its bar and drop-downs take the platform's menu
// font, not the form's bold Tahoma that the bar would otherwise inherit.
static void UsePlatformMenuFont(QMenuBar* bar)
{
    QList<QWidget*> menus{bar};
    for (QMenu* menu : bar->findChildren<QMenu*>()) menus.append(menu);
    for (QWidget* menu : menus) {
        QFont font = QApplication::font(menu);
        font.setResolveMask(QFont::AllPropertiesResolved);  // nothing left to inherit from the form
        menu->setFont(font);
    }
}

TForm1::TForm1(Viewer& v) : viewer(v)
{
    ui.setupUi(this);
    UsePlatformMenuFont(ui.MainMenu1);
    // The area below the menu bar keeps its designed size, however tall the
    // platform's menu font makes the bar.
    const QSize client = ui.ClientArea->minimumSize();
    setFixedSize(client.width(), client.height() + ui.MainMenu1->heightForWidth(client.width()));
    setWindowFlags(Qt::Window | Qt::MSWindowsFixedSizeDialogHint | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                   Qt::WindowMinimizeButtonHint | Qt::WindowCloseButtonHint);
    setWindowIcon(Platform::LayoutPicture(":/pictures/icon.jpg"));
    Platform::FitLabels(this, Platform::LabelWidth::FollowsCaption);
    bindElements();
    connectHandlers();
    act([this] { FormCreate(); });
    FResults = new TFResults(this, viewer);
    Fabout = new TFabout(this);
    FHelp = new TFHelp(this);
    Platform::ShowTextsAsWritten(this);  // every window's labels: the three above belong to this one
}

std::unique_ptr<TForm1> CreateWindows(Viewer& viewer)
{
    Q_INIT_RESOURCE(layouts);
    Platform::LoadTahoma();
    auto form = std::make_unique<TForm1>(viewer);
    form->show();
    return form;
}

void TForm1::FormCreate()
{
    move(0, 0);
    LoadAliasesAtStartUp();
    ShowCardBacks(viewer);
}

// Reads the alias workbook once; a failure is shown and start-up goes on.
void TForm1::LoadAliasesAtStartUp()
{
    try {
        const std::string path = PlatformPath(AliasWorkbook);
        AliasTable table = ReadAliasWorkbook(path);
        const std::string notice = RowsLeftOutNotice(path, table);
        LoadAliases(viewer.PlayerAliases, std::move(table));
        if (!notice.empty()) Platform::ShowErrorBox(notice);
    } catch (const std::exception& e) {
        Platform::ShowErrorBox(e.what());
    }
}

// The model starts in the designed state the layout's widgets are made in,
// so nothing is read back from them. The layout carries no pictures
// (Platform::CardPixmap decodes them), so each picture element starts showing
// none.
void TForm1::bindElements()
{
    const QHash<QString, QWidget*> widgets = Platform::WidgetsByName(this);
    viewer.Form1.forEach([&](const std::string& name, Element& element) {
        QWidget* widget = widgets.value(QString::fromStdString(name));
        if (!widget) qFatal("The main window's layout has no element %s", name.c_str());
        if (Platform::IsPictureElement(widget)) static_cast<QLabel*>(widget)->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        Element shown = element;
        shown.picture = picture::None;
        bindings_.push_back({&element, widget, shown});
    });
}

void TForm1::connectHandlers()
{
    connect(ui.LoadFile1, &QAction::triggered, this, [this] { LoadFile1Click(); });
    connect(ui.Results1, &QAction::triggered, this, [this] { Results1Click(); });
    connect(ui.Help1, &QAction::triggered, this, [this] { Help1Click(); });
    connect(ui.About1, &QAction::triggered, this, [this] { About1Click(); });
    connect(ui.Button1, &QPushButton::clicked, this, [this] { Button1Click(ui.Button1); });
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
        b.shown = *b.element;
        ++touched;
    }
    return touched;
}

void TForm1::LoadFile1Click()
{
    act([this] {
        const auto path = Platform::RunOpenDialog(this, PlatformPath(SessionsFolder));
        if (path) LoadSession(viewer, *path);
    });
}

void TForm1::Results1Click() { FResults->exec(); }

// Shows a window without blocking, or brings it to the front when it is open.
static void ShowWithoutBlocking(QWidget* window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

void TForm1::Help1Click() { ShowWithoutBlocking(FHelp); }

void TForm1::About1Click() { ShowWithoutBlocking(Fabout); }

void TForm1::Button1Click(QObject* sender)
{
    act([&] {
        if (sender == ui.Button7) ReDeal(viewer);
        else NextDeal(viewer);
    });
}

void TForm1::Button2Click() { act([this] { PreviousDeal(viewer); }); }
void TForm1::Button3Click() { act([this] { NextTrick(viewer); }); }
void TForm1::Button4Click() { act([this] { NextCard(viewer); }); }
void TForm1::Button5Click() { act([this] { PreviousTrick(viewer); }); }

void TForm1::closeEvent(QCloseEvent* event)
{
    // Closing the main window ends the program, whatever else is open.
    event->accept();
    QApplication::quit();
}
