// The taken-cards strips of each contract.
#include <gtest/gtest.h>

#include "replay_fixture.h"

namespace {

// The pictures of a seat's strip slots, picture::None for a hidden slot.
std::vector<int> Strip(Replay& r, int seat)
{
    std::vector<int> pictures;
    for (Element* slot : r.v.Form1.TakenCardImages[seat]) pictures.push_back(slot->visible ? slot->picture : picture::None);
    return pictures;
}

std::vector<int> StripOf(std::vector<int> shown)
{
    shown.resize(HandSize, picture::None);
    return shown;
}

// The count label's text, or "hidden".
std::string Count(Replay& r, int seat)
{
    const Element& label = *r.v.Form1.TakenCountLabels[seat];
    return label.visible ? label.caption : "hidden";
}

constexpr int B = picture::Back;

TEST(Tallies, CardBackPerTrickWon)
{
    struct Case {
        const char* game;
        std::vector<Row> rows;
        std::array<int, SeatCount> won;  // tricks won in the first three, South first
    };
    const Case cases[] = {
        {"Misere", OwnSuitRows(13), {3, 0, 0, 0}},
        {"Trumps D", OwnSuitRows(13), {0, 3, 0, 0}},
        {"Trumps", OwnSuitRows(13), {3, 0, 0, 0}},
        // South's ace, West's king, then South's queen over West's lead:
        // each seat counts its own tricks, not the tricks played.
        {"Misere", {{13, 2, 3, 4}, {5, 12, 6, 7}, {11, 8, 9, 10}}, {2, 1, 0, 0}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Replay r;
        r.SetDeal(1, "S", c.game, c.rows);
        r.Load();
        r.NextTricks(3);
        for (int s = 1; s <= SeatCount; ++s) {
            const int won = c.won[s - 1];
            EXPECT_EQ(Strip(r, s), StripOf(std::vector<int>(won, B))) << s;
            EXPECT_EQ(Count(r, s), won > 0 ? std::to_string(won) : "hidden") << s;
        }
    }
}

TEST(Tallies, QueensInSeatOrderWhoeverWins)
{
    Replay r;
    // South takes the queen of clubs, then West's queen of spades and North's queen of hearts.
    r.SetDeal(1, "S", "No Queens", {{11, 14, 27, 40}, {13, 50, 37, 41}, {1, 15, 28, 42}});
    // West's ace of clubs takes South's queen of clubs and North's queen of hearts.
    r.SetDeal(2, "S", "No Queens", {{11, 13, 37, 40}});
    r.Load();
    r.NextTricks(1);
    EXPECT_EQ(Count(r, South), "1");
    r.NextTricks(2);
    EXPECT_EQ(Strip(r, South), StripOf({11, 50, 37}));
    EXPECT_EQ(Count(r, South), "3");
    EXPECT_EQ(Count(r, West), "hidden");

    // In deal 2 South's queen comes first, though West won the trick.
    NextDeal(r.v);
    r.NextTricks(1);
    EXPECT_EQ(r.v.Leader, West);
    EXPECT_EQ(Strip(r, West), StripOf({11, 37}));
    EXPECT_EQ(Count(r, West), "2");
}

// Values that are no card never count as one: 180, 194 and 195 lie a
// byte's wrap-around away from a queen, the king and the ace of hearts.
TEST(Tallies, StrayCellsCountAsNothing)
{
    const std::pair<const char*, Row> cases[] = {
        {"No Queens", {13, 180, 2, 3}}, {"Talvo", {13, 194, 2, 3}}, {"No Hearts", {13, 195, 2, 3}}};
    for (const auto& [game, row] : cases) {
        SCOPED_TRACE(game);
        Replay r;
        r.SetDeal(1, "S", game, {row});
        r.Load();
        r.NextTricks(1);
        EXPECT_EQ(r.v.TrickNumber, 1);
        for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(Count(r, s), "hidden") << s;
    }
}

TEST(Tallies, HeartsHighestFirstWithTheAceCountingThree)
{
    Replay r;
    r.SetDeal(1, "S", "No Hearts",
              {{13, 30, 39, 40},    // South takes the 5 and the ace of hearts
               {12, 38, 1, 41},     // then the king
               {14, 15, 34, 42},    // South leads a diamond, West takes the 9 of hearts
               {17, 16, 2, 18}});   // West leads, East takes a trick without hearts
    r.Load();
    r.NextTricks(1);
    EXPECT_EQ(Strip(r, South), StripOf({39, 30}));
    EXPECT_EQ(Count(r, South), "4");
    r.NextTricks(1);
    EXPECT_EQ(Strip(r, South), StripOf({39, 38, 30}));
    EXPECT_EQ(Count(r, South), "5");
    EXPECT_EQ(r.v.TakenHearts[South][3], 30);
    EXPECT_EQ(r.v.TakenHearts[South][4], 0);
    r.NextTricks(2);
    EXPECT_EQ(Strip(r, West), StripOf({34}));
    EXPECT_EQ(Count(r, West), "1");
    EXPECT_EQ(r.v.Leader, East);
    EXPECT_EQ(Strip(r, East), StripOf({}));
    EXPECT_EQ(Count(r, East), "hidden");
}

TEST(Tallies, TalvoShowsOnlyTheKingOfHearts)
{
    Replay r;
    r.SetDeal(1, "S", "Talvo", {{13, 38, 1, 2}, {12, 14, 27, 40}});
    r.Load();
    r.NextTricks(2);
    EXPECT_EQ(Strip(r, South), StripOf({38}));
    EXPECT_EQ(Count(r, South), "K");
    for (int s : {West, North, East}) EXPECT_EQ(Count(r, s), "hidden");
}

// Tricks 1..11 go to the dealer South; rows 12 and 13 decide the rest.
std::vector<Row> LastTwo(Row twelve, Row thirteen) { return Concat(OwnSuitRows(11), {twelve, thirteen}); }
const std::vector<Row> WestTakesBoth = LastTwo({12, 13, 38, 51}, {25, 26, 39, 52});
const std::vector<Row> WestTwelveSouthThirteen = LastTwo({12, 13, 38, 51}, {26, 25, 39, 52});
const std::vector<Row> SouthTwelveWestThirteen = LastTwo({13, 12, 38, 51}, {25, 26, 39, 52});

TEST(Tallies, NoLastTwo)
{
    Replay r;
    r.SetDeal(1, "S", "No Last Two", WestTakesBoth);
    r.SetDeal(2, "S", "No Last Two", WestTwelveSouthThirteen);
    r.SetDeal(3, "S", "No Last Two", SouthTwelveWestThirteen);
    r.SetDeal(4, "S", "No Last Two", OwnSuitRows(11));
    r.Load();
    r.NextTricks(11);
    EXPECT_EQ(Strip(r, South), StripOf({}));
    r.NextTricks(2);
    EXPECT_EQ(Strip(r, West), StripOf({B, B}));
    EXPECT_EQ(Count(r, West), "Both");
    EXPECT_EQ(Count(r, South), "hidden");

    NextDeal(r.v);
    r.NextTricks(13);
    EXPECT_EQ(Strip(r, West), StripOf({B}));
    EXPECT_EQ(Count(r, West), "-2");
    EXPECT_EQ(Strip(r, South), StripOf({picture::None, B}));
    EXPECT_EQ(Count(r, South), "-1");

    // West showed "-2" in the deal before; now it takes trick 13 alone.
    NextDeal(r.v);
    r.NextTricks(13);
    EXPECT_EQ(Count(r, South), "-2");
    EXPECT_EQ(Strip(r, West), StripOf({picture::None, B}));
    EXPECT_EQ(Count(r, West), "-1");

    NextDeal(r.v);
    r.NextTricks(11);
    for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(Count(r, s), "hidden");
}

TEST(Tallies, PreviousTrickFromThirteenShowsOnlyTrickTwelve)
{
    Replay r;
    r.SetDeal(1, "S", "No Last Two", WestTakesBoth);
    r.Load();
    r.NextTricks(13);
    PreviousTrick(r.v);
    EXPECT_EQ(Strip(r, West), StripOf({B}));
    EXPECT_EQ(Count(r, West), "-2");
    for (int s : {South, North, East}) EXPECT_EQ(Count(r, s), "hidden");
}

}  // namespace
