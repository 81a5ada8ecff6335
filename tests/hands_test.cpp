// The hand diagram and the card tokens of play cells.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <string>
#include <vector>

#include "base/errors.h"
#include "model/hands.h"

namespace {

std::vector<int> Cards(const Hand& hand) { return std::vector<int>(hand.begin(), hand.end()); }

Hand HandOf(std::vector<int> cards)
{
    Hand hand;
    // Fills positions 1 to HandSize from the first HandSize entries; at() throws std::out_of_range
    // if fewer are given, so a short list fails loudly instead of reading past its end.
    for (int i = 1; i <= HandSize; ++i) hand[i] = static_cast<Byte>(cards.at(static_cast<size_t>(i - 1)));
    return hand;
}

// The four lines of a block, kept alive for the views handed to ReadHands.
struct Block {
    std::array<std::string, 4> text;
    // Each call makes fresh views into text, so pass the result straight to ReadHands while this
    // Block is in scope, as the failure cases do with k.lines inside the lambda.
    BlockLines lines() const { return {text[0], text[1], text[2], text[3]}; }
};

// A North or South block with each holding from column 9.
Block NorthBlock(const std::string& spades, const std::string& hearts, const std::string& diamonds,
                 const std::string& clubs)
{
    const std::string lead(8, ' ');
    return {{lead + spades, lead + hearts, lead + diamonds, lead + clubs}};
}

// Returns the RztError message, or "no error" when the action returns normally, so a missing
// failure shows as a text mismatch; an exception of any other type escapes and fails the test.
std::string ErrorOf(const std::function<void()>& action)
{
    try {
        action();
    } catch (const RztError& e) {
        return e.what();
    }
    return "no error";
}

// The expected numbers follow clubs 1-13, diamonds 14-26, hearts 27-39, spades 40-52, rank 2
// lowest: the queen of hearts is 26 + 11 = 37 and the ten of diamonds 13 + 9 = 22.
TEST(HandCardCode, RankCharactersOfTheDiagram)
{
    struct Case { char c; int suit; int card; };
    for (const Case& k : std::vector<Case>{{'A', Spades, 52}, {'K', Spades, 51}, {'Q', Hearts, 37},
                                           {'J', Diamonds, 23}, {'T', Diamonds, 22}, {'9', Clubs, 8},
                                           {'2', Hearts, 27}, {'2', Clubs, 1}})
        EXPECT_EQ(HandCardCode(std::string(1, k.c), k.suit), k.card) << k.c << " of suit " << k.suit;
}

// Lower-case ranks, other letters, blanks, tabs and signs each raise RztError whose message quotes
// the one character.
TEST(HandCardCode, AnyOtherCharacterFailsTheConversion)
{
    for (char c : std::string("akqjtXx- \t$+"))
        EXPECT_EQ(ErrorOf([&] { HandCardCode(std::string(1, c), Spades); }),
                  "'" + std::string(1, c) + "' is not a valid integer value");
}

// A token is a suit character then a lower-case rank; here s, h and d pick spades, hearts and
// diamonds, while upper-case S, c, x and a blank all give clubs: s9 is 39 + 8 = 47, Sa is 13.
TEST(PlayedCardCode, Tokens)
{
    struct Case { const char* token; int card; };
    for (const Case& k : std::vector<Case>{{"sa", 52}, {"dt", 22}, {"h2", 27}, {"Sa", 13}, {"ck", 12},
                                           {"xq", 11}, {" j", 10}, {"s9", 47}, {"d2", 14}})
        EXPECT_EQ(PlayedCardCode(k.token), k.card) << k.token;
}

// Upper-case ranks fail here, unlike in the diagram, and a token shorter than two characters
// reports an empty rank ''.
TEST(PlayedCardCode, RankThatDoesNotConvert)
{
    struct Case { const char* token; const char* message; };
    for (const Case& k : std::vector<Case>{{"sA", "'A' is not a valid integer value"},
                                           {"hK", "'K' is not a valid integer value"},
                                           {"s ", "' ' is not a valid integer value"},
                                           {"s", "'' is not a valid integer value"},
                                           {"", "'' is not a valid integer value"}})
        EXPECT_EQ(ErrorOf([&] { PlayedCardCode(k.token); }), k.message) << k.token;
}

TEST(ArrangeHand, ClubsMoveInFrontOfDiamonds)
{
    // Spades A K 5, no hearts, diamonds Q J 3 2, clubs T 9 8 7 6 5.
    Hand reading = HandOf({52, 51, 43, 24, 23, 15, 14, 9, 8, 7, 6, 5, 4});
    // Clubs move as a block ahead of diamonds, each suit keeping its read order and the majors
    // staying first.
    EXPECT_EQ(Cards(ArrangeHand(reading)), (std::vector<int>{52, 51, 43, 9, 8, 7, 6, 5, 4, 24, 23, 15, 14}));

    // Six diamonds read before seven clubs, no majors.
    Hand minors = HandOf({26, 20, 19, 18, 17, 14, 13, 12, 5, 4, 3, 2, 1});
    EXPECT_EQ(Cards(ArrangeHand(minors)), (std::vector<int>{13, 12, 5, 4, 3, 2, 1, 26, 20, 19, 18, 17, 14}));
}

// With either minor absent there is nothing to swap, so the read order comes back unchanged,
// single-suit hands included.
TEST(ArrangeHand, HandsWithoutOneMinorSuitStayAsRead)
{
    std::vector<std::vector<int>> hands = {
        {13, 12, 11, 10, 9, 8, 7, 6, 5, 4, 3, 2, 1},        // thirteen clubs
        {26, 25, 24, 23, 22, 21, 20, 19, 18, 17, 16, 15, 14},  // thirteen diamonds
        {52, 50, 39, 38, 37, 26, 25, 24, 23, 22, 21, 20, 19},  // no clubs
        {52, 50, 49, 39, 38, 37, 13, 12, 11, 10, 9, 8, 7},     // no diamonds
    };
    for (const auto& cards : hands) EXPECT_EQ(Cards(ArrangeHand(HandOf(cards))), cards);
}

TEST(ReadHands, NorthHandInDisplayOrder)
{
    OneDeal deal;
    // Block 1 fills NorthHand; the third argument is the deal number that failure messages quote.
    ReadHands(1, NorthBlock("AK5", "-", "QJ32", "T98765").lines(), 1, deal);
    EXPECT_EQ(Cards(deal.NorthHand), (std::vector<int>{52, 51, 43, 9, 8, 7, 6, 5, 4, 24, 23, 15, 14}));
}

TEST(ReadHands, HoldingAnywhereInItsFieldAndVoidsReadAlike)
{
    // Text in columns 1-8 and from 22 on is not read; "-" with blanks,
    // an all-blank field and a line that ends before column 9 are voids.
    Block block{{"Spades: AK5", "1234567   -            x", "12345678  QJ32        X", "        T98765"}};
    OneDeal deal;
    ReadHands(3, block.lines(), 1, deal);
    EXPECT_EQ(Cards(deal.SouthHand), (std::vector<int>{52, 51, 43, 9, 8, 7, 6, 5, 4, 24, 23, 15, 14}));

    // Thirteen ranks from column 9 end at column 21, the last column read, so every one counts.
    Block voids{{"        AKQJT98765432", "short", "                ", "        -"}};
    ReadHands(1, voids.lines(), 1, deal);
    EXPECT_EQ(Cards(deal.NorthHand), (std::vector<int>{52, 51, 50, 49, 48, 47, 46, 45, 44, 43, 42, 41, 40}));
}

// A West/East line: West's field (columns 1-13), columns 14-16, East's
// field (17-29), and whatever follows.
std::string WestEast(const std::string& west, const std::string& between, const std::string& east,
                     const std::string& after = "")
{
    // Pads to the width with blanks; min keeps a longer text from underflowing the unsigned
    // subtraction, so such text is kept whole and pushes the later fields right.
    auto field = [](std::string text, size_t width) { return text.append(width - std::min(width, text.size()), ' '); };
    return field(west, 13) + field(between, 3) + field(east, 13) + after;
}

TEST(ReadHands, WestAndEastSideBySide)
{
    Block block{{WestEast("AKQ", "xxx", "JT9", "yy"), WestEast("-", "", "AKQJT98765"),
                 WestEast("AKQJT9876", " z ", ""), WestEast("5", "", "-", "9")}};
    OneDeal deal;
    // Block 2 fills West and East from the same lines: West's spades AKQ, diamonds AKQJT9876 and
    // club 5 give 52 51 50, then 4, then 26 down to 18; East's "-" clubs are a void and the
    // trailing "9" lies past column 29.
    ReadHands(2, block.lines(), 4, deal);
    EXPECT_EQ(Cards(deal.WestHand), (std::vector<int>{52, 51, 50, 4, 26, 25, 24, 23, 22, 21, 20, 19, 18}));
    EXPECT_EQ(Cards(deal.EastHand), (std::vector<int>{49, 48, 47, 39, 38, 37, 36, 35, 34, 33, 32, 31, 30}));
}

TEST(ReadHands, FailuresNameWhatIsWrongAndWhere)
{
    struct Case { int block; Block lines; const char* message; };
    const std::vector<Case> cases = {
        {1, NorthBlock("AK5", "-", "QJ3", "T98765"), "Deal 3: North's hand holds 12 cards, not 13"},
        {3, NorthBlock("AK5", "2", "QJ32", "T98765"), "Deal 3: South's hand holds 14 cards, not 13"},
        {1, Block{}, "Deal 3: North's hand holds 0 cards, not 13"},  // the file ended
        {3, NorthBlock("AK5", "1", "QJ3", "T98765"), "Deal 3: South's hearts hold '1', which is no rank"},
        {1, NorthBlock("AK5", "-", "QJ32", "T98760"), "Deal 3: North's clubs hold '0', which is no rank"},
        {1, NorthBlock("Ak5", "-", "QJ32", "T98765"), "'k' is not a valid integer value"},
        {1, NorthBlock("AK 5", "-", "QJ3", "T98765"), "' ' is not a valid integer value"},
        {1, NorthBlock("AK5", "-2", "QJ3", "T98765"), "'-' is not a valid integer value"},
        // West's spades from column 2 lose their last card to column 14.
        {2, Block{{WestEast(" AKQJT98765432", "", "AKQJT98765432"), "", "", ""}},
         "Deal 3: West's hand holds 12 cards, not 13"},
        {2, Block{{WestEast("AKQJT98765432", "", "AKQJT9876543"), "", "", ""}},
         "Deal 3: East's hand holds 12 cards, not 13"},
    };
    // Every case passes deal number 3, which the count and rank messages quote; a blank inside a
    // holding, "-" beside a rank and a lower-case letter fail in the card conversion instead.
    for (const Case& k : cases) {
        OneDeal deal;
        EXPECT_EQ(ErrorOf([&] { ReadHands(k.block, k.lines.lines(), 3, deal); }), k.message);
    }
}

}  // namespace
