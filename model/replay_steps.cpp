/*
 * Small steps shared by the replay code: checking that a deal is on view, showing one card's face,
 * and showing a finished deal's scores.
 */
#include "model/replay_steps.h"

#include <string>

#include "model/text.h"

bool HasDealOnView(const Viewer& v) { return v.CurrentDeal >= 1 && v.CurrentDeal <= DealCount; }

const OneDeal& DealOnView(const Viewer& v) { return v.Deals[v.CurrentDeal]; }

void ShowFace(Viewer& v, Element& image, int card)
{
    // A pass (0) or EndOfPlays is no card and clears the picture.
    image.picture = IsCard(card) ? v.Form1.CardFaceImages[card]->picture : picture::None;
}

void ShowDealResult(Viewer& v, Element& stepButton)
{
    MainWindowState& f = v.Form1;
    f.LDealEnded.visible = true;
    stepButton.enabled = false;
    // Labels 1..4 take the deal's own scores and 5..8 the running scores, in the seat order that
    // FillScoreTable stores.
    for (int k = 1; k <= f.ScoreLabels.size(); ++k) f.ScoreLabels[k]->caption = IntToStr(v.ScoreTable[v.CurrentDeal][k]);
    f.Label16.caption = std::string(caption::CurrentDealResult);
}
