// Showing one deal from scratch at trick 0, and the dealer bookkeeping:
// which contracts each dealer has chosen and which doubles of it are owed.
#include "model/deal_display.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include "model/contracts.h"
#include "model/doubles.h"
#include "model/replay_steps.h"
#include "model/text.h"
#include "model/texts.h"

namespace {

// Designed names of the fixed groups, in the order their index says.
constexpr std::array<std::string_view, SeatCount> SeatNameLabels = {"LSouth", "LWest", "LNorth", "LEast"};  // by Seat
constexpr std::array<std::string_view, 4> ColumnLetterPanels = {"Panel68", "Panel69", "Panel67", "Panel66"};  // players 1..4
constexpr std::array<std::string_view, 4> BiddingTextLabels = {"Label1", "Label3", "Label5", "Label6"};  // players 1..4
constexpr std::array<std::string_view, 3> OwedDoublesLabels = {"Label49", "Label50", "Label51"};  // players 1..3

bool IsDeal(int n) { return n >= 1 && n <= DealCount; }

// Whether a bidding line doubles the dealer: "Max", the dealer as the first
// doubled seat, or as the second one right after "and " at columns 10..14.
bool DoublesDealer(const std::string& line, const std::string& dealer)
{
    const std::string first = "Double " + dealer;
    const std::string second = "and " + dealer;
    return line == MaxLine || Columns(line, 1, 8) == first || Columns(line, 10, 14) == second;
}

// Marks deal n on its dealer's row (step +1) or takes the marks off (step -1).
// A deal whose dealer letter names no seat has no row and is never marked, so
// marking and unmarking stay exact inverses.
void MarkDeal(Viewer& v, int n, int step)
{
    if (!IsDeal(n)) return;
    const OneDeal& deal = v.Deals[n];
    const int seat = SeatOfLetter(deal.Dealer);
    if (!IsSeat(seat)) return;
    DealerStatus& row = v.DealerTable[seat];
    if (const int g = ContractIndex(deal.SelectedGame)) row.GameChosen[g] = step > 0 ? 1 : 0;
    for (int k = 1; k <= 3; ++k)
        if (DoublesDealer(deal.Bidding[k], deal.Dealer)) row.OpenDoubles[k] -= step;
}

void ClearDealView(Viewer& v)
{
    MainWindowState& f = v.Form1;
    for (int seat = 1; seat <= SeatCount; ++seat)
        for (int slot = 1; slot <= HandSize; ++slot) f.HandCardImages[seat][slot]->visible = true;
    for (int i = 1; i <= PairCount; ++i) {
        f.DoublesPanels[i]->color = colour::White;
        v.PairDoubles[i] = 0;
    }
    f.LDealEnded.visible = false;
    v.TrickNumber = 0;
    f.Button3.enabled = true;
    f.Button5.enabled = false;
    for (int seat = 1; seat <= SeatCount; ++seat) f.TableCardImages[seat]->visible = false;
    for (int seat = 1; seat <= SeatCount; ++seat) {
        f.TakenCountLabels[seat]->visible = false;
        for (int slot = 1; slot <= HandSize; ++slot) {
            f.TakenCardImages[seat][slot]->visible = false;
            v.TakenHearts[seat][slot] = 0;
        }
    }
    f.LTNumber.caption = IntToStr(0);
}

// The dealer's name turns red and the bidding area names the players in
// bidding order. An unknown dealer letter leaves all of it as it was.
void ShowDealer(Viewer& v, const OneDeal& deal)
{
    MainWindowState& f = v.Form1;
    for (std::string_view label : SeatNameLabels) f[label].fontColor = colour::Navy;
    const int dealer = SeatOfLetter(deal.Dealer);
    if (!IsSeat(dealer)) return;
    f[SeatNameLabels[dealer - 1]].fontColor = colour::Red;
    f.Label11.caption = SeatNameOf(dealer).word;
    for (int player = 1; player <= PlayerCount; ++player) {
        const SeatName& seat = SeatNameOf(PlayerSeat(dealer, player));
        f.BiddingNameLabels[player]->caption = seat.word;
        f[ColumnLetterPanels[player - 1]].caption = seat.letter;
    }
    v.CurrentSeat = static_cast<Byte>(dealer);
}

// The dealer's row as it stood before this deal: contracts already chosen
// are greyed, owed doubles shown never below 0.
void ShowDealerRow(Viewer& v, const DealerStatus& row)
{
    MainWindowState& f = v.Form1;
    for (int g = 1; g <= ContractCount; ++g) f[Contracts[g - 1].gamesLeftLabel].enabled = row.GameChosen[g] != 1;
    for (int k = 1; k <= 3; ++k) f[OwedDoublesLabels[k - 1]].caption = IntToStr(std::max(0, row.OpenDoubles[k]));
}

void ShowScores(Viewer& v, int n, bool hasPlays)
{
    MainWindowState& f = v.Form1;
    if (!hasPlays) {
        f.LDealEnded.visible = true;
        f.Button3.enabled = false;
        for (int j = 1; j <= 8; ++j) f.ScoreLabels[j]->caption = IntToStr(v.ScoreTable[n][j]);
        f.Label16.caption = caption::GameNotPlayed;
    } else if (n > 1) {
        for (int j = 1; j <= 8; ++j) f.ScoreLabels[j]->caption = IntToStr(v.ScoreTable[n - 1][j]);
        f.Label16.caption = caption::LastDealResult;
    } else {
        for (int j = 1; j <= 8; ++j) f.ScoreLabels[j]->caption = IntToStr(0);
    }
}

void SetMode(Viewer& v, const OneDeal& deal, bool hasPlays)
{
    MainWindowState& f = v.Form1;
    for (int seat = 1; seat <= SeatCount; ++seat) f.TableFramePanels[seat]->visible = false;
    for (int c = 1; c <= CardCount; ++c) f.DominoesCardImages[c]->visible = false;
    if (IsDominoesMode(deal.SelectedGame)) {
        f.Button3.enabled = false;
        f.Button4.enabled = hasPlays;
        f.Panel24.visible = true;
        v.CardCounter = 0;
    } else {
        f.Button4.enabled = false;
        f.Panel24.visible = false;
    }
}

void ShowHand(Viewer& v, int seat, const Hand& hand)
{
    for (int slot = 1; slot <= HandSize; ++slot) ShowFace(v, *v.Form1.HandCardImages[seat][slot], hand[slot]);
}

}  // namespace

