// rzt-script: runs the real windows offscreen and reads commands from
// standard input, one per line, printing what the golden tests compare.
//   load PATH | cancel | click NAME [xN] | activate NAME | close NAME
//   dump NAME... (ranges Image26..Image14, WINDOW.NAME) | dump-all WINDOW
//   geometry on|off: elements' rects in dumps (off by default; a window's
//     rect is always printed). Text labels size themselves to their caption,
//     so rects belong only in the layout goldens, which run with Tahoma.
//   wait-active WINDOW: turns the event loop until WINDOW is the active
//     window (under a window manager activation comes later), or 60 s pass.
//   Read from the pixels an element paints (QWidget::grab), in the colours
//   of its window's state, active or not:
//   pixel NAME X Y: the colour at (X, Y) | ink NAME...: the colour of its text
//   painted NAME...: the artwork whose top-left part it shows
// A label's caption is dumped whole, as it was given: how much of it shows
// depends on the font, and is checked beside the layout tests.
// A picture element is dumped as the artwork its pixels match, never as what
// it was told to show. Commands run one a turn of the event loop, so a script
// of any length runs in constant stack.
#include <chrono>
#include <cstdlib>
#include <deque>
#include <iostream>
#include <map>
#include <optional>
#include <stdexcept>
#include <string>
#include <vector>

#include <QAction>
#include <QApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>
#include <QMenu>
#include <QMenuBar>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRegularExpression>
#include <QThread>
#include <QTimer>

#include "windows/about_window.h"
#include "base/cards.h"
#include "windows/help_window.h"
#include "windows/main_window.h"
#include "platform/qt_elements.h"
#include "platform/qt_platform.h"
#include "windows/results_window.h"

