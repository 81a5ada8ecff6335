#pragma once
// What the results window shows, computed from the session in memory.
#include <string>

#include "base/one_based.h"
#include "model/session.h"
#include "model/text.h"

constexpr int BoatCount = 4;
constexpr int BoatRows = 7;

struct ResultsTexts {
    OneBased<OneBased<OneBased<std::string, 4>, BoatRows>, BoatCount> BoatDeals;  // [boat][row][column]
    OneBased<OneBased<std::string, 4>, BoatCount> BoatTotals;                    // [boat][column]
    OneBased<std::string, 4> SessionTotalTexts;
    OneBased<OneBased<std::string, BoatRows>, BoatCount> BoatGames;              // [boat][row]
    OneBased<std::string, BoatCount> BoatCaptions;                               // "S : " + LSouth isolated (U+2068 ... U+2069) ...
    OneBased<Integer, 4> SessionTotals;
};

// seatCaptions: the main window's LSouth, LWest, LNorth, LEast as shown now;
// encoding: how the deals' texts are shown.
ResultsTexts ComputeResults(const ScoreList& scores, const DealList& deals, const OneBased<std::string, 4>& seatCaptions,
                            TextEncoding encoding);

// "%11d": the signed value right-aligned in 11 characters.
std::string FormatScore(Integer value);
