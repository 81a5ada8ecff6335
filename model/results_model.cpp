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
Integer Add32(Integer a, Integer b)
{
    return static_cast<Integer>(static_cast<std::uint32_t>(a) + static_cast<std::uint32_t>(b));
}

// U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE.
constexpr char IsolateStart[] = "\u2068", IsolateEnd[] = "\u2069";

int DealOf(int boat, int row) { return BoatCount * (row - 1) + boat; }

}  // namespace

ResultsTexts ComputeResults(const ScoreList& scores, const DealList& deals, const OneBased<std::string, 4>& seatCaptions,
                            TextEncoding encoding)
{
    ResultsTexts r;
    r.SessionTotals.fill(0);
    for (int boat = 1; boat <= BoatCount; ++boat) {
        for (int c = 1; c <= SeatCount; ++c) {
            Integer sum = 0;
            for (int row = 1; row <= BoatRows; ++row) {
                const Integer score = scores[DealOf(boat, row)][c];
                r.BoatDeals[boat][row][c] = FormatScore(score);
                sum = Add32(sum, score);
            }
            r.BoatTotals[boat][c] = FormatScore(sum);
            r.SessionTotals[c] = Add32(r.SessionTotals[c], sum);
        }
        for (int row = 1; row <= BoatRows; ++row) r.BoatGames[boat][row] = DisplayText(deals[DealOf(boat, row)].SelectedGame, encoding);
        // Boats 1..4 are the seats in seat order, named by their letters. The
        // seat's caption comes from the file or the workbook: isolated, no
        // right-to-left text or control in it turns the text around it.
        r.BoatCaptions[boat] = std::string(SeatNameOf(boat).letter) + " : " + IsolateStart + seatCaptions[boat] + IsolateEnd;
    }
    for (int c = 1; c <= SeatCount; ++c) r.SessionTotalTexts[c] = FormatScore(r.SessionTotals[c]);
    return r;
}
