#include "model/results_model.h"

#include <cstdint>
#include <cstdio>

std::string FormatScore(Integer value)
{
    char text[16];
    std::snprintf(text, sizeof text, "%11d", value);
    return text;
}

namespace {

// Sums wrap around in 32 bits, as the window's integer arithmetic does.
Integer add32(Integer a, Integer b)
{
    return static_cast<Integer>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

int dealOf(int boat, int row) { return 4 * (row - 1) + boat; }

}  // namespace

ResultsTexts ComputeResults(const ScoreList& scores, const DealList& deals, const OneBased<std::string, 4>& seatCaptions)
{
    static const char* const captionPrefix[] = {"S : ", "W : ", "N : ", "E : "};
    ResultsTexts r;
    r.SessionTotals.fill(0);
    for (int boat = 1; boat <= BoatCount; ++boat) {
        for (int c = 1; c <= 4; ++c) {
            Integer sum = 0;
            for (int row = 1; row <= BoatRows; ++row) {
                const Integer score = scores[dealOf(boat, row)][c];
                r.BoatDeals[boat][row][c] = FormatScore(score);
                sum = add32(sum, score);
            }
            r.BoatTotals[boat][c] = FormatScore(sum);
            r.SessionTotals[c] = add32(r.SessionTotals[c], sum);
        }
        for (int row = 1; row <= BoatRows; ++row) r.BoatGames[boat][row] = deals[dealOf(boat, row)].SelectedGame;
        r.BoatCaptions[boat] = captionPrefix[boat - 1] + seatCaptions[boat];
    }
    for (int c = 1; c <= 4; ++c) r.SessionTotalTexts[c] = FormatScore(r.SessionTotals[c]);
    return r;
}
