// Deal navigation: Next deal, Re-Deal and Previous Deal. Each shows a deal
// from its start and keeps the dealer bookkeeping so that, while deal n is on
// view, the marks of deals 1..n are applied once each.
#include "model/navigation.h"

#include <string>

#include "model/deal_display.h"
#include "model/replay_steps.h"

// Neither step does anything until a session has put a deal on view.
void NextDeal(Viewer& v)
{
    if (!HasDealOnView(v)) return;
    MainWindowState& f = v.Form1;
    const bool atLastDeal = v.CurrentDeal == DealCount;
    if (atLastDeal) v.beep();
    else ++v.CurrentDeal;

    if (v.CurrentDeal == DealCount) {
        f.LDealEnded.caption = std::string(caption::GameOver);
        f.Button1.enabled = false;
    } else if (v.CurrentDeal == 2) {
        f.Button2.enabled = true;
    }
    // Staying on the last deal shows it again without marking it twice.
    if (atLastDeal) ReshowDeal(v);
    else ShowDeal(v, v.CurrentDeal);
}

void ReDeal(Viewer& v)
{
    if (HasDealOnView(v)) ReshowDeal(v);
}

void PreviousDeal(Viewer& v)
{
    if (!HasDealOnView(v)) return;
    MainWindowState& f = v.Form1;
    UndoDealMarks(v, v.CurrentDeal);
    if (v.CurrentDeal > 1) {
        UndoDealMarks(v, v.CurrentDeal - 1);
        --v.CurrentDeal;
    } else {
        v.beep();
    }

    if (v.CurrentDeal == DealCount - 1) {
        f.LDealEnded.caption = std::string(caption::DealEnded);
        f.Button1.enabled = true;
    } else if (v.CurrentDeal == 1) {
        f.Button2.enabled = false;
    }
    // Shows the deal before and applies its marks again.
    ShowDeal(v, v.CurrentDeal);
}
