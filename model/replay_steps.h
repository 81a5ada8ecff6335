#pragma once
// What trick play, the taken-cards tallies, Dominoes stepping and deal
// navigation share: the small steps more than one of them takes.
#include <string_view>

#include "model/contracts.h"
#include "model/texts.h"
#include "model/viewer.h"

constexpr int TrickCount = 13;
constexpr int PlayCellCount = PlayRowCount * SeatCount;

// True once a session has put a deal on view (CurrentDeal 1..28).
bool HasDealOnView(const Viewer& v);
const OneDeal& DealOnView(const Viewer& v);

// Puts the face of card into a picture element; a cell that is no card shows nothing.
void ShowFace(Viewer& v, Element& image, int card);

// The end of a replayed deal: the deal-ended label, the deal's own scores
// under "Current Deal Result", and its step button disabled.
void ShowDealResult(Viewer& v, Element& stepButton);
