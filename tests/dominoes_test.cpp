// Dominoes card stepping: frames by the cell just shown, passes, tiles,
// hands, and the end of the deal.
#include <gtest/gtest.h>

#include "replay_fixture.h"

namespace {

constexpr Rgb R = colour::Red, N = colour::Navy, Y = colour::Yellow, Hidden = 1;

// The frames of the dealer and the seats after it, Hidden for a hidden frame.
std::array<Rgb, SeatCount> Frames(Replay& r)
{
    std::array<Rgb, SeatCount> frames{};
    for (int i = 0, s = r.v.CurrentSeat; i < SeatCount; ++i, s = NextSeat(s)) {
        const Element& frame = *r.v.Form1.TableFramePanels[s];
        frames[i] = frame.visible ? frame.color : Hidden;
    }
    return frames;
}

std::vector<int> TilesOnView(Replay& r)
{
    std::vector<int> tiles;
    for (int c = 1; c <= 52; ++c)
        if (r.v.Form1.DominoesCardImages[c]->visible) tiles.push_back(c);
    return tiles;
}

TEST(Dominoes, FramesTableCardsTilesAndHandsCellByCell)
{
    struct Step {
        int seat;                           // whose cell it is
        std::array<Rgb, SeatCount> frames;  // dealer first
        int table;                          // what that seat's table card shows
        std::vector<int> tiles;
    };
    const int back = picture::Back;
    // West deals: cells go West, North, East, South.
    const Step steps[] = {
        {West, {R, Hidden, Hidden, Hidden}, 5, {5}},
        {North, {Y, R, Hidden, Hidden}, back, {5}},  // North passes
        {East, {Y, Y, R, Hidden}, 30, {5, 30}},
        {South, {N, Y, Y, R}, 45, {5, 30, 45}},
        {West, {R, N, Y, Y}, 6, {5, 6, 30, 45}},
        {North, {Y, R, N, Y}, 31, {5, 6, 30, 31, 45}},
        {East, {Y, Y, R, N}, back, {5, 6, 30, 31, 45}},  // East passes after laying a card
        {South, {N, Y, Y, R}, back, {5, 6, 30, 31, 45}},  // the last play row ends with passes
    };
    Replay r;
    r.SetDeal(2, "W", "Dominoes", {{5, 0, 30, 45}, {6, 31, 0, 0}});
    r.Load();
    NextDeal(r.v);
    const std::vector<int> westHand = r.HandOnView(West);
    int k = 0;
    for (const Step& step : steps) {
        SCOPED_TRACE("after cell " + std::to_string(++k));
        EXPECT_TRUE(r.v.Form1.Button4.enabled);
        NextCard(r.v);
        EXPECT_EQ(r.v.CardCounter, k);
        EXPECT_EQ(Frames(r), step.frames);
        EXPECT_TRUE(r.v.Form1.TableCardImages[step.seat]->visible);
        EXPECT_EQ(r.v.Form1.TableCardImages[step.seat]->picture, step.table);
        EXPECT_EQ(TilesOnView(r), step.tiles);
        for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(HandPackingFaults(r.v, s), "");
        EXPECT_EQ(r.v.Form1.LDealEnded.visible, k == 8);
        EXPECT_EQ(r.v.Form1.Label16.caption, k == 8 ? "Current Deal Result" : "Last Deal Result");
    }
    EXPECT_EQ(r.HandOnView(West), std::vector<int>(westHand.begin() + 2, westHand.end()));
    EXPECT_EQ(r.HandOnView(North).size(), 12u);
    EXPECT_EQ(r.HandOnView(East).size(), 12u);
    EXPECT_FALSE(r.v.Form1.Button4.enabled);
    EXPECT_EQ(r.ScoreCaptions(), r.OwnScores(2));
    EXPECT_EQ(r.v.CurrentSeat, West);
    EXPECT_EQ(r.v.TrickNumber, 0);
    EXPECT_EQ(r.v.Form1.LTNumber.caption, "0");

    NextCard(r.v);  // past the end: the end marker is never shown
    EXPECT_EQ(r.v.CardCounter, 8);
}

TEST(Dominoes, FiftyFullPlayRowsEndWithTheirLastCell)
{
    std::vector<Row> rows(PlayRowCount, Row{0, 0, 0, 0});
    rows[0] = {1, 2, 3, 4};
    Replay r;
    r.SetDeal(1, "S", "Dominoes", rows);
    r.Load();
    r.NextCards(PlayCellCount - 1);
    EXPECT_TRUE(r.v.Form1.Button4.enabled);
    EXPECT_FALSE(r.v.Form1.LDealEnded.visible);
    ASSERT_NO_THROW(NextCard(r.v));
    EXPECT_FALSE(r.v.Form1.Button4.enabled);
    EXPECT_TRUE(r.v.Form1.LDealEnded.visible);
    EXPECT_EQ(r.ScoreCaptions(), r.OwnScores(1));
    ASSERT_NO_THROW(NextCard(r.v));
    EXPECT_EQ(r.v.CardCounter, PlayCellCount);
}

// Next Card steps every deal whose contract begins with "Domin" and that has
// plays, and nothing else.
TEST(Dominoes, NextCardStepsOnlyADominoesDealWithPlays)
{
    struct Case {
        const char* game;
        std::vector<Row> rows;
        bool steps;
    };
    const Case cases[] = {
        {"Misere", OwnSuitRows(2), false},
        {"Dominoes", {}, false},
        {"Domino", {{5, 0, 30, 45}}, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        Replay r;
        r.SetDeal(1, "S", c.game, c.rows);
        r.Load();
        NextCard(r.v);
        EXPECT_EQ(r.v.CardCounter, c.steps ? 1 : 0);
        for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(r.v.Form1.TableCardImages[s]->visible, c.steps && s == South) << s;
        EXPECT_EQ(r.HandOnView(South).size(), c.steps ? 12u : 13u);
        EXPECT_EQ(r.v.Form1.DominoesCardImages[5]->visible, c.steps);
    }
}

}  // namespace
