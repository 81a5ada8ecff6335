// The real windows, offscreen: no text of theirs is read as markup.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>

#include <QLabel>
#include <QMessageBox>
#include <QTextEdit>

#include "model/viewer.h"
#include "platform/qt_platform.h"
#include "windows/main_window.h"

// A text that looks like markup must show as written wherever a file's text
// can reach: every label of the four windows and the error box.
TEST(Windows, EveryTextWidgetShowsPlainText)
{
    char home[] = "/tmp/rzt_home_XXXXXX";
    ASSERT_NE(mkdtemp(home), nullptr);
    setenv("HOME", home, 1);  // no alias workbook: its message goes to the hook below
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