void ShowHands(Viewer& v, int n)
{
    if (!IsDeal(n)) return;
    const OneDeal& deal = v.Deals[n];
    ShowHand(v, North, deal.NorthHand);
    ShowHand(v, South, deal.SouthHand);
    ShowHand(v, East, deal.EastHand);
    ShowHand(v, West, deal.WestHand);
}

void ApplyDealMarks(Viewer& v, int n) { MarkDeal(v, n, +1); }

void UndoDealMarks(Viewer& v, int d) { MarkDeal(v, d, -1); }

void ShowDeal(Viewer& v, int n)
{
    if (!IsDeal(n)) return;
    const OneDeal& deal = v.Deals[n];
    MainWindowState& f = v.Form1;
    const bool hasPlays = deal.Plays[1][1] != EndOfPlays;

    ClearDealView(v);
    f.Label4.caption = IntToStr(deal.DealNumber);
    ShowDealer(v, deal);
    ShowHands(v, n);
    v.HandCards[South] = deal.SouthHand;
    v.HandCards[West] = deal.WestHand;
    v.HandCards[North] = deal.NorthHand;
    v.HandCards[East] = deal.EastHand;
    f.Label12.caption = DisplayText(deal.SelectedGame, v.SessionEncoding);
    // Before any deal has named a dealer there is no row to show.
    if (IsSeat(v.CurrentSeat)) ShowDealerRow(v, v.DealerTable[v.CurrentSeat]);
    ApplyDealMarks(v, n);
    for (int k = 1; k <= PlayerCount; ++k) f[BiddingTextLabels[k - 1]].caption = DisplayText(ParseDoubles(v, deal.Bidding[k], k), v.SessionEncoding);
    ShowScores(v, n, hasPlays);
    SetMode(v, deal, hasPlays);
}

void ReshowDeal(Viewer& v)
{
    UndoDealMarks(v, v.CurrentDeal);
    ShowDeal(v, v.CurrentDeal);
}
