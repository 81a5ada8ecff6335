// The layouts the windows are made from against the headers the code takes
// their designed state and numbering from: one generator writes each pair,
// and they must agree.
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QLabel>
#include <QLineEdit>
#include <QMainWindow>

#include <algorithm>
#include <set>
#include <string>
#include <vector>

#include "model/main_layout.h"
#include "platform/qt_elements.h"
#include "print_element.h"
#include "ui_FResults.h"
#include "ui_Form1.h"
#include "windows/results_layout.h"

namespace {

// Takes the length explicitly because a string_view need not end in a null character; names are
// read as Latin-1.
QString QtName(std::string_view name) { return QString::fromLatin1(name.data(), static_cast<qsizetype>(name.size())); }

TEST(MainLayout, EveryWidgetStartsInItsDesignedState)
{
    QMainWindow window;
    Ui::TForm1 ui;
    // Builds the window from the generated layout alone, so each widget holds exactly what the
    // layout file sets.
    ui.setupUi(&window);
    const QHash<QString, QWidget*> widgets = Platform::WidgetsByName(&window);
    std::set<QString> designed;
    for (const main_layout::DesignedElement& d : main_layout::Elements) {
        SCOPED_TRACE(std::string(d.name));
        designed.insert(QtName(d.name));
        const QWidget* widget = widgets.value(QtName(d.name));
        // ASSERT ends the whole test at the first designed name the layout lacks, since the read
        // below would dereference null.
        ASSERT_NE(widget, nullptr);
        // The layout holds no pictures: they are decoded when the window is made.
        const Element expected{d.visible, d.enabled, std::string(d.caption), d.color, d.fontColor, picture::None};
        EXPECT_EQ(Platform::ReadElement(widget), expected);
    }
    // The reverse check: any widget under ClientArea left out of main_layout::Elements fails, so
    // both lists must name the same widgets.
    for (const QWidget* widget : ui.ClientArea->findChildren<QWidget*>())
        EXPECT_TRUE(designed.contains(widget->objectName())) << widget->objectName().toStdString() << " is not designed";
}

// Every score cell is filled from exactly one place of the results.
TEST(ResultsLayout, TheFilledCellsAreEveryEditBoxOnce)
{
    QDialog window;
    Ui::TFResults ui;
    ui.setupUi(&window);
    const QHash<QString, QWidget*> widgets = Platform::WidgetsByName(&window);
    std::vector<std::string_view> edits;
    for (const auto& boat : results_layout::BoatDealEdits)
        for (const auto& row : boat) edits.insert(edits.end(), std::begin(row), std::end(row));
    for (const auto& boat : results_layout::BoatTotalEdits) edits.insert(edits.end(), std::begin(boat), std::end(boat));
    edits.insert(edits.end(), std::begin(results_layout::SessionTotalEdits), std::end(results_layout::SessionTotalEdits));
    std::vector<std::string> designed;
    for (const QLineEdit* edit : window.findChildren<QLineEdit*>()) designed.push_back(edit->objectName().toStdString());
    std::sort(edits.begin(), edits.end());
    std::sort(designed.begin(), designed.end());
    // Sorting both sides and comparing whole lists catches a missing edit, an extra edit and a
    // name the tables give twice.
    EXPECT_EQ(std::vector<std::string>(edits.begin(), edits.end()), designed);

    // qobject_cast yields null both for a missing name and for a widget of another type, so either
    // case fails.
    for (const auto& boat : results_layout::BoatGameLabels)
        for (std::string_view name : boat) EXPECT_TRUE(qobject_cast<QLabel*>(widgets.value(QtName(name)))) << name;
    for (std::string_view name : results_layout::BoatCaptionLabels)
        EXPECT_TRUE(qobject_cast<QLabel*>(widgets.value(QtName(name)))) << name;
}

}  // namespace

int main(int argc, char* argv[])
{
    // Set before QApplication is built, since the platform plugin is chosen then; the offscreen
    // one needs no display.
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
