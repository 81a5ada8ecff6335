// The card, seat and player numberings agree with each other.
#include <gtest/gtest.h>

#include <set>

#include "base/cards.h"

namespace {

// Each suit and rank pair must give a card that splits back into the same pair, and the set shows
// that no two pairs share a number.
TEST(Cards, EveryCardSplitsIntoItsSuitAndRankAndNothingElseDoes)
{
    std::set<int> seen;
    for (int suit = Clubs; suit <= Spades; ++suit)
        for (int rank = 1; rank <= RankCount; ++rank) {
            const int card = CardOf(suit, rank);
            EXPECT_TRUE(IsCard(card)) << card;
            EXPECT_EQ(SuitOf(card), suit) << card;
            EXPECT_EQ(RankOf(card), rank) << card;
            seen.insert(card);
        }
    EXPECT_EQ(seen.size(), size_t(CardCount));
    // Values on both sides of the card range, 0 and CardCount + 1 among them, are rejected by
    // every query, and SuitOf gives NoSuit.
    for (int value : {-1, 0, CardCount + 1, 99, 152, 255}) {
        EXPECT_FALSE(IsCard(value)) << value;
        EXPECT_EQ(SuitOf(value), NoSuit) << value;
        EXPECT_FALSE(IsQueen(value) || IsHeart(value)) << value;
    }
    // Queens fall 13 apart, at 11, 24, 37 and 50, so KingOfHearts and AceOfHearts follow the
    // Hearts queen at 37.
    EXPECT_EQ((std::set<int>{CardOf(Clubs, Queen), CardOf(Diamonds, Queen), CardOf(Hearts, Queen), CardOf(Spades, Queen)}),
              (std::set<int>{11, 24, 37, 50}));
    EXPECT_EQ(KingOfHearts, 38);
    EXPECT_EQ(AceOfHearts, 39);
}

TEST(Seats, LettersAndDealerFirstColumnsRoundTrip)
{
    for (int seat = 1; seat <= SeatCount; ++seat) {
        EXPECT_EQ(SeatOfLetter(SeatNameOf(seat).letter), seat);
        EXPECT_EQ(PreviousSeat(NextSeat(seat)), seat);
    }
    // SeatOfLetter answers 0 for lower case, two letters, an unknown letter, a whole word and the
    // empty string.
    for (const char* text : {"", "s", "SW", "X", "South"}) EXPECT_EQ(SeatOfLetter(text), 0) << text;
    EXPECT_THROW(SeatNameOf(0), std::out_of_range);
    EXPECT_THROW(SeatNameOf(SeatCount + 1), std::out_of_range);

    // Column 1 is the dealer, player 1 sits after the dealer and the last player is the dealer.
    for (int dealer = 1; dealer <= SeatCount; ++dealer) {
        EXPECT_EQ(ColumnSeat(dealer, 1), dealer);
        EXPECT_EQ(PlayerSeat(dealer, 1), NextSeat(dealer));
        EXPECT_EQ(PlayerSeat(dealer, PlayerCount), dealer);
        for (int column = 1; column <= SeatCount; ++column)
            EXPECT_EQ(ColumnOfSeat(dealer, ColumnSeat(dealer, column)), column) << dealer << " " << column;
    }
}

}  // namespace
