#pragma once
// The seven contracts: the texts a deal's SelectedGame holds, and what each
// means to the dealer bookkeeping, trick play, the taken-cards tallies and
// the Dominoes stepping.
#include <array>
#include <string_view>

#include "model/session.h"

namespace contract {
inline constexpr std::string_view NoLastTwo = "No Last Two";
inline constexpr std::string_view NoHearts = "No Hearts";
inline constexpr std::string_view Talvo = "Talvo";
inline constexpr std::string_view NoQueens = "No Queens";
inline constexpr std::string_view Misere = "Misere";
inline constexpr std::string_view Trumps = "Trumps";  // every trump contract begins so
inline constexpr std::string_view Dominoes = "Dominoes";
// The replay steps a deal card by card when its contract begins so.
inline constexpr std::string_view DominoesMode = "Domin";
}  // namespace contract

// What the winner of each trick gets in its taken-cards strip.
enum class Tally { None, TricksWon, Queens, Hearts, KingOfHearts, LastTwo };

struct Contract {
    std::string_view text;
    bool wholeText;                     // else a game only has to begin with text
    std::string_view gamesLeftLabel;    // greyed on the dealer's row once chosen
    Tally tally;
    bool namesTrumps;                   // a blank and a suit letter after text name the trumps
    std::string_view cardByCardPrefix;  // a game beginning so is stepped card by card
};

// Contract g (1..7, the index of DealerStatus::GameChosen) is entry g - 1.
inline constexpr std::array<Contract, ContractCount> Contracts = {{
    {contract::NoLastTwo, true, "LLastTwo", Tally::LastTwo, false, {}},
    {contract::NoHearts, true, "lHearts", Tally::Hearts, false, {}},
    {contract::Talvo, true, "LTalvo", Tally::KingOfHearts, false, {}},
    {contract::NoQueens, true, "LQueens", Tally::Queens, false, {}},
    {contract::Misere, true, "LMieser", Tally::TricksWon, false, {}},
    {contract::Trumps, false, "LTrumps", Tally::TricksWon, true, {}},
    {contract::Dominoes, false, "LDominoes", Tally::None, false, contract::DominoesMode},
}};

// g of the first contract whose text test holds for game, 0 when none does.
int ContractIndex(std::string_view game);
// Tally::None for a game that names no contract.
Tally TallyOf(std::string_view game);
// The suit "Trumps S", "Trumps H", "Trumps D" or "Trumps C" names; NoSuit
// for every other game, "Trumps" without a suit letter included.
int TrumpSuitOf(std::string_view game);
// Whether the replay steps the game card by card. The test is looser than
// the Dominoes contract's own: "Domino" is stepped so but marks no contract.
bool IsDominoesMode(std::string_view game);
