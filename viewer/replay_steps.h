#pragma once
// What trick play, the taken-cards tallies, Dominoes stepping and deal
// navigation share: the contract texts they test, the captions they write,
// and the small steps more than one of them takes.
#include <string_view>

#include "viewer.h"

namespace contract {
inline constexpr std::string_view Misere = "Misere";
inline constexpr std::string_view Trumps = "Trumps";  // every trump contract begins so
inline constexpr std::string_view NoQueens = "No Queens";
inline constexpr std::string_view NoHearts = "No Hearts";
inline constexpr std::string_view Talvo = "Talvo";
inline constexpr std::string_view NoLastTwo = "No Last Two";
// The replay steps a deal card by card when its contract begins so.
inline constexpr std::string_view DominoesMode = "Domin";
}  // namespace contract

namespace caption {
inline constexpr std::string_view CurrentDealResult = "Current Deal Result";
// LDealEnded's texts: at the last deal, and anywhere before it.
inline constexpr std::string_view GameOver = "Game Over  ";
inline constexpr std::string_view DealEnded = "Deal Ended  ";
}  // namespace caption

constexpr int TrickCount = 13;
constexpr int PlayCellCount = PlayRowCount * SeatCount;

// A card laid, as opposed to a pass (0), the end marker or a stray value.
constexpr bool IsCard(int cell) { return cell >= 1 && cell <= 52; }

constexpr bool IsSeat(int seat) { return seat >= 1 && seat <= SeatCount; }
constexpr int NextSeat(int seat) { return seat % SeatCount + 1; }
constexpr int PreviousSeat(int seat) { return (seat + SeatCount - 2) % SeatCount + 1; }

// True once a session has put a deal on view (CurrentDeal 1..28).
bool HasDealOnView(const Viewer& v);
const OneDeal& DealOnView(const Viewer& v);

// Puts the face of card into a picture element; a cell that is no card shows nothing.
void ShowFace(Viewer& v, Element& image, int card);

// The end of a replayed deal: the deal-ended label, the deal's own scores
// under "Current Deal Result", and its step button disabled.
void ShowDealResult(Viewer& v, Element& stepButton);
