#pragma once
// The contract texts the viewer recognises and the captions it writes.
#include <string_view>

namespace contract {
inline constexpr std::string_view Misere = "Misere";
inline constexpr std::string_view Trumps = "Trumps";  // every trump contract begins so
inline constexpr std::string_view NoQueens = "No Queens";
inline constexpr std::string_view NoHearts = "No Hearts";
inline constexpr std::string_view Talvo = "Talvo";
inline constexpr std::string_view Dominoes = "Dominoes";
inline constexpr std::string_view NoLastTwo = "No Last Two";
// The replay steps a deal card by card when its contract begins so.
inline constexpr std::string_view DominoesMode = "Domin";
}  // namespace contract

namespace caption {
inline constexpr std::string_view CurrentDealResult = "Current Deal Result";
inline constexpr std::string_view LastDealResult = "Last Deal Result";
inline constexpr std::string_view GameNotPlayed = "Current Deal Result - Game not played";
// LDealEnded's texts: at the last deal, and anywhere before it.
inline constexpr std::string_view GameOver = "Game Over  ";
inline constexpr std::string_view DealEnded = "Deal Ended  ";
}  // namespace caption
