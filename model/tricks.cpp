// Trick play: Next Trick lays the next play row on the table, finds its
// winner and tallies it; Previous Trick shows the deal afresh and replays the
// tricks before the one on view.
#include "model/tricks.h"

#include <string_view>

#include "model/deal_display.h"
#include "model/replay_steps.h"
#include "model/tallies.h"
#include "model/text.h"

namespace {

constexpr int TrumpBonus = 100;  // a trump outranks every card of the led suit

int TrickValue(int card, int ledSuit, int trumpSuit)
{
    if (!IsCard(card)) return 0;
    if (SuitOf(card) == trumpSuit) return card + TrumpBonus;
    return SuitOf(card) == ledSuit ? card : 0;
}

// The seat of the highest trick value. Searching from the leader keeps the
// lead with the leader when a broken row leaves no card worth anything.
int TrickWinner(const Viewer& v, int trumpSuit)
{
    const int ledSuit = SuitOf(v.TrickCards[v.Leader]);
    int winner = v.Leader, best = TrickValue(v.TrickCards[winner], ledSuit, trumpSuit);
    for (int s = NextSeat(v.Leader); s != v.Leader; s = NextSeat(s)) {
        const int value = TrickValue(v.TrickCards[s], ledSuit, trumpSuit);
        if (value > best) winner = s, best = value;
    }
    return winner;
}

void ColourFrames(Viewer& v, Rgb colour)
{
    for (int s = 1; s <= SeatCount; ++s) v.Form1.TableFramePanels[s]->color = colour;
}

// Lays play row TrickNumber, frames its leader and winner and tallies it.
void PlayTrick(Viewer& v)
{
    MainWindowState& f = v.Form1;
    const OneDeal& deal = DealOnView(v);
    const PlayRow& row = deal.Plays[v.TrickNumber];
    ColourFrames(v, colour::Yellow);
    // Columns start with the dealer, whoever leads.
    for (int c = 1; c <= SeatCount; ++c) {
        const int s = v.CurrentSeat;
        ShowFace(v, *f.TableCardImages[s], row[c]);
        v.TrickCards[s] = row[c];
        RemoveFromHand(v, s, row[c]);
        v.CurrentSeat = NextSeat(s);
    }
    const int trumpSuit = TrumpSuitOf(deal.SelectedGame);
    const int winner = TrickWinner(v, trumpSuit);
    f.TableFramePanels[v.Leader]->color = colour::Red;
    f.TableFramePanels[winner]->color = colour::Navy;
    v.Leader = winner;
    TallyTrick(v, winner);
    for (int s = 1; s <= SeatCount; ++s) f.TableFramePanels[s]->visible = true;
}

// Raises the trick number and lays that row, as Next Trick and the replay
// of Previous Trick both do.
void LayNextTrick(Viewer& v)
{
    MainWindowState& f = v.Form1;
    ++v.TrickNumber;
    if (v.TrickNumber == 1) {
        f.Button5.enabled = false;
        v.Leader = v.CurrentSeat;  // the dealer leads the first trick
        for (int s = 1; s <= SeatCount; ++s) f.TableCardImages[s]->visible = true;
    } else if (v.TrickNumber == 2) {
        f.Button5.enabled = true;
    }
    PlayTrick(v);
}

// Trick 13 is the last; a row beginning with the end marker has no trick.
bool HasTrickToLay(const Viewer& v)
{
    return HasDealOnView(v) && IsSeat(v.CurrentSeat) && v.TrickNumber < TrickCount
        && DealOnView(v).Plays[v.TrickNumber + 1][1] != EndOfPlays;
}

// First slot from 1 to last whose picture is on view, 0 when there is none.
int FirstVisibleSlot(const OneBased<Element*, HandSize>& slots, int last)
{
    for (int i = 1; i <= last; ++i)
        if (slots[i]->visible) return i;
    return 0;
}

int SlotHolding(const Hand& hand, int card)
{
    for (int i = 1; i <= HandSize; ++i)
        if (hand[i] == card) return i;
    return 0;
}

}  // namespace

void NextTrick(Viewer& v)
{
    if (!HasTrickToLay(v)) return;
    MainWindowState& f = v.Form1;
    LayNextTrick(v);
    f.LTNumber.caption = IntToStr(v.TrickNumber);
    if (v.TrickNumber == TrickCount) {
        f.Button3.enabled = false;
        f.LDealEnded.visible = true;
    }
    if (DealOnView(v).Plays[v.TrickNumber + 1][1] == EndOfPlays) ShowDealResult(v, f.Button3);
}

void PreviousTrick(Viewer& v)
{
    const int shown = v.TrickNumber;
    if (!HasDealOnView(v) || shown < 2) return;  // the button is enabled from trick 2 on
    ReshowDeal(v);
    for (int t = 1; t < shown; ++t) LayNextTrick(v);
    v.Form1.LTNumber.caption = IntToStr(shown - 1);
}

// The leftmost card on view goes, and the cards left of the played one move
// one slot right, so every hand stays packed against its rightmost slot in
// dealt order. A cell that is no card, or a card the seat does not hold,
// leaves the hand as it is.
void RemoveFromHand(Viewer& v, int seat, int card)
{
    if (!IsCard(card)) return;
    Hand& hand = v.HandCards[seat];
    OneBased<Element*, HandSize>& slots = v.Form1.HandCardImages[seat];
    const int played = SlotHolding(hand, card);
    const int leftmost = FirstVisibleSlot(slots, played);
    if (played == 0 || leftmost == 0) return;
    slots[leftmost]->visible = false;
    for (int i = played - 1; i >= 1; --i) {
        slots[i + 1]->picture = slots[i]->picture;
        hand[i + 1] = hand[i];
    }
    for (int i = 1; i <= leftmost; ++i) hand[i] = 0;
}
