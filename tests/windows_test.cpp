// The real windows, offscreen: what every widget of them promises.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include <QApplication>
#include <QLabel>
#include <QMessageBox>
#include <QTextEdit>

#include "model/viewer.h"
#include "platform/qt_platform.h"
#include "windows/main_window.h"

namespace {

// One application for the whole test program, made on first use.
void EnsureApplication()
{
    static int argc = 1;
    static char name[] = "rzt_tests";
    static char* argv[] = {name, nullptr};
    if (QApplication::instance()) return;
    setenv("QT_QPA_PLATFORM", "offscreen", 0);
    new QApplication(argc, argv);
}

}  // namespace

// A text that looks like markup must show as written wherever a file's text
// can reach: every label of the four windows and the error box.
TEST(Windows, EveryTextWidgetShowsPlainText)
{
    char home[] = "/tmp/rzt_home_XXXXXX";
    ASSERT_NE(mkdtemp(home), nullptr);
    setenv("HOME", home, 1);  // no alias workbook: its message goes to the hook below
    EnsureApplication();
    Platform::hooks().errorBox = [](const std::string&) {};
    Viewer viewer;
    const auto form = CreateWindows(viewer);
    Platform::hooks() = {};
    std::filesystem::remove_all(home);

    for (const char* window : {"FResults", "FHelp", "Fabout"})
        EXPECT_NE(form->findChild<QWidget*>(window), nullptr) << window << " is not among the main window's own";
    const auto labels = form->findChildren<QLabel*>();
    ASSERT_GT(labels.size(), 100);
    for (const QLabel* label : labels)
        EXPECT_EQ(label->textFormat(), Qt::PlainText) << label->objectName().toStdString();
    for (const QTextEdit* edit : form->findChildren<QTextEdit*>())
        EXPECT_FALSE(edit->acceptRichText()) << edit->objectName().toStdString();

    EXPECT_EQ(Platform::MakeErrorBox("'<b>x</b>' is not a valid integer value")->textFormat(), Qt::PlainText);
}
