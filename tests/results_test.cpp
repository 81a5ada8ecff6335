#include <climits>
#include <string>

#include <gtest/gtest.h>

#include "model/results_model.h"

namespace {

OneBased<std::string, 4> DesignedSeats()
{
    OneBased<std::string, 4> seats;
    seats[1] = "SOUTH", seats[2] = "WEST", seats[3] = "NORTH", seats[4] = "EAST";
    return seats;
}

// Between U+2068 FIRST STRONG ISOLATE and U+2069 POP DIRECTIONAL ISOLATE.
std::string Isolated(const std::string& text) { return "\u2068" + text + "\u2069"; }

}  // namespace

TEST(Results, BeforeAnyLoadEveryCellIsZeroAndEveryGameEmpty)
{
    const ScoreList scores{};
    const DealList deals{};
    const ResultsTexts r = ComputeResults(scores, deals, DesignedSeats(), TextEncoding::Windows1252);
    const std::string zero = "          0";  // ten blanks and the digit
    for (int boat = 1; boat <= 4; ++boat) {
        for (int row = 1; row <= 7; ++row) {
            EXPECT_EQ(r.BoatGames[boat][row], "");
            for (int c = 1; c <= 4; ++c) EXPECT_EQ(r.BoatDeals[boat][row][c], zero);
        }
        for (int c = 1; c <= 4; ++c) EXPECT_EQ(r.BoatTotals[boat][c], zero);
    }
    for (int c = 1; c <= 4; ++c) EXPECT_EQ(r.SessionTotalTexts[c], zero);
    EXPECT_EQ(r.BoatCaptions[1], "S : " + Isolated("SOUTH"));
    EXPECT_EQ(r.BoatCaptions[2], "W : " + Isolated("WEST"));
    EXPECT_EQ(r.BoatCaptions[3], "N : " + Isolated("NORTH"));
    EXPECT_EQ(r.BoatCaptions[4], "E : " + Isolated("EAST"));
}

TEST(Results, DealsGoToTheirBoatByNumberAndAddUp)
{
    ScoreList scores{};
    DealList deals{};
    for (int d = 1; d <= 28; ++d) {
        for (int c = 1; c <= 4; ++c) scores[d][c] = d * 10 + c - (c == 4 ? 100 : 0);
        deals[d].SelectedGame = "Game " + std::to_string(d);
        scores[d][5] = 999999;  // running scores are not shown
    }
    const ResultsTexts r = ComputeResults(scores, deals, DesignedSeats(), TextEncoding::Windows1252);
    // Deal 10 is boat 2, row 3; deal 28 is boat 4, row 7.
    EXPECT_EQ(r.BoatDeals[2][3][1], "        101");
    EXPECT_EQ(r.BoatDeals[4][7][4], "        184");
    EXPECT_EQ(r.BoatGames[2][3], "Game 10");
    EXPECT_EQ(r.BoatGames[4][7], "Game 28");
    // Boat 1 holds deals 1, 5, ..., 25: South sums 10 * (1+5+...+25) + 7.
    EXPECT_EQ(r.BoatTotals[1][1], FormatScore(10 * 91 + 7));
    // Every deal's East score is 10d + 4 - 100: the session total is 10 * 406 + 28 * (4 - 100).
    EXPECT_EQ(r.SessionTotals[4], 10 * 406 + 28 * (4 - 100));
    EXPECT_EQ(r.SessionTotalTexts[4], "       1372");
}

TEST(Results, NegativeAndExtremeValuesKeepTheirSignAndWrapIn32Bits)
{
    EXPECT_EQ(FormatScore(-42), "        -42");
    EXPECT_EQ(FormatScore(INT_MIN), "-2147483648");
    EXPECT_EQ(FormatScore(INT_MAX), " 2147483647");

    ScoreList scores{};
    scores[1][1] = INT_MAX;
    scores[5][1] = 1;  // same boat: the sum wraps as 32-bit arithmetic does
    scores[2][2] = INT_MIN;
    const ResultsTexts r = ComputeResults(scores, DealList{}, DesignedSeats(), TextEncoding::Windows1252);
    EXPECT_EQ(r.BoatTotals[1][1], "-2147483648");
    EXPECT_EQ(r.BoatTotals[2][2], "-2147483648");
    EXPECT_EQ(r.SessionTotals[1], INT_MIN);
}

// A seat's caption is set apart from the direction of the text around it:
// a right-to-left override in a name ends with the name.
TEST(Results, CaptionsFollowTheSeatNamesAsShown)
{
    const std::string rightToLeftOverride = "\u202E";
    OneBased<std::string, 4> seats = DesignedSeats();
    seats[3] = "Nick (NORTHMAN)";
    seats[4] = rightToLeftOverride + "KATJA";
    const ResultsTexts r = ComputeResults(ScoreList{}, DealList{}, seats, TextEncoding::Windows1252);
    EXPECT_EQ(r.BoatCaptions[3], "N : " + Isolated("Nick (NORTHMAN)"));
    EXPECT_EQ(r.BoatCaptions[4], "E : " + Isolated(rightToLeftOverride + "KATJA"));
}