namespace {

std::deque<std::string> commands;
TForm1* form1 = nullptr;
std::optional<std::string> dialogAnswer;
bool geometry = false;  // elements' rects, which depend on the font: on only in the layout goldens

// Invisible characters are written as escapes: tabs, line feeds, other
// controls and format characters such as the isolates around a composed text.
std::string quoted(const QString& text)
{
    std::string out = "\"";
    for (char32_t c : text.toUcs4()) {
        const auto kind = QChar::category(c);
        if (c == '"' || c == '\\') out += '\\', out += static_cast<char>(c);
        else if (c == '\t') out += "\\t";
        else if (c == '\n') out += "\\n";
        else if (kind == QChar::Other_Control || kind == QChar::Other_Format) out += QString::asprintf("\\u{%04X}", c).toStdString();
        else out += QString::fromUcs4(&c, 1).toStdString();
    }
    return out + "\"";
}

std::string hex(const QColor& c)
{
    char text[8];
    std::snprintf(text, sizeof text, "#%02x%02x%02x", c.red(), c.green(), c.blue());
    return text;
}

QList<QWidget*> windowsInLookupOrder()
{
    QList<QWidget*> order;
    if (QWidget* modal = QApplication::activeModalWidget()) order << modal;
    for (QWidget* window : {static_cast<QWidget*>(form1), static_cast<QWidget*>(form1->FResults),
                            static_cast<QWidget*>(form1->FHelp), static_cast<QWidget*>(form1->Fabout)})
        if (!order.contains(window)) order << window;
    return order;
}

QWidget* windowNamed(const QString& name)
{
    for (QWidget* window : windowsInLookupOrder())
        if (window->objectName() == name) return window;
    return nullptr;
}

// The window an element belongs to. The other windows are children of the
// main window, and a drop-down menu is a window of its own that belongs to
// the window of its menu bar.
QWidget* windowOf(QObject* object)
{
    QObject* o = object;
    while (o && (!o->isWidgetType() || qobject_cast<QMenu*>(o))) o = o->parent();
    return o ? static_cast<QWidget*>(o)->window() : nullptr;
}

// The designed elements of one window, never those of a window inside it.
QList<QObject*> elementsOf(QWidget* window, const QString& name = QString())
{
    QList<QObject*> elements;
    for (QObject* child : window->findChildren<QObject*>(name))
        if (child != window && windowOf(child) == window) elements << child;
    return elements;
}

QObject* find(const QString& qualified)
{
    const int dot = qualified.indexOf('.');
    if (dot > 0) {
        QWidget* window = windowNamed(qualified.left(dot));
        const QList<QObject*> found = window ? elementsOf(window, qualified.mid(dot + 1)) : QList<QObject*>();
        return found.isEmpty() ? nullptr : found.first();
    }
    if (QWidget* window = windowNamed(qualified)) return window;
    for (QWidget* window : windowsInLookupOrder())
        if (const QList<QObject*> found = elementsOf(window, qualified); !found.isEmpty()) return found.first();
    return nullptr;
}

QWidget* clientArea(QWidget* window)
{
    if (auto* main = qobject_cast<QMainWindow*>(window)) return main->centralWidget();
    if (auto* client = window->findChild<QWidget*>("ResultsClient")) return client;
    return window;
}

std::string flags(bool visible, bool enabled)
{
    return std::string(" visible=") + (visible ? "1" : "0") + " enabled=" + (enabled ? "1" : "0");
}

// The layouts' artwork, decoded by Qt's own JPEG reader from the files as
// named, apart from the program's decoding and its card-to-picture mapping:
// a picture element is known by the pixels it holds, so a card shown in the
// wrong place or a wrong picture for a card is seen.
struct Artwork {
    QImage image;
    std::string name;  // as dumped: 1..52, back, design
};

QImage comparable(const QImage& image) { return image.convertToFormat(QImage::Format_RGB888); }

const std::vector<Artwork>& artwork()
{
    static const std::vector<Artwork> all = [] {
        std::vector<Artwork> pictures;
        const auto add = [&](const QString& file, const std::string& name) {
            const QImage image(":/pictures/" + file);
            if (image.isNull()) throw std::runtime_error("cannot decode the artwork " + file.toStdString());
            pictures.push_back({comparable(image), name});
        };
        for (int card = 1; card <= CardCount; ++card)
            add(QString("card%1.jpg").arg(card, 2, 10, QChar('0')), std::to_string(card));
        add("back.jpg", "back");
        add("king_of_hearts.jpg", "design");
        return pictures;
    }();
    return all;
}

std::string pictureText(const QWidget* w)
{
    const auto* label = qobject_cast<const QLabel*>(w);
    const QPixmap shown = label ? label->pixmap() : QPixmap();
    if (shown.isNull()) return "none";
    // Copies of one pixmap share its key: each distinct picture is compared once.
    static std::map<qint64, std::string> known;
    if (auto it = known.find(shown.cacheKey()); it != known.end()) return it->second;
    const QImage pixels = comparable(shown.toImage());
    std::string name = "unknown";
    for (const Artwork& picture : artwork())
        if (picture.image == pixels) name = picture.name;
    return known[shown.cacheKey()] = name;
}

// What an element paints, as the user sees it in its window's present state:
// a widget paints with its palette's inactive colours while its window is not
// the active one.
QImage painted(QWidget* w) { return comparable(w->grab().toImage()); }

// The artwork whose top-left part the element shows, as far as both reach: a
// card strip lower than its card shows the card's top rows with its index.
std::string paintedPictureText(QWidget* w)
{
    const QImage shown = painted(w);
    for (const Artwork& picture : artwork()) {
        const QRect common = shown.rect() & picture.image.rect();
        if (shown.copy(common) == picture.image.copy(common)) return picture.name;
    }
    return "unknown";
}

// The colour of an element's text: of its pixels, the one farthest from the
// background, which the top-left pixel shows. Text drawn smooth blends its
// edges into the background, but its strokes hold the pen's own colour.
std::string inkText(QWidget* w)
{
    const QImage shown = painted(w);
    const QColor background = shown.pixelColor(0, 0);
    const auto distance = [&](const QColor& c) {
        const int r = c.red() - background.red(), g = c.green() - background.green(), b = c.blue() - background.blue();
        return r * r + g * g + b * b;
    };
    QColor ink = background;
    for (int y = 0; y < shown.height(); ++y)
        for (int x = 0; x < shown.width(); ++x)
            if (const QColor c = shown.pixelColor(x, y); distance(c) > distance(ink)) ink = c;
    return ink == background ? "none" : hex(ink);
}

std::string describeWidget(QWidget* w)
{
    std::string line;
    if (auto* menu = qobject_cast<QMenu*>(w))
        return flags(menu->menuAction()->isVisible(), menu->isEnabled()) + " caption=" +
               quoted(menu->title().remove('&'));
    QWidget* window = w->window();
    if (w == window) {
        const QRect frame = w->frameGeometry();
        // The results window's client area holds a scrolled layout: report the window's own.
        const QSize client = qobject_cast<QMainWindow*>(w) ? clientArea(w)->size() : w->size();
        line += " rect=" + std::to_string(frame.x()) + "," + std::to_string(frame.y()) + "," +
                std::to_string(client.width()) + "," + std::to_string(client.height());
        return line + flags(!w->isHidden(), !w->testAttribute(Qt::WA_ForceDisabled)) + " caption=" + quoted(w->windowTitle());
    }
    if (geometry) {
        const QPoint at = w->mapTo(window, QPoint(0, 0)) - clientArea(window)->mapTo(window, QPoint(0, 0));
        line += " rect=" + std::to_string(at.x()) + "," + std::to_string(at.y()) + "," + std::to_string(w->width()) +
                "," + std::to_string(w->height());
    }
    line += flags(!w->isHidden(), !w->testAttribute(Qt::WA_ForceDisabled));
    const QColor font = w->palette().color(QPalette::Active, static_cast<QPalette::ColorRole>(Platform::FontRole(w)));
    if (Platform::IsPictureElement(w)) return line + " picture=" + pictureText(w);
    if (Platform::IsPanel(w)) {
        if (auto* label = qobject_cast<QLabel*>(w)) line += " caption=" + quoted(Platform::Caption(label));
        line += " color=" + hex(w->palette().color(QPalette::Active, QPalette::Window));
        return qobject_cast<QLabel*>(w) ? line + " font=" + hex(font) : line;
    }
    if (auto* label = qobject_cast<QLabel*>(w)) return line + " caption=" + quoted(Platform::Caption(label)) + " font=" + hex(font);
    if (auto* button = qobject_cast<QPushButton*>(w)) return line + " caption=" + quoted(button->text()) + " font=" + hex(font);
    if (auto* edit = qobject_cast<QLineEdit*>(w)) return line + " caption=" + quoted(edit->text()) + " font=" + hex(font);
    if (auto* memo = qobject_cast<QPlainTextEdit*>(w)) return line + " caption=" + quoted(memo->toPlainText()) + " font=" + hex(font);
    return line;
}

std::string describe(QObject* object)
{
    if (auto* action = qobject_cast<QAction*>(object))
        return flags(action->isVisible(), action->isEnabled()) + " caption=" + quoted(action->text().remove('&'));
    return describeWidget(static_cast<QWidget*>(object));
}

void dump(const QString& name)
{
    QObject* object = find(name);
    std::cout << name.toStdString() << (object ? describe(object) : std::string(" unknown")) << '\n';
}

// "Image26..Image14" stands for every number in between, in the direction written.
QStringList expand(const QString& word)
{
    static const QRegularExpression range("^(.*?)(\\d+)\\.\\.\\1(\\d+)$");
    const auto m = range.match(word);
    if (!m.hasMatch()) return {word};
    QStringList names;
    const int from = m.captured(2).toInt(), to = m.captured(3).toInt(), step = from <= to ? 1 : -1;
    for (int i = from;; i += step) {
        names << m.captured(1) + QString::number(i);
        if (i == to) break;
    }
    return names;
}

QWidget* widgetNamed(const QString& name)
{
    QObject* object = find(name);
    return object && object->isWidgetType() ? static_cast<QWidget*>(object) : nullptr;
}

// Prints what READ gives for each named element, "NAME unknown" for a name
// that is not a widget.
void printPainted(const QString& names, const char* label, std::string (*read)(QWidget*))
{
    for (const QString& word : names.split(' ', Qt::SkipEmptyParts))
        for (const QString& name : expand(word)) {
            QWidget* w = widgetNamed(name);
            std::cout << name.toStdString() << (w ? std::string(" ") + label + "=" + read(w) : " unknown") << '\n';
        }
}

void printPixel(const QString& words)
{
    const QStringList parts = words.split(' ', Qt::SkipEmptyParts);
    QWidget* w = parts.size() == 3 ? widgetNamed(parts[0]) : nullptr;
    bool xOk = false, yOk = false;
    const QPoint at(parts.value(1).toInt(&xOk), parts.value(2).toInt(&yOk));
    if (!w || !xOk || !yOk || !w->rect().contains(at)) {
        std::cout << "unknown command pixel " << words.toStdString() << '\n';
        return;
    }
    std::cout << parts[0].toStdString() << " pixel " << at.x() << "," << at.y() << "="
              << hex(painted(w).pixelColor(at)) << '\n';
}

// Activation under a window manager arrives later, from the window manager.
// The wait goes back to the front of the queue until the window is active,
// so the event loop turns between the looks and no command runs inside another.
void waitUntilActive(const QString& name)
{
    static std::optional<QDeadlineTimer> deadline;
    QWidget* window = windowNamed(name);
    if (!window) {
        std::cout << name.toStdString() << " unknown\n";
        return;
    }
    if (!deadline) deadline = QDeadlineTimer(std::chrono::seconds(60));
    if (!window->isActiveWindow() && !deadline->hasExpired()) {
        QThread::msleep(10);  // the window manager's turn
        commands.push_front("wait-active " + name.toStdString());
        return;
    }
    deadline.reset();
    std::cout << name.toStdString() << (window->isActiveWindow() ? " active" : " not active after 60 s") << '\n';
}

bool blockedByModalWindow(QObject* target)
{
    QWidget* modal = QApplication::activeModalWidget();
    if (!modal) return false;
    QWidget* widget = qobject_cast<QWidget*>(target);
    if (auto* action = qobject_cast<QAction*>(target)) widget = qobject_cast<QWidget*>(action->parent());
    return !widget || widget->window() != modal;
}

void click(const QString& name)
{
    QObject* target = find(name);
    if (!target) {
        std::cout << name.toStdString() << " unknown\n";
        return;
    }
    if (blockedByModalWindow(target)) return;  // a modal window takes every click
    if (auto* action = qobject_cast<QAction*>(target)) action->trigger();
    else if (auto* button = qobject_cast<QPushButton*>(target)) button->click();
}

// "click NAME xN" clicks N times, each click a command of its own: the rest
// of the repeat goes back to the front of the queue.
void clickRepeatedly(const QString& words)
{
    static const QRegularExpression repeat("^(\\S+)\\s+x(\\d+)$");
    const auto m = repeat.match(words);
    if (!m.hasMatch()) return click(words);
    bool ok = false;
    const int times = m.captured(2).toInt(&ok);
    if (!ok) {
        std::cout << "unknown command click " << words.toStdString() << '\n';
        return;
    }
    if (times > 1) commands.push_front("click " + m.captured(1).toStdString() + " x" + std::to_string(times - 1));
    if (times > 0) click(m.captured(1));
}

void run(const std::string& line)
{
    const QString text = QString::fromStdString(line).trimmed();
    const int space = text.indexOf(' ');
    const QString verb = space < 0 ? text : text.left(space);
    const QString rest = space < 0 ? QString() : text.mid(space + 1).trimmed();
    if (verb == "load" || verb == "cancel") {
        dialogAnswer = verb == "load" ? std::optional<std::string>(rest.toStdString()) : std::nullopt;
        if (!blockedByModalWindow(form1->ui.LoadFile1)) form1->ui.LoadFile1->trigger();
    } else if (verb == "click") {
        clickRepeatedly(rest);
    } else if (verb == "activate") {
        if (QWidget* window = windowNamed(rest)) {
            window->raise();
            window->activateWindow();
        }
    } else if (verb == "close") {
        if (QWidget* window = windowNamed(rest)) window->close();
    } else if (verb == "wait-active") {
        waitUntilActive(rest);
    } else if (verb == "pixel") {
        printPixel(rest);
    } else if (verb == "ink") {
        printPainted(rest, "ink", inkText);
    } else if (verb == "painted") {
        printPainted(rest, "painted", paintedPictureText);
    } else if (verb == "geometry") {
        geometry = rest == "on";
    } else if (verb == "dump") {
        for (const QString& word : rest.split(' ', Qt::SkipEmptyParts))
            for (const QString& name : expand(word)) dump(name);
    } else if (verb == "dump-all") {
        QWidget* window = windowNamed(rest);
        if (!window) {
            std::cout << rest.toStdString() << " unknown\n";
            return;
        }
        std::cout << rest.toStdString() << describe(window) << '\n';
        for (QObject* child : elementsOf(window)) {
            const QString name = child->objectName();
            if (name.isEmpty() || name.startsWith("qt_") || !(child->isWidgetType() || qobject_cast<QAction*>(child)))
                continue;
            std::cout << name.toStdString() << describe(child) << '\n';
        }
    } else if (!verb.isEmpty() && !verb.startsWith('#')) {
        std::cout << "unknown command " << line << '\n';
    }
}

// One command a turn of whichever event loop runs: a modal window's own loop
// goes on reading commands, and the stack stays as deep as the open modal
// windows, however long the script.
void runNext()
{
    // Whatever the last command set off (activation, painting) settles first;
    // no command is pending meanwhile, so none runs inside another.
    QApplication::processEvents();
    if (commands.empty()) {
        form1->close();
        return;
    }
    const std::string line = commands.front();
    commands.pop_front();
    QTimer::singleShot(0, runNext);
    run(line);
    std::cout.flush();
}

}  // namespace

int main(int argc, char* argv[])
{
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    Platform::Hooks& hooks = Platform::hooks();
    // Each run has a fresh home folder: messages name it "$HOME" so that the output is stable.
    hooks.errorBox = [](const std::string& message) {
        std::cout << "error " << quoted(QString::fromStdString(message).replace(QDir::homePath(), "$HOME")) << '\n';
    };
    hooks.openFile = [](const std::string&) { return dialogAnswer; };
    for (std::string line; std::getline(std::cin, line);) commands.push_back(line);
    Viewer viewer;
    viewer.beep = [] { std::cout << "beep\n"; };
    const auto windows = CreateWindows(viewer);
    form1 = windows.get();
    QTimer::singleShot(0, runNext);
    const int status = app.exec();
    std::cout.flush();
    return status;
}
