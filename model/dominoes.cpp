// Dominoes card stepping: Next Card shows the deal's play cells one at a
// time, a card leaving its hand for the tiles, a pass showing the card back.
#include "model/dominoes.h"

#include "model/replay_steps.h"
#include "model/tricks.h"

namespace {

constexpr Byte Pass = 0;

// Cell k (1..200) of a deal's play rows, row by row.
Byte Cell(const OneDeal& deal, int k) { return deal.Plays[(k - 1) / SeatCount + 1][(k - 1) % SeatCount + 1]; }

// The cell after k is the end marker, or k is the last cell the rows hold.
bool IsLastCell(const OneDeal& deal, int k) { return k == PlayCellCount || Cell(deal, k + 1) == EndOfPlays; }

bool HasCellToShow(const Viewer& v)
{
    if (!HasDealOnView(v) || !IsSeat(v.CurrentSeat)) return false;
    const OneDeal& deal = DealOnView(v);
    return IsDominoesMode(deal.SelectedGame) && v.CardCounter >= 0
        && v.CardCounter < PlayCellCount && Cell(deal, v.CardCounter + 1) != EndOfPlays;
}

void ShowFrame(Element& frame, Rgb colour)
{
    frame.color = colour;
    frame.visible = true;
}

// Red for the seat on turn; yellow for the one before and navy for the one
// after, once each has had a cell.
void FrameTurn(Viewer& v, int s)
{
    MainWindowState& f = v.Form1;
    ShowFrame(*f.TableFramePanels[s], colour::Red);
    const int before = PreviousSeat(s), after = NextSeat(s);
    if (f.TableCardImages[before]->visible) ShowFrame(*f.TableFramePanels[before], colour::Yellow);
    if (f.TableCardImages[after]->visible) ShowFrame(*f.TableFramePanels[after], colour::Navy);
    f.TableCardImages[s]->visible = true;
}

void ShowCell(Viewer& v, int s, int cell)
{
    MainWindowState& f = v.Form1;
    if (cell == Pass) {
        f.TableCardImages[s]->picture = f.CardBackHolder.picture;
        return;
    }
    ShowFace(v, *f.TableCardImages[s], cell);
    if (!IsCard(cell)) return;
    f.DominoesCardImages[cell]->visible = true;
    RemoveFromHand(v, s, cell);
}

}  // namespace

void NextCard(Viewer& v)
{
    if (!HasCellToShow(v)) return;
    const OneDeal& deal = DealOnView(v);
    const int k = ++v.CardCounter;
    // CurrentSeat holds the dealer throughout.
    const int s = ColumnSeat(v.CurrentSeat, (k - 1) % SeatCount + 1);
    FrameTurn(v, s);
    ShowCell(v, s, Cell(deal, k));
    if (IsLastCell(deal, k)) ShowDealResult(v, v.Form1.Button4);
}
