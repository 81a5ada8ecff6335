// Deal navigation: the buttons and captions at the ends of the session, the
// beep, and the dealer bookkeeping kept in step with the deal on view.
#include <gtest/gtest.h>

#include "replay_fixture.h"

namespace {

enum class Click { Next, Previous, ReDeal, Load, LoadWithoutCards };

void Press(Replay& r, Click click)
{
    switch (click) {
    case Click::Next: NextDeal(r.v); break;
    case Click::ReDeal: ReDeal(r.v); break;
    case Click::Previous: PreviousDeal(r.v); break;
    case Click::Load: r.Load(); break;
    case Click::LoadWithoutCards:
        for (int d = 1; d <= DealCount; ++d) r.SetDeal(d, r.v.Deals[d].Dealer, r.v.Deals[d].SelectedGame, {});
        r.Load();
        break;
    }
}

struct Moment {
    Click click;
    int times;
    int deal;
    bool nextDeal, previousDeal;
    const char* dealEnded;
    int beeps;
};

TEST(Navigation, ButtonsCaptionsAndBeepsAlongTheSession)
{
    const Moment moments[] = {
        {Click::Load, 1, 1, true, false, "Deal Ended  ", 0},
        {Click::Next, 1, 2, true, true, "Deal Ended  ", 0},
        {Click::Next, 25, 27, true, true, "Deal Ended  ", 0},
        {Click::Next, 1, 28, false, true, "Game Over  ", 0},
        {Click::ReDeal, 1, 28, false, true, "Game Over  ", 0},
        {Click::Next, 1, 28, false, true, "Game Over  ", 1},  // past the last deal
        {Click::Previous, 1, 27, true, true, "Deal Ended  ", 1},
        {Click::Previous, 25, 2, true, true, "Deal Ended  ", 1},
        {Click::Previous, 1, 1, true, false, "Deal Ended  ", 1},
        {Click::ReDeal, 1, 1, true, false, "Deal Ended  ", 1},
        {Click::Previous, 1, 1, true, false, "Deal Ended  ", 2},  // before the first deal
        {Click::Next, 27, 28, false, true, "Game Over  ", 2},
        {Click::Load, 1, 1, true, false, "Deal Ended  ", 2},
        {Click::LoadWithoutCards, 1, 1, true, false, "Deal Ended  ", 2},  // Re-Deal stays enabled
    };
    Replay r;
    r.SetDeal(3, "N", "Misere", OwnSuitRows(1));
    int step = 0;
    for (const Moment& m : moments) {
        SCOPED_TRACE("moment " + std::to_string(++step));
        for (int i = 0; i < m.times; ++i) Press(r, m.click);
        EXPECT_EQ(r.v.CurrentDeal, m.deal);
        EXPECT_EQ(r.v.Form1.Label4.caption, std::to_string(m.deal));  // shown from its start
        EXPECT_EQ(r.v.TrickNumber, 0);
        EXPECT_EQ(r.v.Form1.Button1.enabled, m.nextDeal);
        EXPECT_EQ(r.v.Form1.Button2.enabled, m.previousDeal);
        EXPECT_TRUE(r.v.Form1.Button7.enabled);  // once a session had a card, whatever comes after
        EXPECT_EQ(r.v.Form1.LDealEnded.caption, m.dealEnded);
        EXPECT_EQ(r.beeps, m.beeps);
    }
}

// While deal n is on view each of deals 1..n is marked once: going back to a
// deal, re-dealing it, or stopping at either end shows the bookkeeping as it
// stood when the deal was first reached.
TEST(Navigation, BookkeepingFollowsTheDealOnView)
{
    const char* contracts[] = {"No Last Two", "No Hearts", "Talvo", "No Queens", "Misere", "Trumps S", "Dominoes"};
    Replay r;
    for (int d = 1; d <= DealCount; ++d) {
        OneDeal& deal = r.v.Deals[d];
        deal.SelectedGame = contracts[(d - 1) % ContractCount];
        if (d % 3 == 0) deal.Bidding[1] = "Max";
        if (d % 2 == 0) deal.Bidding[2] = "Double " + deal.Dealer;
    }
    r.SetDeal(5, "S", "Misere", OwnSuitRows(13)).Bidding[1] = "Max";
    r.Load();

    OneBased<DealerList, DealCount> reached;
    reached[1] = r.v.DealerTable;
    for (int d = 2; d <= DealCount; ++d) {
        NextDeal(r.v);
        reached[d] = r.v.DealerTable;
        if (d == 5) r.NextTricks(3);  // in the middle of a replay
        ReDeal(r.v);
        ReDeal(r.v);
        SCOPED_TRACE("re-dealt " + std::to_string(d));
        ExpectSameDealers(r.v.DealerTable, reached[d]);
    }
    // Dealers S, W, N, E in turn have each chosen all seven contracts.
    for (const DealerStatus& dealer : r.v.DealerTable)
        for (Integer chosen : dealer.GameChosen) EXPECT_EQ(chosen, 1);
    EXPECT_EQ(r.v.DealerTable[South].OpenDoubles[1], 2 - 3);  // "Max" in deals 5, 9 and 21
    EXPECT_EQ(r.v.DealerTable[South].OpenDoubles[2], 2);

    NextDeal(r.v);
    ExpectSameDealers(r.v.DealerTable, reached[DealCount]);
    for (int d = DealCount - 1; d >= 1; --d) {
        PreviousDeal(r.v);
        SCOPED_TRACE("back at " + std::to_string(d));
        ExpectSameDealers(r.v.DealerTable, reached[d]);
    }
    PreviousDeal(r.v);
    ExpectSameDealers(r.v.DealerTable, reached[1]);
    NextDeal(r.v);
    ExpectSameDealers(r.v.DealerTable, reached[2]);
    EXPECT_EQ(r.beeps, 2);
}

TEST(Navigation, NothingHappensBeforeADealIsOnView)
{
    Replay r;
    const Snapshot before(r.v);
    ReDeal(r.v);
    NextDeal(r.v);
    PreviousDeal(r.v);
    EXPECT_EQ(r.v.CurrentDeal, 0);
    EXPECT_EQ(r.beeps, 0);
    EXPECT_EQ(Difference(before, Snapshot(r.v)), "");
    for (const DealerStatus& dealer : r.v.DealerTable) EXPECT_EQ(dealer.OpenDoubles[1], 0);
}

}  // namespace
