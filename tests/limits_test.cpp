// What RZT does with files beyond the session file's data model and with
// files that are no sessions at all: one clear message and nothing changed,
// or a session that replays to its end with a sane picture.
#include <gtest/gtest.h>

#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <string>
#include <vector>

#include "base/errors.h"
#include "model/reader.h"
#include "session_lines.h"
#include "model/replay.h"
#include "model/replay_steps.h"
#include "model/start_up.h"

namespace {

namespace fs = std::filesystem;

// What the window shows and where the replay stands.
struct Screen {
    std::map<std::string, Element> elements;
    int deal, trick, cardCounter;

    explicit Screen(Viewer& v) : deal(v.CurrentDeal), trick(v.TrickNumber), cardCounter(v.CardCounter)
    {
        v.Form1.forEach([this](const std::string& name, Element& e) { elements[name] = e; });
    }
    bool operator==(const Screen&) const = default;
};

// Every picture shows a card, the back or nothing, and each hand on view is
// one run of slots ending at slot 13 that shows what HandCards holds.
void ExpectSanePicture(Viewer& v)
{
    for (int s = 1; s <= SeatCount; ++s) {
        const int table = v.Form1.TableCardImages[s]->picture;
        EXPECT_TRUE(table == picture::None || table == picture::Back || IsCard(table)) << "seat " << s;
        bool onView = false;
        for (int i = 1; i <= HandSize; ++i) {
            const Element& slot = *v.Form1.HandCardImages[s][i];
            EXPECT_TRUE(!onView || slot.visible) << "a gap in hand " << s;
            onView = onView || slot.visible;
            EXPECT_EQ(slot.visible ? slot.picture : 0, v.HandCards[s][i]) << "seat " << s << " slot " << i;
        }
    }
}

// Every step button in turn on every deal, ending each deal's replay.
void ReplayWholeSession(Viewer& v)
{
    for (int d = 1; d <= DealCount; ++d) {
        SCOPED_TRACE("deal " + std::to_string(d));
        for (int i = 0; i <= TrickCount; ++i) Button3Click(v);
        for (int i = 0; i <= PlayCellCount; ++i) Button4Click(v);
        ExpectSanePicture(v);
        Button5Click(v);
        Button1Click(v, true);
        ExpectSanePicture(v);
        Button1Click(v, false);
    }
    for (int d = DealCount; d >= 1; --d) Button2Click(v);
    ExpectSanePicture(v);
}

class Limits : public SessionFileTest {
protected:
    void SetUp() override
    {
        SessionFileTest::SetUp();
        FormCreate(v);
    }
};

TEST_F(Limits, FilesThatAreNoSessionsGiveOneMessageAndKeepTheSessionOnView)
{
    LoadSession(v, ExampleFile);
    for (int i = 0; i < 3; ++i) Button1Click(v, false);
    for (int i = 0; i < 5; ++i) Button3Click(v);
    const Screen before(v);

    std::string binary = SessionLines::Example().Text();
    binary[100] = '\0';
    const std::string sessionText = SessionLines::Example().Text();
    std::string oversized;
    while (oversized.size() <= (1 << 20)) oversized += sessionText;

    struct Case { std::string what; std::function<std::string()> path; std::string message; };
    const std::vector<Case> cases = {
        {"binary data", [&] { return Write(binary); }, "Not a session file: it holds binary data"},
        {"a workbook", [] { return std::string(RZT_TEST_DATA_DIR) + "/aliases/aliases.xls"; },
         "Not a session file: it holds binary data"},
        {"a directory", [&] { return dir.string(); }, "File access denied"},
        {"sessions over 1 MB", [&] { return Write(oversized); }, "Not a session file: it is larger than 1 MB"},
        {"a file gone before the read", [&] {
             const std::string path = Write(sessionText);
             fs::remove(path);
             return path;
         }, "File not found"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(FailureOf(k.path()), k.message) << k.what;
        EXPECT_TRUE(Screen(v) == before) << k.what;
        EXPECT_EQ(v.Session.SouthName, "ANNA BERG") << k.what;
    }
}

TEST_F(Limits, EveryStepDoesNothingAfterAFailedFirstLoad)
{
    SessionLines s = SessionLines::Example();
    s.lines.resize(s.lines.size() - 6);  // plays were read; deal 28's scores are missing
    ASSERT_EQ(FailureOf(Write(s.Text())), "'' is not a valid integer value");
    EXPECT_FALSE(v.Form1.Button7.enabled);
    const Screen before(v);
    int beeps = 0;
    v.beep = [&] { ++beeps; };
    Button1Click(v, true);
    Button1Click(v, false);
    Button2Click(v);
    Button3Click(v);
    Button4Click(v);
    Button5Click(v);
    EXPECT_TRUE(Screen(v) == before);
    EXPECT_EQ(beeps, 0);
}

TEST_F(Limits, SessionsBeyondTheDataModelReplayToTheirEnd)
{
    struct Case {
        std::string what;
        std::function<void(SessionLines&)> alter;
        std::function<void(Viewer&)> check;  // on deal 1 or 7 stepped to its end
    };
    const std::string row = "   sa   sk   sq   sj";  // deal 1's first trick
    const std::vector<Case> cases = {
        {"an unknown dealer letter before any deal was shown", [](SessionLines& s) { s.At(1, 2) = "Dealer ?"; },
         [](Viewer& v) {
             EXPECT_EQ(v.CurrentSeat, 0);  // no dealer: no trick is laid
             EXPECT_EQ(v.TrickNumber, 0);
         }},
        {"a pass inside a trick row", [](SessionLines& s) { s.At(1, 23) = "   sa        sq   sj"; },
         [](Viewer& v) { EXPECT_EQ(v.TrickNumber, TrickCount); }},
        {"a card its seat no longer holds", [&](SessionLines& s) { s.At(1, 24) = row; },
         [](Viewer& v) {
             // Each seat keeps the card that the file's trick 2 used to lay.
             EXPECT_EQ(v.TrickNumber, TrickCount);
             const std::map<int, int> kept = {{North, 48}, {East, 47}, {South, 46}, {West, 45}};
             for (const auto& [seat, card] : kept) {
                 EXPECT_EQ(v.HandCards[seat][HandSize], card) << "seat " << seat;
                 EXPECT_EQ(v.HandCards[seat][HandSize - 1], 0) << "seat " << seat;
             }
         }},
        {"a Dominoes deal of 50 full rows",
         [&](SessionLines& s) { s.SetPlayRows(7, std::vector<std::string>(PlayRowCount, row)); },
         [](Viewer& v) {
             EXPECT_EQ(v.CardCounter, PlayCellCount);
             EXPECT_TRUE(v.Form1.LDealEnded.visible);
             EXPECT_FALSE(v.Form1.Button4.enabled);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Viewer fresh;
        FormCreate(fresh);
        SessionLines s = SessionLines::Example();
        k.alter(s);
        ASSERT_NO_THROW(LoadSession(fresh, Write(s.Text())));
        const int deal = k.what.find("Dominoes") == std::string::npos ? 1 : 7;
        for (int d = 1; d < deal; ++d) Button1Click(fresh, false);
        for (int i = 0; i <= TrickCount; ++i) Button3Click(fresh);
        for (int i = 0; i <= PlayCellCount; ++i) Button4Click(fresh);
        k.check(fresh);
        ExpectSanePicture(fresh);
        ASSERT_NO_THROW(ReplayWholeSession(fresh));
    }
}

}  // namespace
