#pragma once
// The game's numberings: cards, suits, seats and the players of a deal. They
// stay plain integers, as the session tables store them; this header is the
// one place that says what the numbers mean.
#include <array>
#include <stdexcept>
#include <string>
#include <string_view>

// ---- Cards and suits ----
// A CardCode is 13 x suit + rank: suit 0 clubs .. 3 spades, rank 1 (two) ..
// 13 (ace). 0 is no card.

constexpr int SuitCount = 4;
constexpr int RankCount = 13;
constexpr int CardCount = SuitCount * RankCount;

constexpr int Clubs = 0, Diamonds = 1, Hearts = 2, Spades = 3;
constexpr int NoSuit = -1;  // the suit of a value that is no card

constexpr int Ten = 9, Queen = 11, King = 12, Ace = 13;  // ranks

constexpr int CardOf(int suit, int rank) { return RankCount * suit + rank; }

// A card, as opposed to no card (0), a play row's end marker or a stray value.
constexpr bool IsCard(int value) { return value >= 1 && value <= CardCount; }
constexpr int SuitOf(int card) { return IsCard(card) ? (card - 1) / RankCount : NoSuit; }
constexpr int RankOf(int card) { return IsCard(card) ? (card - 1) % RankCount + 1 : 0; }

constexpr bool IsHeart(int card) { return SuitOf(card) == Hearts; }
constexpr bool IsQueen(int card) { return RankOf(card) == Queen; }
constexpr int KingOfHearts = CardOf(Hearts, King);
constexpr int AceOfHearts = CardOf(Hearts, Ace);

// The suit letters "C", "D", "H", "S" in suit order; NoSuit for any other character.
constexpr int SuitOfLetter(char letter)
{
    constexpr std::string_view letters = "CDHS";
    const size_t at = letters.find(letter);
    return at == std::string_view::npos ? NoSuit : static_cast<int>(at);
}

// ---- Seats ----
// Seats 1 South, 2 West, 3 North, 4 East: also the direction of play.

constexpr int SeatCount = 4;
constexpr int South = 1, West = 2, North = 3, East = 4;

constexpr bool IsSeat(int seat) { return seat >= 1 && seat <= SeatCount; }
constexpr int NextSeat(int seat) { return seat % SeatCount + 1; }
constexpr int PreviousSeat(int seat) { return (seat + SeatCount - 2) % SeatCount + 1; }

// The fixed names of a seat: its letter in the session file and the doubles
// matrix ("S"), and its word in the bidding area ("SOUTH").
struct SeatName {
    std::string_view letter;
    std::string_view word;
};

inline constexpr std::array<SeatName, SeatCount> SeatNames = {{
    {"S", "SOUTH"},
    {"W", "WEST"},
    {"N", "NORTH"},
    {"E", "EAST"},
}};

// Throws std::out_of_range for a value that is no seat.
inline const SeatName& SeatNameOf(int seat)
{
    if (!IsSeat(seat)) throw std::out_of_range("seat " + std::to_string(seat) + " outside 1..4");
    return SeatNames[seat - 1];
}

// The seat of exactly "S", "W", "N" or "E"; 0 for any other text.
constexpr int SeatOfLetter(std::string_view letter)
{
    for (int seat = 1; seat <= SeatCount; ++seat)
        if (SeatNames[seat - 1].letter == letter) return seat;
    return 0;
}

// ---- Players of a deal ----
// Player 1 is the seat after the dealer, player 4 the dealer (bidding order).
// The play and score rows of a deal are dealer-first: column 1 is the
// dealer's, column c the seat c - 1 places after it.

constexpr int PlayerCount = SeatCount;

constexpr bool IsPlayer(int player) { return player >= 1 && player <= PlayerCount; }
constexpr int PlayerSeat(int dealer, int player) { return (dealer + player - 1) % SeatCount + 1; }
constexpr int ColumnSeat(int dealer, int column) { return PlayerSeat(dealer, column - 1); }
constexpr int ColumnOfSeat(int dealer, int seat) { return (seat - dealer + SeatCount) % SeatCount + 1; }
