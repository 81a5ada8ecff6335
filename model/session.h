#pragma once
// The in-memory session and the state of its replay. Fixed sizes, 1-based,
// zero or empty until a session is loaded.
#include <cstdint>
#include <string>

#include "base/cards.h"
#include "base/one_based.h"

using Byte = std::uint8_t;
using Integer = std::int32_t;

constexpr int DealCount = 28;
constexpr int HandSize = 13;
constexpr int PlayRowCount = 50;
constexpr int PairCount = 6;
constexpr int ContractCount = 7;
constexpr Byte EndOfPlays = 99;

using Hand = OneBased<Byte, HandSize>;
using PlayRow = OneBased<Byte, SeatCount>;
using PlayTable = OneBased<PlayRow, PlayRowCount>;

struct SessionAttributes {
    std::string EventDate;
    std::string NorthName;
    Integer NorthNumber = 0;
    std::string SouthName;
    Integer SouthNumber = 0;
    std::string EastName;
    Integer EastNumber = 0;
    std::string WestName;
    Integer WestNumber = 0;

    bool operator==(const SessionAttributes&) const = default;
};

struct OneDeal {
    Byte DealNumber = 0;
    std::string Dealer;                // "S", "W", "N" or "E" as the file writes it
    std::string SelectedGame;
    OneBased<std::string, PlayerCount> Bidding;  // player 1..4, the dealer last
    Hand NorthHand, SouthHand, WestHand, EastHand;  // display order
    PlayTable Plays;                   // dealer-first columns
    OneBased<Integer, SeatCount> DealScore;    // dealer-first columns
    OneBased<Integer, SeatCount> RunningScore; // dealer-first columns

    bool operator==(const OneDeal&) const = default;
};

struct DealerStatus {
    OneBased<Integer, ContractCount> GameChosen;
    OneBased<Integer, 3> OpenDoubles;

    bool operator==(const DealerStatus&) const = default;
};

using DealList = OneBased<OneDeal, DealCount>;
// Per deal: deal score South, West, North, East, then running score in that order.
using ScoreRow = OneBased<Integer, 8>;
using ScoreList = OneBased<ScoreRow, DealCount>;
using DealerList = OneBased<DealerStatus, SeatCount>;
