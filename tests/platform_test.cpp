/*
 * Checks platform helpers in turn: how the error box derives its title from a program path and
 * ends a message with a full stop, where the Talvo folder and alias workbook sit under the home
 * folder, and how JPEG card pictures decode or fail with an error. The path tests change HOME for
 * the whole process, and only the second puts back what it found.
 */
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include <pwd.h>
#include <unistd.h>

#include "platform/error_text.h"
#include "base/errors.h"
#include "platform/jpeg.h"
#include "platform/paths.h"

TEST(ErrorBox, TitleIsTheProgramNameCutAtItsFirstDot)
{
    struct Case { const char* path; const char* title; };
    // Backslashes separate folders as slashes do, the name is cut at its first dot and only its
    // first letter stays upper case: "rzt.debug.exe" gives "Rzt", and an empty path gives an empty
    // title.
    for (const Case& c : {Case{"/usr/local/bin/rzt", "Rzt"}, Case{"C:\\Apps\\RZT.EXE", "Rzt"},
                          Case{"rzt.debug.exe", "Rzt"}, Case{"/opt/MyViewer", "Myviewer"}, Case{"", ""}})
        EXPECT_EQ(ErrorBoxTitle(c.path), c.title) << c.path;
}

TEST(ErrorBox, FullStopAddedOnlyAfterCharactersSortingAfterIt)
{
    struct Case { const char* message; const char* text; };
    // A full stop is added only when the last character sorts after '.': '/' (0x2F) and digits do,
    // while a quote or '-' (0x2D) does not, and "Done." already ends in one.
    for (const Case& c : {Case{"File not found", "File not found."}, Case{"'x' is not a valid integer value", "'x' is not a valid integer value."},
                          Case{"Done.", "Done."}, Case{"I/O error 21", "I/O error 21."}, Case{"value ''", "value ''"},
                          Case{"ends with -", "ends with -"}, Case{"ends with /", "ends with /."}, Case{"", ""}})
        EXPECT_EQ(ErrorBoxText(c.message), c.text) << c.message;
}

TEST(Paths, TalvoFolderLivesInTheHomeFolder)
{
    setenv("HOME", "/home/player", 1);
    EXPECT_EQ(PlatformPath(SessionsFolder), "/home/player/Talvo/Sessions");
    EXPECT_EQ(PlatformPath(AliasWorkbook), "/home/player/Talvo/Excels/Aliases.xls");
    setenv("HOME", "/home/j\xF6rg", 1);  // a folder name that is no UTF-8 keeps its bytes
    EXPECT_EQ(PlatformPath(AliasWorkbook), "/home/j\xF6rg/Talvo/Excels/Aliases.xls");
}

// Without HOME the home folder comes from the user database, never from the
// folder the program was started in.
TEST(Paths, WithoutHomeTheUserDatabaseNamesTheHomeFolder)
{
    const passwd* user = getpwuid(getuid());
    ASSERT_NE(user, nullptr);
    const std::string home = user->pw_dir;
    ASSERT_FALSE(home.empty());
    const char* was = std::getenv("HOME");
    const std::string before = was ? was : "";
    // An unset HOME and an empty HOME must both fall back to the user database entry.
    for (const bool empty : {false, true}) {
        if (empty) setenv("HOME", "", 1);
        else unsetenv("HOME");
        EXPECT_EQ(PlatformPath(SessionsFolder), home + "/Talvo/Sessions") << (empty ? "empty" : "unset");
        EXPECT_EQ(PlatformPath(AliasWorkbook), home + "/Talvo/Excels/Aliases.xls") << (empty ? "empty" : "unset");
    }
    // HOME is put back only if it was set before, so an unset HOME stays unset.
    if (was) setenv("HOME", before.c_str(), 1);
}

namespace {

std::vector<std::uint8_t> ReadPicture(const std::string& name)
{
    std::ifstream in(std::string(RZT_TEST_DATA_DIR) + "/../layouts/pictures/" + name, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

}  // namespace

TEST(Jpeg, DecodesACardFace)
{
    const auto bytes = ReadPicture("card38.jpg");
    ASSERT_FALSE(bytes.empty());
    const DecodedPicture picture = DecodeJpeg(bytes.data(), bytes.size(), "card38.jpg");
    EXPECT_EQ(picture.width, 71);
    EXPECT_EQ(picture.height, 96);
    // Three bytes per pixel: 71 × 96 × 3 = 20448.
    EXPECT_EQ(picture.rgb.size(), 71u * 96u * 3u);
}

TEST(Jpeg, CorruptOrTruncatedPictureIsAClearError)
{
    const auto good = ReadPicture("back.jpg");
    ASSERT_GT(good.size(), 200u);
    const std::vector<std::uint8_t> truncated(good.begin(), good.begin() + good.size() / 2);
    std::vector<std::uint8_t> garbage(good.begin(), good.begin() + 2);  // a JPEG start marker, then noise
    garbage.resize(500, 0x5A);
    const std::vector<std::uint8_t> empty;
    // Each input must raise RztError naming the file, and a decode that returns counts as a
    // failure.
    const std::vector<std::uint8_t>* corrupt[] = {&truncated, &garbage, &empty};
    for (const auto* bytes : corrupt) {
        try {
            DecodeJpeg(bytes->data(), bytes->size(), "back.jpg");
            FAIL() << "a corrupt picture decoded";
        } catch (const RztError& e) {
            EXPECT_NE(std::string(e.what()).find("back.jpg"), std::string::npos) << e.what();
        }
    }
}
