#pragma once
// Showing one deal from scratch, and the dealer bookkeeping it keeps.
#include <string>
#include <string_view>

#include "model/viewer.h"

// Returns the display text of player's bidding line; counts its doubles into
// PairDoubles and recolours the doubles matrix.
std::string ParseDoubles(Viewer& v, const std::string& line, int player);

void ShowDeal(Viewer& v, int n);
void ShowHands(Viewer& v, int n);
void ApplyDealMarks(Viewer& v, int n);
void UndoDealMarks(Viewer& v, int d);
void ReshowDeal(Viewer& v);

// The whole bidding line of a player who doubled all three others.
inline constexpr std::string_view MaxLine = "Max";
