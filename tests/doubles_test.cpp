// Bidding lines: which pairs they count, the matrix colours, the short form.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/doubles.h"

namespace {

using Counters = std::array<int, 6>;

// Name cells as a deal dealt by South writes them: West, North, East, South.
void SeatPlayersForSouthDealer(Viewer& v)
{
    const char* words[] = {"WEST", "NORTH", "EAST", "SOUTH"};
    for (int p = 1; p <= 4; ++p) v.Form1.BiddingNameLabels[p]->caption = words[p - 1];
}

Counters CountersOf(const Viewer& v)
{
    Counters c{};
    for (int i = 1; i <= 6; ++i) c[i - 1] = v.PairDoubles[i];
    return c;
}

Rgb ColourOf(int counter) { return counter == 0 ? colour::White : counter == 1 ? colour::Red : colour::Fuchsia; }

// All twelve off-diagonal cells show their pair's counter, mirrors included.
void ExpectMatrix(Viewer& v, const Counters& c)
{
    MainWindowState& f = v.Form1;
    const std::array<std::pair<const char*, const char*>, 6> cells = {{
        {"Panel7", "Panel4"}, {"Panel10", "Panel8"}, {"Panel14", "Panel3"},
        {"Panel12", "Panel6"}, {"Panel17", "Panel2"}, {"Panel16", "Panel13"},
    }};
    for (int i = 0; i < 6; ++i) {
        EXPECT_EQ(f[cells[i].first].color, ColourOf(c[i])) << cells[i].first;
        EXPECT_EQ(f[cells[i].second].color, ColourOf(c[i])) << cells[i].second;
    }
}

struct Call {
    int player;
    std::string line;
    std::string text;
    Counters after;
};

void RunCalls(Viewer& v, const std::vector<Call>& calls)
{
    for (const Call& c : calls) {
        SCOPED_TRACE("player " + std::to_string(c.player) + " line '" + c.line + "'");
        EXPECT_EQ(ParseDoubles(v, c.line, c.player), c.text);
        EXPECT_EQ(CountersOf(v), c.after);
    }
}

TEST(ParseDoubles, WholeDealDealtBySouth)
{
    Viewer v;
    SeatPlayersForSouthDealer(v);
    RunCalls(v, {
        {1, "Double E and S", "X-> E , S", {0, 1, 1, 0, 0, 0}},
        {2, "Max", "Max", {1, 1, 1, 1, 1, 0}},
        {3, "Redouble W", "XX-> W", {1, 2, 1, 1, 1, 0}},
        {4, "Redouble W and N", "XX-> W , N", {1, 2, 2, 1, 2, 0}},
    });
    ExpectMatrix(v, {1, 2, 2, 1, 2, 0});
}

TEST(ParseDoubles, WholeDealWithLinesOutsideTheGrammar)
{
    Viewer v;
    SeatPlayersForSouthDealer(v);
    RunCalls(v, {
        {1, "", "", {0, 0, 0, 0, 0, 0}},
        {2, "double E", "X-> E", {0, 0, 0, 0, 0, 0}},
        {3, "Double N and N", "X-> N , N", {0, 0, 0, 1, 0, 0}},
        // The E inside "REDOUBLE" names East as well.
        {4, "REDOUBLE N", "XX-> N", {0, 0, 0, 1, 1, 1}},
    });
    ExpectMatrix(v, {0, 0, 0, 1, 1, 1});
}

// One line on a fresh deal (dealer South): its text and the counters it leaves.
TEST(ParseDoubles, SingleLines)
{
    const std::vector<Call> cases = {
        {3, "Double E", "X-> E", {0, 0, 0, 0, 0, 0}},  // East names only itself
        {1, "max", "max", {0, 0, 0, 0, 0, 0}},
        {1, "MAX", "MAX", {0, 0, 0, 0, 0, 0}},
        {1, "Max ", "Max ", {0, 0, 0, 0, 0, 0}},
        {1, "Max", "Max", {1, 1, 1, 0, 0, 0}},
        {4, "Max", "Max", {0, 0, 1, 0, 1, 1}},
        {1, "Double", "X->", {0, 0, 0, 0, 0, 0}},
        {1, "Redouble", "XX->", {0, 0, 0, 0, 0, 0}},
        {2, "Double E, W and S", "X-> E, W , S", {1, 0, 0, 1, 1, 0}},
        {1, "Double EE and E", "X-> EE , E", {0, 1, 0, 0, 0, 0}},  // a letter counts once
        // Near misses and neighbours: every word is found, left to right.
        {1, "DouDoubleanand", "DouX->an,", {0, 0, 0, 0, 0, 0}},
        {1, "RRedoubleredoubleXdouble", "RXX->XX->XX->", {0, 0, 0, 0, 0, 0}},
        {1, "Pass N", "Pass N", {0, 0, 0, 0, 0, 0}},
        {1, "redouble AND double", "XX-> , X->", {0, 0, 0, 0, 0, 0}},
    };
    for (const Call& c : cases) {
        Viewer v;
        SeatPlayersForSouthDealer(v);
        RunCalls(v, {c});
        ExpectMatrix(v, c.after);
    }
}

TEST(ParseDoubles, FindsPlayersOnlyByTheNameCells)
{
    Viewer v;  // dealer North: East, South, West, North
    const char* words[] = {"EAST", "SOUTH", "WEST", "NORTH"};
    for (int p = 1; p <= 4; ++p) v.Form1.BiddingNameLabels[p]->caption = words[p - 1];
    EXPECT_EQ(ParseDoubles(v, "Double N and W", 1), "X-> N , W");
    EXPECT_EQ(CountersOf(v), (Counters{0, 1, 1, 0, 0, 0}));
}

TEST(ParseDoubles, PlayerOutsideOneToFourCountsNothing)
{
    Viewer v;
    SeatPlayersForSouthDealer(v);
    EXPECT_EQ(ParseDoubles(v, "Max", 0), "Max");
    EXPECT_EQ(ParseDoubles(v, "Double N", 5), "X-> N");
    EXPECT_EQ(CountersOf(v), (Counters{}));
    ExpectMatrix(v, {});
}

}  // namespace
