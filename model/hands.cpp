#include "model/hands.h"

#include <algorithm>
#include <stdexcept>

#include "base/errors.h"
#include "model/text.h"

namespace {

// Holding fields of the hand diagram, as first and last column.
constexpr int NorthSouthFirst = 9, NorthSouthLast = 21;
constexpr int WestFirst = 1, WestLast = 13;
constexpr int EastFirst = 17, EastLast = 29;

// Suits of a block's four lines, in line order.
constexpr std::array<int, 4> LineSuits = {Spades, Hearts, Diamonds, Clubs};

// Rank letters from the ten up to the ace.
constexpr std::string_view HandRankLetters = "TJQKA";
constexpr std::string_view TokenRankLetters = "tjqka";

// A rank letter of letters, or else the runtime's conversion of the character
// minus 1: only digits convert, anything else throws the conversion error.
int RankValue(std::string_view character, std::string_view letters)
{
    if (character.size() == 1) {
        auto at = letters.find(character[0]);
        if (at != std::string_view::npos) return Ten + static_cast<int>(at);
    }
    return StrToInt(character) - 1;
}

int TokenSuit(char first)
{
    switch (first) {
    case 's': return Spades;
    case 'h': return Hearts;
    case 'd': return Diamonds;
    default: return Clubs;
    }
}

std::string_view SuitName(int suit)
{
    constexpr std::array<std::string_view, 4> names = {"clubs", "diamonds", "hearts", "spades"};
    return names.at(static_cast<size_t>(suit));
}

HandBuffer NewHand(int deal, std::string_view seatName, TextEncoding encoding)
{
    return HandBuffer{deal, seatName, {}, 0, encoding};
}

// A holding's field, with any character that its first or last column cuts.
std::string_view Field(std::string_view line, int first, int last, const HandBuffer& hand)
{
    return WholeColumns(line, first, last, hand.encoding);
}

// The collected hand in display order; a hand of other than 13 cards fails.
Hand FinishHand(const HandBuffer& hand)
{
    if (hand.count != HandSize) throw RztError(readerText::HandSizeWrong(hand.deal, hand.seatName, hand.count));
    return ArrangeHand(hand.cards);
}

// North's or South's block: each holding in columns 9-21 of its line.
Hand ReadOneHand(const BlockLines& lines, HandBuffer hand)
{
    for (size_t i = 0; i < lines.size(); ++i)
        ParseSuitHolding(LineSuits[i], Field(lines[i], NorthSouthFirst, NorthSouthLast, hand), hand);
    return FinishHand(hand);
}

// West's and East's block: the two hands side by side, West's read first.
void ReadWestEast(const BlockLines& lines, int deal, OneDeal& record, TextEncoding encoding)
{
    HandBuffer west = NewHand(deal, "West", encoding);
    for (size_t i = 0; i < lines.size(); ++i)
        ParseSuitHolding(LineSuits[i], Field(lines[i], WestFirst, WestLast, west), west);
    record.WestHand = FinishHand(west);

    HandBuffer east = NewHand(deal, "East", encoding);
    for (size_t i = 0; i < lines.size(); ++i)
        ParseSuitHolding(LineSuits[i], Field(lines[i], EastFirst, EastLast, east), east);
    record.EastHand = FinishHand(east);
}

std::string Quoted(std::string_view text) { return "'" + std::string(text) + "'"; }

}  // namespace

void ReadHands(int block, const BlockLines& lines, int deal, OneDeal& record, TextEncoding encoding)
{
    switch (block) {
    case 1: record.NorthHand = ReadOneHand(lines, NewHand(deal, "North", encoding)); break;
    case 2: ReadWestEast(lines, deal, record, encoding); break;
    case 3: record.SouthHand = ReadOneHand(lines, NewHand(deal, "South", encoding)); break;
    default: throw std::invalid_argument("hand diagram block " + std::to_string(block));
    }
}

void ParseSuitHolding(int suit, std::string_view field, HandBuffer& hand)
{
    const std::string_view holding = Trim(field);
    if (holding == "-") return;
    for (size_t at = 0; at < holding.size();) {
        const std::string_view c = holding.substr(at, CharacterLength(holding, at, hand.encoding));
        at += c.size();
        if (IsNoRankDigit(c)) throw RztError(readerText::HoldingNoRank(hand.deal, hand.seatName, suit, c[0]));
        const int card = HandCardCode(c, suit);
        // Past 13 cards the hand is already wrong; only its count still matters.
        if (hand.count < HandSize) hand.cards[hand.count + 1] = static_cast<Byte>(card);
        ++hand.count;
    }
}

int HandCardCode(std::string_view character, int suit)
{
    return CardOf(suit, RankValue(character, HandRankLetters));
}

Hand ArrangeHand(const Hand& hand)
{
    auto isClub = [](Byte card) { return SuitOf(card) == Clubs; };
    auto isDiamond = [](Byte card) { return SuitOf(card) == Diamonds; };
    // From where the diamonds begin, the clubs move in front of them, each
    // suit keeping its written order.
    Hand arranged = hand;
    auto diamonds = std::find_if(arranged.begin(), arranged.end(), isDiamond);
    std::stable_partition(diamonds, arranged.end(), isClub);
    return arranged;
}

std::string_view TokenRank(std::string_view token, TextEncoding encoding)
{
    if (token.empty()) return {};
    const size_t suitLength = CharacterLength(token, 0, encoding);
    return token.substr(suitLength, suitLength < token.size() ? CharacterLength(token, suitLength, encoding) : 0);
}

int PlayedCardCode(std::string_view token, TextEncoding encoding)
{
    const int rank = RankValue(TokenRank(token, encoding), TokenRankLetters);
    const int suit = token.empty() ? Clubs : TokenSuit(token[0]);
    return CardOf(suit, rank);
}

namespace readerText {

std::string HandSizeWrong(int deal, std::string_view seatName, int count)
{
    return "Deal " + std::to_string(deal) + ": " + std::string(seatName) + "'s hand holds " + std::to_string(count)
           + " cards, not " + std::to_string(HandSize);
}

std::string HoldingNoRank(int deal, std::string_view seatName, int suit, char rank)
{
    return "Deal " + std::to_string(deal) + ": " + std::string(seatName) + "'s " + std::string(SuitName(suit))
           + " hold " + Quoted(std::string_view(&rank, 1)) + ", which is no rank";
}

std::string TokenNoRank(int line, int deal, std::string_view token)
{
    return "Line " + std::to_string(line) + ": the card " + Quoted(token) + " of deal " + std::to_string(deal)
           + " has no rank";
}

std::string TooManyPlayRows(int line, int deal)
{
    return "Line " + std::to_string(line) + ": more than " + std::to_string(PlayRowCount) + " play rows in deal "
           + std::to_string(deal);
}

}  // namespace readerText
