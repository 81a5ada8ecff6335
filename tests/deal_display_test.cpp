// Showing a deal at trick 0, and the dealer bookkeeping across deals.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <vector>

#include "model/deal_display.h"
#include "model/put_on_view.h"
#include "viewer_snapshot.h"

namespace {

using Lines = std::array<std::string, 4>;

// Deal n with the given dealer, contract and bidding. South holds cards
// 1..13, West 14..26, North 27..39, East 40..52; a played deal's first cell
// is a card, an unplayed one is all end markers. Scores: deal n, entry j is
// 100 n + j, the South deal score negative.
void MakeDeal(Viewer& v, int n, const std::string& dealer, const std::string& game, const Lines& bidding = {},
              bool played = true)
{
    OneDeal& d = v.Deals[n];
    // Offset by 40 so the shown deal number can be told apart from the index: deal 2 stores 42.
    d.DealNumber = static_cast<Byte>(40 + n);
    d.Dealer = dealer;
    d.SelectedGame = game;
    for (int k = 1; k <= 4; ++k) d.Bidding[k] = bidding[k - 1];
    for (int i = 1; i <= 13; ++i) {
        d.SouthHand[i] = static_cast<Byte>(i);
        d.WestHand[i] = static_cast<Byte>(13 + i);
        d.NorthHand[i] = static_cast<Byte>(26 + i);
        d.EastHand[i] = static_cast<Byte>(39 + i);
    }
    for (auto& row : d.Plays) row.fill(EndOfPlays);
    // One card in the first play cell marks the deal as played; an unplayed deal keeps EndOfPlays
    // in every cell.
    if (played) d.Plays[1][1] = 5;
    for (int j = 1; j <= 8; ++j) v.ScoreTable[n][j] = 100 * n + j;
    // Only entry 1 is negated, so deal 2 scores -201, 202, ..., 208, and the sign must survive
    // into the captions.
    v.ScoreTable[n][1] = -v.ScoreTable[n][1];
}

// Everything a replay may have changed, set the other way round.
void DirtyDealView(Viewer& v)
{
    // Each value here is the opposite of what a fresh trick-0 view holds, so any field ShowDeal
    // does not reset keeps a wrong value; the checks expect Leader, CardCounter and the LDealEnded
    // caption to keep theirs.
    MainWindowState& f = v.Form1;
    for (int s = 1; s <= 4; ++s) {
        f.HandCardImages[s][3]->visible = false;
        f.TableCardImages[s]->visible = true;
        f.TableFramePanels[s]->visible = true;
        f.TakenCountLabels[s]->visible = true;
        f.TakenCardImages[s][7]->visible = true;
        v.TakenHearts[s][2] = 30;
        v.HandCards[s][4] = 0;
    }
    f.DominoesCardImages[20]->visible = true;
    f.DoublesPanels[2]->color = colour::Red;
    v.PairDoubles[2] = 2;
    f.LDealEnded.visible = true;
    f.LDealEnded.caption = "Deal Ended  ";
    f.Button3.enabled = false;
    f.Button5.enabled = true;
    f.Button4.enabled = true;
    f.LTNumber.caption = "7";
    v.TrickNumber = 7;
    v.Leader = 3;
    v.CardCounter = 9;
    for (const char* name : {"LSouth", "LWest", "LNorth", "LEast"}) f[name].fontColor = colour::Red;
}

// Reads the captions of the named controls in the order given, so a whole row can be compared at
// once.
std::vector<std::string> Captions(Viewer& v, std::initializer_list<const char*> names)
{
    std::vector<std::string> out;
    for (const char* n : names) out.push_back(v.Form1[n].caption);
    return out;
}

std::vector<std::string> ScoreCaptions(Viewer& v)
{
    std::vector<std::string> out;
    for (int j = 1; j <= 8; ++j) out.push_back(v.Form1.ScoreLabels[j]->caption);
    return out;
}

// The seven contract labels in contract order, 1 No Last Two to 7 Dominoes, the same numbering
// GameChosen uses.
std::vector<bool> GamesLeftEnabled(Viewer& v)
{
    std::vector<bool> out;
    for (const char* n : {"LLastTwo", "lHearts", "LTalvo", "LQueens", "LMieser", "LTrumps", "LDominoes"})
        out.push_back(v.Form1[n].enabled);
    return out;
}

// Label49 to Label51 show the dealer row's open doubles for players 1 to 3, and a negative count
// shows as "0".
std::vector<std::string> OwedDoubles(Viewer& v) { return Captions(v, {"Label49", "Label50", "Label51"}); }

class DealDisplay : public ::testing::Test {
protected:
    Viewer v;
    // Every test starts from a reset dealer table, since showing a deal adds marks to it that
    // would otherwise carry over.
    void SetUp() override { ResetDealerTable(v.DealerTable); }
    void Show(int n)
    {
        // Kept in step with the shown deal, as ReshowDeal is called with no index.
        v.CurrentDeal = static_cast<Byte>(n);
        ShowDeal(v, n);
    }
};

TEST_F(DealDisplay, PlayedDealStartsAtTrickZero)
{
    MakeDeal(v, 1, "N", "Talvo");
    MakeDeal(v, 2, "E", "No Hearts", {"Double E", "Max", "", "Redouble S"});
    Show(1);
    // Deal 1 is shown and the view then set the wrong way, so the checks below show what showing
    // deal 2 puts back.
    DirtyDealView(v);
    Show(2);

    MainWindowState& f = v.Form1;
    for (int s = 1; s <= 4; ++s) {
        for (int i = 1; i <= 13; ++i) {
            EXPECT_TRUE(f.HandCardImages[s][i]->visible);
            EXPECT_FALSE(f.TakenCardImages[s][i]->visible);
            EXPECT_EQ(v.TakenHearts[s][i], 0);
        }
        EXPECT_FALSE(f.TableCardImages[s]->visible);
        EXPECT_FALSE(f.TableFramePanels[s]->visible);
        EXPECT_FALSE(f.TakenCountLabels[s]->visible);
    }
    // Dominoes cards stay hidden for an ordinary contract.
    for (int c = 1; c <= 52; ++c) EXPECT_FALSE(f.DominoesCardImages[c]->visible);
    // Hands: slot i of each seat shows and holds card i of its hand.
    EXPECT_EQ(f.HandCardImages[South][1]->picture, 1);
    EXPECT_EQ(f.HandCardImages[West][13]->picture, 26);
    EXPECT_EQ(f.HandCardImages[North][1]->picture, 27);
    EXPECT_EQ(f.HandCardImages[East][13]->picture, 52);
    EXPECT_TRUE(v.HandCards[South] == v.Deals[2].SouthHand);
    EXPECT_TRUE(v.HandCards[West] == v.Deals[2].WestHand);
    EXPECT_TRUE(v.HandCards[North] == v.Deals[2].NorthHand);
    EXPECT_TRUE(v.HandCards[East] == v.Deals[2].EastHand);

    EXPECT_EQ(v.TrickNumber, 0);
    EXPECT_EQ(f.LTNumber.caption, "0");
    EXPECT_EQ(f.Label4.caption, "42");  // the file's deal number, not the index
    EXPECT_EQ(f.Label12.caption, "No Hearts");
    // Dealer "E" makes East the current seat and the only name label drawn red.
    EXPECT_EQ(v.CurrentSeat, East);
    EXPECT_EQ(f.LEast.fontColor, colour::Red);
    EXPECT_EQ(f.LSouth.fontColor, colour::Navy);
    EXPECT_EQ(f.LNorth.fontColor, colour::Navy);
    EXPECT_EQ(f.LWest.fontColor, colour::Navy);

    // Bidding of a deal dealt by East: South, West, North, East.
    EXPECT_EQ(Captions(v, {"Label1", "Label3", "Label5", "Label6"}),
              (std::vector<std::string>{"X-> E", "Max", "", "XX-> S"}));
    EXPECT_EQ(v.PairDoubles[1], 1);  // South-West: Max only
    EXPECT_EQ(v.PairDoubles[2], 0);  // South-North: cleared from the dirty 2
    EXPECT_EQ(v.PairDoubles[3], 2);  // South-East: double and redouble
    EXPECT_EQ(v.PairDoubles[4], 1);  // West-North: Max
    EXPECT_EQ(f.Panel14.color, colour::Fuchsia);
    EXPECT_EQ(f.Panel10.color, colour::White);

    // A played deal shows the scores of the deal before: deal 1's entries, its negated first one
    // as -101.
    EXPECT_EQ(ScoreCaptions(v), (std::vector<std::string>{"-101", "102", "103", "104", "105", "106", "107", "108"}));
    EXPECT_EQ(f.Label16.caption, "Last Deal Result");

    EXPECT_FALSE(f.LDealEnded.visible);
    // Only visibility is reset; the caption written before stays.
    EXPECT_EQ(f.LDealEnded.caption, "Deal Ended  ");
    EXPECT_TRUE(f.Button3.enabled);
    EXPECT_FALSE(f.Button5.enabled);
    EXPECT_FALSE(f.Button4.enabled);
    EXPECT_FALSE(f.Panel24.visible);
    // Leader and CardCounter keep the 3 and 9 set before: showing a deal does not touch them.
    EXPECT_EQ(v.Leader, 3);
    EXPECT_EQ(v.CardCounter, 9);
    EXPECT_FALSE(f.Button1.enabled);
    EXPECT_FALSE(f.Button7.enabled);
}

TEST_F(DealDisplay, DealerLetterNamesThePlayers)
{
    struct Row {
        const char* dealer;
        int seat;
        const char* redLabel;
        std::vector<std::string> names;    // Label10, Label9, Label8, Label7
        std::vector<std::string> letters;  // Panel68, Panel69, Panel67, Panel66
    };
    const Row rows[] = {
        {"S", South, "LSouth", {"WEST", "NORTH", "EAST", "SOUTH"}, {"W", "N", "E", "S"}},
        {"N", North, "LNorth", {"EAST", "SOUTH", "WEST", "NORTH"}, {"E", "S", "W", "N"}},
        {"W", West, "LWest", {"NORTH", "EAST", "SOUTH", "WEST"}, {"N", "E", "S", "W"}},
        {"E", East, "LEast", {"SOUTH", "WEST", "NORTH", "EAST"}, {"S", "W", "N", "E"}},
    };
    for (const Row& r : rows) {
        SCOPED_TRACE(r.dealer);
        // The same deal index is reused for each dealer, and UndoDealMarks at the end takes its
        // marks off before the next row.
        MakeDeal(v, 1, r.dealer, "Talvo");
        Show(1);
        EXPECT_EQ(v.CurrentSeat, r.seat);
        EXPECT_EQ(v.Form1[r.redLabel].fontColor, colour::Red);
        // Label11 names the dealer, and the other four name labels start with the seat after the
        // dealer, so dealer S gives WEST, NORTH, EAST, SOUTH.
        EXPECT_EQ(v.Form1.Label11.caption, r.names[3]);
        EXPECT_EQ(Captions(v, {"Label10", "Label9", "Label8", "Label7"}), r.names);
        EXPECT_EQ(Captions(v, {"Panel68", "Panel69", "Panel67", "Panel66"}), r.letters);
        UndoDealMarks(v, 1);
    }
}

TEST_F(DealDisplay, ScoreAreaByDealKind)
{
    MakeDeal(v, 1, "S", "Talvo");
    MakeDeal(v, 2, "W", "Misere", {}, /*played=*/false);
    MakeDeal(v, 3, "N", "Trumps H");

    Show(1);  // deal 1 with plays: zeros, the designed caption kept
    // No deal comes before deal 1, so all eight scores read 0.
    EXPECT_EQ(ScoreCaptions(v), std::vector<std::string>(8, "0"));
    EXPECT_EQ(v.Form1.Label16.caption, "Deal   Score");

    // Set on purpose, so the next checks see an unplayed deal turn it off.
    v.Form1.Button4.enabled = true;
    Show(2);  // no plays: its own scores, ended at once
    EXPECT_EQ(ScoreCaptions(v), (std::vector<std::string>{"-201", "202", "203", "204", "205", "206", "207", "208"}));
    EXPECT_EQ(v.Form1.Label16.caption, "Current Deal Result - Game not played");
    // An unplayed deal shows as ended at once, with Button3 off.
    EXPECT_TRUE(v.Form1.LDealEnded.visible);
    EXPECT_FALSE(v.Form1.Button3.enabled);
    EXPECT_FALSE(v.Form1.Button4.enabled);

    Show(3);  // after an unplayed deal: still the deal before's scores
    // Deal 3 follows the unplayed deal 2 and so shows deal 2's scores, led by -201.
    EXPECT_EQ(ScoreCaptions(v)[0], "-201");
    EXPECT_EQ(v.Form1.Label16.caption, "Last Deal Result");
    EXPECT_FALSE(v.Form1.LDealEnded.visible);
    EXPECT_TRUE(v.Form1.Button3.enabled);
}

TEST_F(DealDisplay, DominoesModeAndContractMarks)
{
    struct Case {
        const char* game;
        bool played;
        bool dominoesMode;
        int contract;  // g marked for the dealer, 0 for none
    };
    // The cases show exact matching for most game names, prefix matching for contract 6
    // ("Trumps...") and 7 ("Dominoes..."), and dominoes mode for any name starting "Domino"; case
    // and trailing spaces count.
    const Case cases[] = {
        {"Dominoes", true, true, 7},
        {"Dominoes", false, true, 7},
        {"Domino", true, true, 0},  // played as Dominoes, marks nothing
        {"Dominoes left", true, true, 7},
        {"No Last Two", true, false, 1},
        {"No Hearts", true, false, 2},
        {"Talvo", true, false, 3},
        {"No Queens", true, false, 4},
        {"Misere", true, false, 5},
        {"Trumps D", true, false, 6},
        {"Trumps", true, false, 6},
        {"Trump", true, false, 0},
        {"talvo", true, false, 0},
        {"Talvo ", true, false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        ResetDealerTable(v.DealerTable);
        MakeDeal(v, 1, "S", c.game, {}, c.played);
        // Set to 5 so the check can see dominoes mode zero it while other games leave it.
        v.CardCounter = 5;
        Show(1);
        // Button3 needs a played deal outside dominoes mode, Button4 a played dominoes deal, and
        // Panel24 follows dominoes mode alone.
        const bool steppable = c.played && !c.dominoesMode;
        EXPECT_EQ(v.Form1.Label12.caption, c.game);
        EXPECT_EQ(v.Form1.Button3.enabled, steppable);
        EXPECT_EQ(v.Form1.Button4.enabled, c.played && c.dominoesMode);
        EXPECT_EQ(v.Form1.Panel24.visible, c.dominoesMode);
        EXPECT_EQ(v.CardCounter, c.dominoesMode ? 0 : 5);
        // The dealer is S, so the contract mark lands in South's row and every other GameChosen
        // entry must stay 0.
        for (int g = 1; g <= 7; ++g) EXPECT_EQ(v.DealerTable[South].GameChosen[g], g == c.contract ? 1 : 0) << g;
    }
}

TEST_F(DealDisplay, DoublingTestOfTheDealer)
{
    struct Case {
        const char* line;
        bool doubles;
    };
    // By these cases a line counts as a double of the dealer when it is "Max", begins "Double S",
    // or has "and S" at columns 10 to 14; case matters and Redouble never counts.
    const Case cases[] = {
        {"Max", true},
        {"Double S", true},
        {"Double S and W", true},
        {"Double W and S", true},      // "and S" at columns 10..14
        {"Double W, N and S", false},  // the dealer as the third seat
        {"Double WW and S", false},    // "and S" one column later
        {"Redouble S", false},
        {"Redouble W and S", false},
        {"double S", false},
        {"Double s", false},
        {"Double W and s", false},
        {"MAX", false},
        {"Double W and", false},  // shorter than 14 characters
        {"Double", false},
        {"", false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.line);
        ResetDealerTable(v.DealerTable);
        MakeDeal(v, 1, "S", "Talvo", {"", "", c.line, c.line});  // the dealer's own line is never tested
        Show(1);
        // Entries 1 and 2 keep the fresh 2 in every case; only entry 3 drops to 1 when the line
        // counts.
        EXPECT_EQ(v.DealerTable[South].OpenDoubles[1], 2);
        EXPECT_EQ(v.DealerTable[South].OpenDoubles[2], 2);
        EXPECT_EQ(v.DealerTable[South].OpenDoubles[3], c.doubles ? 1 : 2);
    }
}

TEST_F(DealDisplay, FirstDealOfEachDealerShowsAFreshRow)
{
    const char* dealers[] = {"S", "W", "N", "E"};
    // Each of the four deals has a different dealer, so each is that dealer's first.
    for (int n = 1; n <= 4; ++n) MakeDeal(v, n, dealers[n - 1], "Talvo", {"Max", "Max", "Max", ""});
    for (int n = 1; n <= 4; ++n) {
        // Controls are greyed and overwritten before each Show; a first deal must set all seven
        // back to enabled and all three to "2", even with Max bids in it.
        for (const char* name : {"LLastTwo", "LTalvo", "LDominoes"}) v.Form1[name].enabled = false;
        for (const char* name : {"Label49", "Label50", "Label51"}) v.Form1[name].caption = "x";
        Show(n);
        EXPECT_EQ(GamesLeftEnabled(v), std::vector<bool>(7, true)) << n;
        EXPECT_EQ(OwedDoubles(v), std::vector<std::string>(3, "2")) << n;
    }
}

TEST_F(DealDisplay, RowShowsTheDealerBeforeThisDealsMarks)
{
    const char* games[] = {"No Last Two", "No Hearts", "Talvo", "No Queens", "Misere", "Trumps S", "Dominoes"};
    for (int n = 1; n <= 7; ++n) MakeDeal(v, n, "W", games[n - 1], {n <= 3 ? "Double W" : "", "Max", "", ""});
    // Deals are shown in order so West's marks build up one deal at a time.
    for (int n = 1; n <= 7; ++n) Show(n);
    // The seventh deal of West: six contracts greyed, its own still open.
    EXPECT_EQ(GamesLeftEnabled(v), (std::vector<bool>{false, false, false, false, false, false, true}));
    // Player 1 doubled West three times: -1, shown "0"; player 2 six times.
    EXPECT_EQ(OwedDoubles(v), (std::vector<std::string>{"0", "0", "2"}));
    // The table already holds deal 7's own marks: player 2's seventh Max takes it to -5, one below
    // what the row showed.
    EXPECT_EQ(v.DealerTable[West].OpenDoubles[1], -1);
    EXPECT_EQ(v.DealerTable[West].OpenDoubles[2], -5);
    EXPECT_EQ(v.DealerTable[West].GameChosen[7], 1);

    // Taking the marks off goes back step by step.
    UndoDealMarks(v, 7);
    // Undoing deals 7 and 6 gives back two of player 2's marks and clears contract 6, while deal
    // 5's mark stays.
    UndoDealMarks(v, 6);
    EXPECT_EQ(v.DealerTable[West].OpenDoubles[2], -3);
    EXPECT_EQ(v.DealerTable[West].GameChosen[6], 0);
    EXPECT_EQ(v.DealerTable[West].GameChosen[5], 1);
}

TEST_F(DealDisplay, ReshowingLeavesTheBookkeepingAsFirstShown)
{
    MakeDeal(v, 1, "E", "Misere", {"Double E", "", "Double N and E", ""});
    MakeDeal(v, 2, "E", "Trumps C", {"Max", "Double E", "", "Max"});
    Show(1);
    Show(2);
    // The table and screen after deals 1 and 2 are the reference for both the reshows and the
    // undo-and-redo below.
    const DealerList table = v.DealerTable;
    const Snapshot screen(v);
    for (int i = 0; i < 3; ++i) ReshowDeal(v);
    EXPECT_TRUE(v.DealerTable == table);
    EXPECT_EQ(Difference(screen, Snapshot(v)), "");
    // Two entries drop to 1 from deal 1's two doubles of East, and Misere, deal 1's contract, is
    // greyed.
    EXPECT_EQ(OwedDoubles(v), (std::vector<std::string>{"1", "2", "1"}));
    EXPECT_FALSE(v.Form1.LMieser.enabled);

    // Previous Deal then Next deal comes back to the same.
    UndoDealMarks(v, 2);
    UndoDealMarks(v, 1);
    Show(1);
    Show(2);
    EXPECT_TRUE(v.DealerTable == table);
    EXPECT_EQ(Difference(screen, Snapshot(v)), "");
}

TEST_F(DealDisplay, OneContractChosenTwiceIsClearedByEitherUndo)
{
    MakeDeal(v, 1, "N", "Talvo");
    MakeDeal(v, 2, "N", "Talvo");
    Show(1);
    Show(2);
    EXPECT_FALSE(v.Form1.LTalvo.enabled);
    // GameChosen holds a flag, not a count: undoing either deal clears contract 3 although the
    // other deal still chose it.
    UndoDealMarks(v, 1);
    EXPECT_EQ(v.DealerTable[North].GameChosen[3], 0);
}

TEST_F(DealDisplay, UnknownDealerLetterBeforeAnyDeal)
{
    // Lower case "s" names no seat, so nothing is marked or taken off for this deal.
    MakeDeal(v, 1, "s", "Talvo", {"Double s", "Max", "", ""});
    for (const char* name : {"LTalvo", "LQueens"}) v.Form1[name].enabled = false;
    v.Form1.Label49.caption = "earlier";
    const DealerList table = v.DealerTable;
    Show(1);
    // With no known dealer the seat is 0 and the dealer-row controls keep whatever they held.
    EXPECT_EQ(v.CurrentSeat, 0);
    EXPECT_EQ(v.Form1.Label11.caption, "South");  // as designed
    EXPECT_FALSE(v.Form1.LTalvo.enabled);
    EXPECT_EQ(v.Form1.Label49.caption, "earlier");
    EXPECT_TRUE(v.DealerTable == table);
    EXPECT_EQ(v.Form1.Label12.caption, "Talvo");  // the rest of the deal still shows
    EXPECT_EQ(v.Form1.Label3.caption, "Max");
    EXPECT_EQ(v.Form1.HandCardImages[North][1]->picture, 27);
    UndoDealMarks(v, 1);
    ReshowDeal(v);
    EXPECT_TRUE(v.DealerTable == table);
}

TEST_F(DealDisplay, UnknownDealerLetterKeepsTheEarlierDealer)
{
    MakeDeal(v, 1, "W", "Talvo", {"Double W", "", "", ""});
    // The unknown "X" leaves deal 1's dealer, West, in place for the names.
    MakeDeal(v, 2, "X", "Misere", {"Max", "", "", ""});
    Show(1);
    const DealerList table = v.DealerTable;
    Show(2);
    EXPECT_EQ(v.CurrentSeat, West);
    EXPECT_EQ(v.Form1.Label11.caption, "WEST");
    EXPECT_EQ(v.Form1.Label10.caption, "NORTH");
    EXPECT_EQ(v.Form1.LWest.fontColor, colour::Navy);  // no name turns red
    // West's row as deal 1 left it, and deal 2 marks nobody.
    EXPECT_FALSE(v.Form1.LTalvo.enabled);
    // West's row as deal 1 left it: its "Double W" brings the first entry to 1.
    EXPECT_EQ(v.Form1.Label49.caption, "1");
    for (int i = 0; i < 2; ++i) ReshowDeal(v);
    EXPECT_TRUE(v.DealerTable == table);
    UndoDealMarks(v, 2);
    EXPECT_TRUE(v.DealerTable == table);
}

TEST_F(DealDisplay, DealIndexOutsideTheSessionChangesNothing)
{
    MakeDeal(v, 1, "S", "Talvo");
    Show(1);
    const DealerList table = v.DealerTable;
    const Snapshot screen(v);
    // Zero, negative and large indexes leave the table and the screen as they were, for each of
    // the four calls.
    for (int n : {0, -1, 29, 255}) {
        ShowDeal(v, n);
        ShowHands(v, n);
        ApplyDealMarks(v, n);
        UndoDealMarks(v, n);
    }
    // ReshowDeal with CurrentDeal 0 must also do nothing; CurrentDeal is put back before the
    // checks.
    v.CurrentDeal = 0;
    ReshowDeal(v);
    v.CurrentDeal = 1;
    EXPECT_TRUE(v.DealerTable == table);
    EXPECT_EQ(Difference(screen, Snapshot(v)), "");
}

TEST_F(DealDisplay, EmptyHandCellShowsNoFace)
{
    MakeDeal(v, 1, "S", "Talvo");
    v.Deals[1].NorthHand[4] = 0;
    // 0 and 99 are not cards, so both cells show no picture while the neighbours keep theirs,
    // North's fifth card being 26 + 5 = 31.
    v.Deals[1].EastHand[13] = 99;
    Show(1);
    EXPECT_EQ(v.Form1.HandCardImages[North][4]->picture, picture::None);
    EXPECT_EQ(v.Form1.HandCardImages[East][13]->picture, picture::None);
    EXPECT_EQ(v.Form1.HandCardImages[North][5]->picture, 31);
}

}  // namespace
