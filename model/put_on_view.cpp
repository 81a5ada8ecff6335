// What a load does once the file is read: the dealer bookkeeping starts
// afresh, the session's texts and scores go on view, and deal 1 is shown.
#include "model/put_on_view.h"

#include <string>
#include <utility>

#include "model/aliases.h"
#include "model/deal_display.h"
#include "model/texts.h"

namespace {

constexpr Integer OwedDoublesAtStart = 2;  // each other player may double a dealer twice

// The scores of a deal whose dealer letter names no seat read as North's.
int ScoreDealer(const std::string& dealer)
{
    const int seat = SeatOfLetter(dealer);
    return IsSeat(seat) ? seat : North;
}

// Dealer-first file columns into seat order.
void FillScoreTable(Viewer& v)
{
    for (int d = 1; d <= DealCount; ++d) {
        const OneDeal& deal = v.Deals[d];
        const int dealer = ScoreDealer(deal.Dealer);
        for (int seat = 1; seat <= SeatCount; ++seat) {
            const int column = ColumnOfSeat(dealer, seat);
            v.ScoreTable[d][seat] = deal.DealScore[column];
            v.ScoreTable[d][seat + SeatCount] = deal.RunningScore[column];
        }
    }
}

void ShowSessionTexts(Viewer& v)
{
    MainWindowState& f = v.Form1;
    auto shown = [&](const std::string& fileText) { return DisplayText(fileText, v.SessionEncoding); };
    f.Label2.visible = true;
    f.Label2.caption = shown(v.Session.EventDate);
    for (Element* label : {&f.Label4, &f.Label11, &f.Label12, &f.Label1, &f.Label3, &f.Label5, &f.Label6})
        label->visible = true;
    f.LNorth.caption = AliasOf(v.PlayerAliases, shown(v.Session.NorthName));
    f.LSouth.caption = AliasOf(v.PlayerAliases, shown(v.Session.SouthName));
    f.LWest.caption = AliasOf(v.PlayerAliases, shown(v.Session.WestName));
    f.LEast.caption = AliasOf(v.PlayerAliases, shown(v.Session.EastName));
}

}  // namespace

void ResetDealerTable(DealerList& table)
{
    for (DealerStatus& status : table) {
        status.GameChosen.fill(0);
        status.OpenDoubles.fill(OwedDoublesAtStart);
    }
}

void PutOnView(Viewer& v, LoadedSession&& loaded)
{
    ResetDealerTable(v.DealerTable);
    v.Session = std::move(loaded.header);
    v.Deals = std::move(loaded.deals);
    v.SessionEncoding = loaded.encoding;
    // Re-Deal once any session has had a card to replay; nothing disables it.
    if (loaded.anyCard) v.Form1.Button7.enabled = true;
    ShowSessionTexts(v);
    FillScoreTable(v);
    v.CurrentDeal = 1;
    ShowDeal(v, 1);
    v.Form1.LTrickNumber.visible = true;
    v.Form1.LTNumber.visible = true;
    v.Form1.Button1.enabled = true;
    v.Form1.Button2.enabled = false;
    v.Form1.LDealEnded.caption = std::string(caption::DealEnded);
}
