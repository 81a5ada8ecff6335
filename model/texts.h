#pragma once
// The captions the viewer writes.
#include <string_view>

namespace caption {
inline constexpr std::string_view CurrentDealResult = "Current Deal Result";
inline constexpr std::string_view LastDealResult = "Last Deal Result";
inline constexpr std::string_view GameNotPlayed = "Current Deal Result - Game not played";
// LDealEnded's texts: at the last deal, and anywhere before it.
inline constexpr std::string_view GameOver = "Game Over  ";
inline constexpr std::string_view DealEnded = "Deal Ended  ";
}  // namespace caption
