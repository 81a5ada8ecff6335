/*
 * Matches a deal's game text against the Contracts table in order, by whole text or by prefix, and
 * derives from the matched entry its tally and named trump suit; card-by-card stepping is a
 * separate prefix test over the whole table.
 */
#include "model/contracts.h"

#include <algorithm>

int ContractIndex(std::string_view game)
{
    for (int g = 1; g <= ContractCount; ++g) {
        const Contract& c = Contracts[g - 1];
        if (c.wholeText ? game == c.text : game.starts_with(c.text)) return g;
    }
    return 0;
}

Tally TallyOf(std::string_view game)
{
    const int g = ContractIndex(game);
    return g == 0 ? Tally::None : Contracts[g - 1].tally;
}

int TrumpSuitOf(std::string_view game)
{
    const int g = ContractIndex(game);
    if (g == 0 || !Contracts[g - 1].namesTrumps) return NoSuit;
    const size_t blankAt = Contracts[g - 1].text.size();
    // For "Trumps S" the blank sits at 6 and the letter at 7; "Trumps" alone or "TrumpsX" gives
    // NoSuit.
    if (game.size() <= blankAt + 1 || game[blankAt] != ' ') return NoSuit;
    return SuitOfLetter(game[blankAt + 1]);
}

bool IsDominoesMode(std::string_view game)
{
    return std::any_of(Contracts.begin(), Contracts.end(),
                       [&](const Contract& c) { return !c.cardByCardPrefix.empty() && game.starts_with(c.cardByCardPrefix); });
}
