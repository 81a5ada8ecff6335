// The taken-cards strips: after each trick its winner's strip shows what the
// deal's contract counts against it.
#include "model/tallies.h"

#include <algorithm>
#include <array>
#include <functional>
#include <string>
#include <string_view>

#include "model/replay_steps.h"
#include "model/text.h"

namespace {

using HeartsTable = decltype(Viewer::TakenHearts);
using Strip = OneBased<Element*, HandSize>;

constexpr int AceOfHeartsBonus = 2;  // the ace of hearts counts three
constexpr int LastButOneTrick = 12, LastTrick = 13;

constexpr std::string_view KingTaken = "K";
constexpr std::string_view LastButOneTaken = "-2";
constexpr std::string_view LastTaken = "-1";
constexpr std::string_view BothLastTaken = "Both";

bool TrickHolds(const Viewer& v, int card)
{
    for (int s = 1; s <= SeatCount; ++s)
        if (v.TrickCards[s] == card) return true;
    return false;
}

// 0 when the strip is full.
int FirstHiddenSlot(const Strip& strip)
{
    for (int i = 1; i <= HandSize; ++i)
        if (!strip[i]->visible) return i;
    return 0;
}

void ShowTaken(Viewer& v, int seat, int slot, int picture)
{
    Element& image = *v.Form1.TakenCardImages[seat][slot];
    image.picture = picture;
    image.visible = true;
}

void ShowTakenCard(Viewer& v, int seat, int slot, int card)
{
    ShowTaken(v, seat, slot, v.Form1.CardFaceImages[card]->picture);
}

void ShowTakenCount(Viewer& v, int seat, std::string_view text)
{
    Element& label = *v.Form1.TakenCountLabels[seat];
    label.caption = std::string(text);
    label.visible = true;
}

// "Misere" and the trump contracts: a card back per trick won.
void TallyTrickWon(Viewer& v, int w)
{
    const int slot = FirstHiddenSlot(v.Form1.TakenCardImages[w]);
    if (slot == 0) return;
    ShowTaken(v, w, slot, v.Form1.CardBackHolder.picture);
    ShowTakenCount(v, w, IntToStr(slot));
}

// The queens in seat order, South first.
void TallyQueens(Viewer& v, int w)
{
    for (int s = 1; s <= SeatCount; ++s) {
        const int card = v.TrickCards[s];
        const int slot = FirstHiddenSlot(v.Form1.TakenCardImages[w]);
        if (!IsQueen(card) || slot == 0) continue;
        ShowTakenCard(v, w, slot, card);
        ShowTakenCount(v, w, IntToStr(slot));
    }
}

// Entries 1..m of the seat's row of a copy of table in descending order.
HeartsTable SortHeartsDescending(HeartsTable table, int seat, int m)
{
    auto& row = table[seat];
    std::sort(row.begin(), row.begin() + std::clamp(m, 0, HandSize), std::greater<>());
    return table;
}

void TakeHeart(OneBased<Integer, HandSize>& row, int card)
{
    auto free = std::find_if(row.begin(), row.end(), [](Integer entry) { return entry <= 0; });
    if (free != row.end()) *free = card;
}

// The strip shows every heart taken, highest first.
void TallyHearts(Viewer& v, int w)
{
    for (int s = 1; s <= SeatCount; ++s)
        if (IsHeart(v.TrickCards[s])) TakeHeart(v.TakenHearts[w], v.TrickCards[s]);
    const auto& row = v.TakenHearts[w];
    int held = 0;
    while (held < HandSize && row[held + 1] > 0) ++held;
    if (held == 0) return;
    v.TakenHearts = SortHeartsDescending(v.TakenHearts, w, held);
    for (int j = 1; j <= held; ++j) ShowTakenCard(v, w, j, row[j]);
    ShowTakenCount(v, w, IntToStr(held + (row[1] == AceOfHearts ? AceOfHeartsBonus : 0)));
}

void TallyKing(Viewer& v, int w)
{
    if (!TrickHolds(v, KingOfHearts)) return;
    ShowTakenCard(v, w, 1, KingOfHearts);
    ShowTakenCount(v, w, KingTaken);
}

// Trick 12 shows in slot 1, trick 13 in slot 2.
void TallyLastTwo(Viewer& v, int w)
{
    const int back = v.Form1.CardBackHolder.picture;
    if (v.TrickNumber == LastButOneTrick) {
        ShowTaken(v, w, 1, back);
        ShowTakenCount(v, w, LastButOneTaken);
    } else if (v.TrickNumber == LastTrick) {
        const bool wonLastButOne = v.Form1.TakenCardImages[w][1]->visible;
        ShowTaken(v, w, 2, back);
        ShowTakenCount(v, w, wonLastButOne ? BothLastTaken : LastTaken);
    }
}

}  // namespace

// Reads the trick just laid from TrickCards (seat order) and TrickNumber.
void TallyTrick(Viewer& v, int winner)
{
    switch (TallyOf(DealOnView(v).SelectedGame)) {
    case Tally::TricksWon: TallyTrickWon(v, winner); break;
    case Tally::Queens: TallyQueens(v, winner); break;
    case Tally::Hearts: TallyHearts(v, winner); break;
    case Tally::KingOfHearts: TallyKing(v, winner); break;
    case Tally::LastTwo: TallyLastTwo(v, winner); break;
    case Tally::None: break;
    }
}
