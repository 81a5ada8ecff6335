// Start-up with the alias workbook at its place in the home folder, offscreen:
// what the error box says, and whom the lookup then lists.
#include <gtest/gtest.h>

#include <stdlib.h>

#include <filesystem>
#include <string>
#include <vector>

#include "model/aliases.h"
#include "model/viewer.h"
#include "platform/qt_platform.h"
#include "tests/aliases/xls_writer.h"
#include "windows/main_window.h"

namespace {

namespace fs = std::filesystem;

// A home folder of this name holding the workbook at its Talvo place, made
// HOME; removed after.
class Home {
public:
    Home(const std::string& name, const xls::Workbook& book)
    {
        std::string pattern = (fs::temp_directory_path() / "rzt-start-up-XXXXXX").string();
        if (!mkdtemp(pattern.data())) throw std::runtime_error("cannot make a folder in " + pattern);
        base_ = pattern;
        const fs::path home = base_ / name;
        fs::create_directories(home / "Talvo/Excels");
        workbook_ = (home / "Talvo/Excels/Aliases.xls").string();
        book.Save(workbook_);
        setenv("HOME", home.c_str(), 1);
    }
    ~Home() { fs::remove_all(base_); }
    const std::string& Workbook() const { return workbook_; }

private:
    fs::path base_;
    std::string workbook_;
};

// The messages of the error box while the windows start.
std::vector<std::string> StartUpMessages(Viewer& viewer)
{
    std::vector<std::string> messages;
    Platform::hooks().errorBox = [&](const std::string& message) { messages.push_back(message); };
    CreateWindows(viewer);
    Platform::hooks() = {};
    return messages;
}

xls::Workbook ListingRosa()
{
    xls::Workbook book;
    book.sharedTexts = {u"Rosa Horvat", u"Red Rose"};
    book.Shared(0, 0, 0);
    book.Shared(0, 1, 1);
    return book;
}

}  // namespace

TEST(StartUp, ReadsTheWorkbookUnderAHomeWhoseNameIsNoUtf8)
{
    const Home home("j\xF6rg", ListingRosa());
    Viewer viewer;
    EXPECT_EQ(StartUpMessages(viewer), std::vector<std::string>{});
    EXPECT_EQ(AliasCaptionOf(viewer.PlayerAliases, "ROSA HORVAT").plain, "Red Rose (ROSA HORVAT)");
}

// 600 rows of 8,000-character texts pass the bound of the table's texts: one
// message names the workbook, and the rows before the bound are listed.
TEST(StartUp, AWorkbookPastTheBoundOfItsTextsGivesOneMessage)
{
    xls::Workbook book = ListingRosa();
    for (std::uint16_t row = 1; row < 600; ++row) {
        std::u16string text(8000, u'\u00E9');
        text[0] = static_cast<char16_t>(u'A' + row % 26);
        text[1] = static_cast<char16_t>(u'a' + row / 26);
        book.sharedTexts.push_back(text);
        book.Shared(row, 0, static_cast<std::uint32_t>(book.sharedTexts.size() - 1));
    }
    const Home home("player", book);
    Viewer viewer;
    const std::vector<std::string> messages = StartUpMessages(viewer);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].starts_with("The alias workbook \"" + home.Workbook() + "\" holds more text than RZT keeps"))
        << messages[0];
    EXPECT_TRUE(messages[0].ends_with(" to 600 are left out.")) << messages[0];
    EXPECT_EQ(AliasCaptionOf(viewer.PlayerAliases, "ROSA HORVAT").plain, "Red Rose (ROSA HORVAT)");
}
