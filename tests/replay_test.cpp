// Trick play: winners and frames, hands closing up, the end of a deal,
// Previous Trick, and play rows that break the data model.
#include <gtest/gtest.h>

#include "replay_fixture.h"

namespace {

struct WinnerCase {
    const char* game;
    Row row;  // South deals and leads: South, West, North, East
    int winner;
};

TEST(TrickPlay, WinnerByLedSuitAndTrumps)
{
    const WinnerCase cases[] = {
        {"Trumps H", {45, 27, 52, 20}, West},   // spade led: a single low heart wins
        {"Trumps H", {45, 27, 30, 52}, North},  // two hearts: the higher one
        {"Trumps H", {45, 26, 13, 50}, East},   // no heart: highest spade, never a higher diamond or club
        {"Trumps H", {28, 35, 52, 30}, West},   // heart led: the highest heart
        {"Trumps H", {52, 40, 41, 26}, South},  // the leader wins
        {"Trumps C", {45, 1, 52, 50}, West},
        {"No Hearts", {20, 26, 39, 52}, West},  // no trumps: highest of the led suit
        {"Trumps", {45, 27, 39, 50}, East},     // no suit letter, no trumps
        {"Trumps h", {45, 27, 39, 50}, East},   // the letter is case-sensitive
        {"Trumps-H", {45, 27, 39, 50}, East},   // the letter follows a blank
    };
    for (const WinnerCase& c : cases) {
        SCOPED_TRACE(std::string(c.game) + " winner " + std::to_string(c.winner));
        Replay r;
        r.SetDeal(1, "S", c.game, {c.row});
        r.Load();
        NextTrick(r.v);
        EXPECT_EQ(r.v.Leader, c.winner);
        EXPECT_EQ(r.v.CurrentSeat, South);
        EXPECT_EQ(r.v.Form1.LTNumber.caption, "1");
        for (int s = 1; s <= SeatCount; ++s) {
            const Rgb frame = s == c.winner ? colour::Navy : s == South ? colour::Red : colour::Yellow;
            EXPECT_EQ(r.v.Form1.TableFramePanels[s]->color, frame) << "seat " << s;
            EXPECT_TRUE(r.v.Form1.TableFramePanels[s]->visible);
            EXPECT_TRUE(r.v.Form1.TableCardImages[s]->visible);
            EXPECT_EQ(r.v.Form1.TableCardImages[s]->picture, c.row[s - 1]);
        }
    }
}

TEST(TrickPlay, ColumnsStartWithTheDealerWhoLeadsTrickOne)
{
    Replay r;
    r.SetDeal(1, "N", "No Hearts", {{5, 40, 13, 1}});  // North, East, South, West
    r.Load();
    NextTrick(r.v);
    EXPECT_EQ(r.v.Form1.TableCardImages[North]->picture, 5);
    EXPECT_EQ(r.v.Form1.TableCardImages[South]->picture, 13);
    EXPECT_EQ(r.v.Leader, South);  // clubs led by North; South's ace wins
    EXPECT_EQ(r.v.Form1.TableFramePanels[North]->color, colour::Red);
}

TEST(RemoveFromHand, CardsLeftOfThePlayedOneCloseUpToTheRight)
{
    Replay r;
    r.SetDeal(1, "S", "Misere", {});
    r.Load();
    Hand dealt = r.v.HandCards[South];

    RemoveFromHand(r.v, South, dealt[5]);
    EXPECT_FALSE(r.v.Form1.HandCardImages[South][1]->visible);
    EXPECT_EQ(r.v.HandCards[South][1], 0);
    for (int i = 2; i <= 5; ++i) EXPECT_EQ(r.v.HandCards[South][i], dealt[i - 1]);
    for (int i = 6; i <= 13; ++i) EXPECT_EQ(r.v.HandCards[South][i], dealt[i]);
    EXPECT_EQ(HandPackingFaults(r.v, South), "");

    // The card in the leftmost slot on view: only that slot goes.
    RemoveFromHand(r.v, South, dealt[1]);
    EXPECT_FALSE(r.v.Form1.HandCardImages[South][2]->visible);
    EXPECT_EQ(r.HandOnView(South), (std::vector<int>{dealt[2], dealt[3], dealt[4], dealt[6], dealt[7], dealt[8],
                                                     dealt[9], dealt[10], dealt[11], dealt[12], dealt[13]}));
    EXPECT_EQ(HandPackingFaults(r.v, South), "");

    RemoveFromHand(r.v, South, dealt[13]);
    EXPECT_EQ(r.HandOnView(South), (std::vector<int>{dealt[2], dealt[3], dealt[4], dealt[6], dealt[7], dealt[8],
                                                     dealt[9], dealt[10], dealt[11], dealt[12]}));
    EXPECT_EQ(HandPackingFaults(r.v, South), "");
    EXPECT_EQ(r.HandOnView(West).size(), 13u);
}

TEST(RemoveFromHand, ACellThatIsNoHeldCardLeavesTheHand)
{
    Replay r;
    r.SetDeal(1, "S", "Misere", {});
    r.Load();
    const int notHeld = r.v.HandCards[West][1];
    RemoveFromHand(r.v, South, r.v.HandCards[South][4]);
    const Hand before = r.v.HandCards[South];
    const std::vector<int> onView = r.HandOnView(South);
    for (int cell : {notHeld, 0, int(EndOfPlays), 60, -1}) {
        SCOPED_TRACE(cell);
        RemoveFromHand(r.v, South, cell);
        EXPECT_EQ(r.v.HandCards[South], before);
        EXPECT_EQ(r.HandOnView(South), onView);
    }
}

TEST(TrickPlay, ThirteenTricksEmptyTheHandsAndEndTheDeal)
{
    Replay r;
    r.SetDeal(2, "W", "Misere", OwnSuitRows(13));
    r.Load();
    NextDeal(r.v);
    for (int t = 1; t <= 13; ++t) {
        NextTrick(r.v);
        for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(HandPackingFaults(r.v, s), "");
        EXPECT_EQ(r.HandOnView(South).size(), size_t(13 - t));
        EXPECT_EQ(r.v.Form1.Button5.enabled, t >= 2);
        if (t == 12) {
            EXPECT_TRUE(r.v.Form1.Button3.enabled);
            EXPECT_FALSE(r.v.Form1.LDealEnded.visible);
            EXPECT_EQ(r.ScoreCaptions(), r.OwnScores(1));  // the deal before, while the deal is played
        }
    }
    for (int s = 1; s <= SeatCount; ++s)
        for (int i = 1; i <= HandSize; ++i) EXPECT_EQ(r.v.HandCards[s][i], 0);
    EXPECT_EQ(r.v.CurrentSeat, West);
    EXPECT_EQ(r.v.Form1.LTNumber.caption, "13");
    EXPECT_FALSE(r.v.Form1.Button3.enabled);
    EXPECT_TRUE(r.v.Form1.LDealEnded.visible);
    EXPECT_EQ(r.v.Form1.LDealEnded.caption, "Deal Ended  ");
    EXPECT_EQ(r.ScoreCaptions(), r.OwnScores(2));
    EXPECT_EQ(r.v.Form1.Label16.caption, "Current Deal Result");
}

TEST(TrickPlay, PlaysStoppingAfterTrickNineEndTheDealThere)
{
    Replay r;
    r.SetDeal(1, "E", "No Queens", OwnSuitRows(9));
    r.Load();
    r.NextTricks(8);
    EXPECT_TRUE(r.v.Form1.Button3.enabled);
    NextTrick(r.v);
    EXPECT_FALSE(r.v.Form1.Button3.enabled);
    EXPECT_TRUE(r.v.Form1.LDealEnded.visible);
    EXPECT_EQ(r.ScoreCaptions(), r.OwnScores(1));
    EXPECT_EQ(r.v.Form1.Label16.caption, "Current Deal Result");

    NextTrick(r.v);  // a click past the end lays nothing
    EXPECT_EQ(r.v.TrickNumber, 9);
    EXPECT_EQ(r.HandOnView(East).size(), 4u);
}

TEST(TrickPlay, TrickThirteenEndsTheSteppingEvenWithAFourteenthRow)
{
    Replay r;
    r.SetDeal(1, "S", "Misere", Concat(OwnSuitRows(13), {{1, 2, 3, 4}}));
    r.Load();
    r.NextTricks(14);
    EXPECT_EQ(r.v.TrickNumber, 13);
    EXPECT_FALSE(r.v.Form1.Button3.enabled);
    EXPECT_TRUE(r.v.Form1.LDealEnded.visible);
    EXPECT_EQ(r.ScoreCaptions(), std::vector<std::string>(8, "0"));  // row 14 is no end marker
}

// Previous Trick from trick t leaves the window as t - 1 Next Tricks do.
// (Deal 2: showing deal 1 keeps the score caption that its end wrote.)
TEST(TrickPlay, PreviousTrickEqualsReplayingTheTricksBefore)
{
    struct Case {
        const char* game;
        std::vector<Row> rows;
    };
    const std::vector<Row> lastTwoSplit = Concat(OwnSuitRows(11), {{12, 13, 38, 51}, {26, 25, 39, 52}});
    const Case cases[] = {{"No Hearts", OwnSuitRows(13)}, {"No Last Two", lastTwoSplit}, {"Trumps D", OwnSuitRows(13)}};
    for (const Case& c : cases)
        for (int t : {2, 7, 13}) {
            SCOPED_TRACE(std::string(c.game) + " from trick " + std::to_string(t));
            Replay back, forward;
            for (Replay* r : {&back, &forward}) {
                r->SetDeal(2, "N", c.game, c.rows);
                r->Load();
                NextDeal(r->v);
            }
            back.NextTricks(t);
            PreviousTrick(back.v);
            forward.NextTricks(t - 1);

            EXPECT_EQ(back.v.TrickNumber, t - 1);
            EXPECT_EQ(back.v.Form1.LTNumber.caption, std::to_string(t - 1));
            EXPECT_EQ(back.v.Form1.Button5.enabled, t > 2);
            EXPECT_TRUE(back.v.Form1.Button3.enabled);
            EXPECT_FALSE(back.v.Form1.LDealEnded.visible);
            EXPECT_EQ(back.v.Leader, forward.v.Leader);
            EXPECT_EQ(back.v.CurrentSeat, forward.v.CurrentSeat);
            EXPECT_EQ(back.v.HandCards, forward.v.HandCards);
            EXPECT_EQ(back.v.TakenHearts, forward.v.TakenHearts);
            ExpectSameDealers(back.v.DealerTable, forward.v.DealerTable);
            EXPECT_EQ(Difference(Snapshot(forward.v).Seen(), Snapshot(back.v).Seen()), "");
        }
}

TEST(TrickPlay, BrokenCellsShowNothingAndLeaveTheHands)
{
    Replay r;
    // South's cell is empty, North's the end marker, East's no card; row 2
    // has South lay a card it played already.
    r.SetDeal(1, "S", "No Hearts", {{0, 14, 99, 60}, {1, 15, 28, 41}, {1, 16, 29, 42}});
    r.Load();
    ASSERT_NO_THROW(r.NextTricks(3));
    EXPECT_EQ(r.v.TrickNumber, 3);
    EXPECT_EQ(r.HandOnView(South).size(), 12u);
    EXPECT_EQ(r.HandOnView(West).size(), 10u);
    EXPECT_EQ(r.HandOnView(North).size(), 11u);
    for (int s = 1; s <= SeatCount; ++s) EXPECT_EQ(HandPackingFaults(r.v, s), "");
    EXPECT_EQ(r.v.Form1.TableCardImages[South]->picture, 1);

    Replay first;
    first.SetDeal(1, "S", "No Hearts", {{0, 14, 99, 60}});
    first.Load();
    NextTrick(first.v);
    EXPECT_EQ(first.v.Form1.TableCardImages[South]->picture, picture::None);
    EXPECT_EQ(first.v.Form1.TableCardImages[North]->picture, picture::None);
    EXPECT_EQ(first.v.Form1.TableCardImages[East]->picture, picture::None);
    EXPECT_EQ(first.v.Leader, South);  // nothing led, nothing beats the lead
    EXPECT_EQ(first.HandOnView(South).size(), 13u);
}

}  // namespace
