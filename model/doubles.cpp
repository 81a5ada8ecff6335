// Reading one bidding line: who it doubles, the doubles matrix, and its short form.
#include "model/doubles.h"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

namespace {

// Pair counter of players a and b (a != b): (1,2) 1, (1,3) 2, (1,4) 3,
// (2,3) 4, (2,4) 5, (3,4) 6. Row and column 0 are unused.
constexpr int PairOf[5][5] = {
    {0, 0, 0, 0, 0},
    {0, 0, 1, 2, 3},
    {0, 1, 0, 4, 5},
    {0, 2, 4, 0, 6},
    {0, 3, 5, 6, 0},
};

// Seats in the order a line is searched for their letters.
constexpr std::array<int, SeatCount> SearchedSeats = {East, West, South, North};

// Cell colour for a pair counter 0, 1, 2 (two lines naming each other).
constexpr std::array<Rgb, 3> PairColours = {colour::White, colour::Red, colour::Fuchsia};

// Short forms of the line's words, replaced in this order whatever their case.
struct Abbreviation {
    std::string_view word;
    std::string_view shortForm;
};
constexpr std::array<Abbreviation, 3> Abbreviations = {{
    {"Redouble", "XX->"},
    {"Double", "X->"},
    {"and", ","},
}};

// "Max" doubles every other player. The calling order (players 1..4) leaves
// the pairs with later players still at 0, so they become 1.
void CountMax(Viewer& v, int player)
{
    for (int other = 1; other <= PlayerCount; ++other) {
        if (other == player) continue;
        Byte& counter = v.PairDoubles[PairOf[player][other]];
        counter = static_cast<Byte>(other < player ? counter + 1 : 1);
    }
}

// Each seat letter in the line, counted once, names the other player whose
// name cell shows that seat; the bidder's own seat names nobody.
void CountSeatLetters(Viewer& v, const std::string& line, int player)
{
    for (int seat : SearchedSeats) {
        const SeatName& name = SeatNameOf(seat);
        if (line.find(name.letter) == std::string::npos) continue;
        for (int other = 1; other <= PlayerCount; ++other) {
            if (other != player && v.Form1.BiddingNameLabels[other]->caption == name.word) {
                ++v.PairDoubles[PairOf[player][other]];
                break;
            }
        }
    }
}

void CountDoubles(Viewer& v, const std::string& line, int player)
{
    if (!IsPlayer(player)) return;
    if (line == MaxLine)
        CountMax(v, player);
    else if (!line.empty() && (line[0] == 'D' || line[0] == 'R'))
        CountSeatLetters(v, line, player);
}

void ColourMatrix(Viewer& v)
{
    MainWindowState& f = v.Form1;
    for (int i = 1; i <= PairCount; ++i) {
        const size_t shade = std::min<size_t>(v.PairDoubles[i], PairColours.size() - 1);
        f.DoublesPanels[i]->color = PairColours[shade];
    }
    // The cell above the diagonal repeats its lower partner.
    f.Panel3.color = f.Panel14.color;
    f.Panel8.color = f.Panel10.color;
    f.Panel4.color = f.Panel7.color;
    f.Panel2.color = f.Panel17.color;
    f.Panel6.color = f.Panel12.color;
    f.Panel13.color = f.Panel16.color;
}

char LowerAscii(char c) { return c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c; }
char UpperAscii(char c) { return c >= 'a' && c <= 'z' ? static_cast<char>(c - 'a' + 'A') : c; }

bool MatchesAt(const std::string& text, size_t at, std::string_view word)
{
    if (text.size() - at < word.size()) return false;
    for (size_t i = 0; i < word.size(); ++i)
        if (LowerAscii(text[at + i]) != LowerAscii(word[i])) return false;
    return true;
}

// Replaces every occurrence of word, in any letter case, scanning left to
// right. Only the places of the word's first letter, in either case, are
// tried; the string's find goes to them at the speed of memory, so a long
// line costs little.
std::string ReplaceAll(const std::string& text, std::string_view word, std::string_view shortForm)
{
    const char first[2] = {LowerAscii(word[0]), UpperAscii(word[0])};
    size_t next[2] = {text.find(first[0]), text.find(first[1])};
    std::string result;
    size_t copied = 0;
    for (size_t at = std::min(next[0], next[1]); at != std::string::npos; at = std::min(next[0], next[1])) {
        size_t resume = at + 1;
        if (MatchesAt(text, at, word)) {
            result.append(text, copied, at - copied).append(shortForm);
            copied = resume = at + word.size();
        }
        for (int i = 0; i < 2; ++i)
            if (next[i] < resume) next[i] = text.find(first[i], resume);
    }
    return result.append(text, copied);
}

}  // namespace

std::string ParseDoubles(Viewer& v, const std::string& line, int player)
{
    CountDoubles(v, line, player);
    ColourMatrix(v);
    std::string text = line;
    for (const Abbreviation& a : Abbreviations) text = ReplaceAll(text, a.word, a.shortForm);
    return text;
}
