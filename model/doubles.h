#pragma once
// Reading one bidding line.
#include <string>
#include <string_view>

#include "model/viewer.h"

// Returns the display text of player's bidding line; counts its doubles into
// PairDoubles and recolours the doubles matrix.
std::string ParseDoubles(Viewer& v, const std::string& line, int player);

// The whole bidding line of a player who doubled all three others.
inline constexpr std::string_view MaxLine = "Max";
