#pragma once
// The two card notations of a session file: the hand diagram (one holding per
// hand and suit, one rank character per card) and the card tokens of the play
// rows (suit letter, rank letter). Both turn into CardCodes.
#include <array>
#include <string>
#include <string_view>

#include "model/session.h"
#include "model/text.h"

// The four lines of one block of the hand diagram, spades line first.
using BlockLines = std::array<std::string_view, 4>;

// One hand being collected from its holdings, in reading order. It knows whose
// hand it is, so that its failures can say where they stand.
struct HandBuffer {
    int deal = 0;           // the deal's place in the file, 1..28
    std::string_view seatName;  // "North", "West", "East" or "South"
    Hand cards;
    int count = 0;          // cards read so far; may pass 13, which fails the hand
    TextEncoding encoding = TextEncoding::Windows1252;  // how its bytes form characters
};

// Reads block 1 (North), 2 (West and East) or 3 (South) of a deal's hand
// diagram and stores its hand or hands into record in display order. deal is
// the record's place in the file, named by the failure messages, which quote
// whole characters of the encoding.
void ReadHands(int block, const BlockLines& lines, int deal, OneDeal& record,
               TextEncoding encoding = TextEncoding::Windows1252);

// Appends the cards of one holding field (trimmed; "-" or nothing is a void)
// to hand, as cards of suit. A character of the field that is no rank fails.
void ParseSuitHolding(int suit, std::string_view field, HandBuffer& hand);

// The card of suit for one rank character of the hand diagram ("A", "K", "Q",
// "J", "T" or a digit). Throws the conversion error for any other character,
// of one byte or of several.
// The digits "0" and "1" convert but name no rank: callers refuse them first.
int HandCardCode(std::string_view character, int suit);

// The 13 cards of a hand in reading order (spades, hearts, diamonds, clubs)
// put into display order: spades, hearts, clubs, diamonds.
Hand ArrangeHand(const Hand& hand);

// The card of a play cell's token: suit letter "s", "h", "d" (anything else
// is clubs), then rank letter "a", "k", "q", "j", "t" or a digit. Throws the
// conversion error naming the rank character, or '' when it is missing.
// As above, a rank of "0" or "1" is for the caller to refuse.
int PlayedCardCode(std::string_view token, TextEncoding encoding = TextEncoding::Windows1252);
// A token's second character, its rank; empty when it has none.
std::string_view TokenRank(std::string_view token, TextEncoding encoding);

// True for the digits that pass the integer conversion but name no rank.
constexpr bool IsNoRankDigit(char c) { return c == '0' || c == '1'; }
constexpr bool IsNoRankDigit(std::string_view character) { return character.size() == 1 && IsNoRankDigit(character[0]); }

// The reader's own failure texts, beyond the conversion and file messages.
namespace readerText {
std::string HandSizeWrong(int deal, std::string_view seatName, int count);
std::string HoldingNoRank(int deal, std::string_view seatName, int suit, char rank);
std::string TokenNoRank(int line, int deal, std::string_view token);
std::string TooManyPlayRows(int line, int deal);
}  // namespace readerText
