// Session texts are kept as the file's bytes and shown decoded: Windows-1252,
// or UTF-8 when the file reads as UTF-8 throughout.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "model/aliases.h"
#include "model/results_model.h"
#include "model/text.h"
#include "session_lines.h"

namespace {

TextEncoding GuessOf(const std::vector<std::string>& lines)
{
    EncodingGuess guess;
    for (const std::string& line : lines) guess.Read(line);
    return guess.Encoding();
}

}  // namespace

TEST(Encoding, UnicodeOnlyWhenEveryLineIsWellFormedUtf8AndOneIsMultiByte)
{
    constexpr TextEncoding Cp1252 = TextEncoding::Windows1252, Utf8 = TextEncoding::Utf8;
    struct Case { std::vector<std::string> lines; TextEncoding encoding; };
    const std::vector<Case> cases = {
        {{}, Cp1252},
        {{"South: Anna", "Trumps H"}, Cp1252},               // ASCII reads the same either way
        {{"South: J\xc3\xb6rg", "Trumps H"}, Utf8},           // "ö" in UTF-8
        {{"South: J\xf6rg"}, Cp1252},                         // "ö" in Windows-1252
        {{"M\xc3\xbcller", "M\xfcller"}, Cp1252},             // one line that is no UTF-8 decides
        {{"\xe2\x82\xac 5", "\xf0\x9f\x82\xa1"}, Utf8},        // three and four bytes
        {{"\xc3"}, Cp1252},                                   // cut short
        {{"\xc0\xaf"}, Cp1252},                               // overlong
        {{"\xed\xa0\x80"}, Cp1252},                           // a surrogate
        {{"\xf4\x90\x80\x80"}, Cp1252},                       // above U+10FFFF
        {{"\xc9milie \xa0"}, Cp1252},                         // Latin-1 letters and a no-break space
    };
    for (const Case& c : cases) EXPECT_EQ(GuessOf(c.lines), c.encoding) << ::testing::PrintToString(c.lines);
}

TEST(Encoding, DisplayTextIsUtf8)
{
    struct Case { std::string bytes; TextEncoding encoding; std::string shown; };
    const std::vector<Case> cases = {
        {"J\xf6RG M\xfcLLER", TextEncoding::Windows1252, "J\xc3\xb6RG M\xc3\xbcLLER"},
        {"\x80 \x8a\x9f \xff", TextEncoding::Windows1252, "\xe2\x82\xac \xc5\xa0\xc5\xb8 \xc3\xbf"},  // € Š Ÿ ÿ
        {"\x81\x8d", TextEncoding::Windows1252, "\xc2\x81\xc2\x8d"},  // unassigned: the C1 control of that code
        {"J\xc3\xb6RG", TextEncoding::Utf8, "J\xc3\xb6RG"},
        {"J\xc3 \xb6", TextEncoding::Utf8, "J\xef\xbf\xbd \xef\xbf\xbd"},  // a character cut by a column
        {"Pass <b>", TextEncoding::Utf8, "Pass <b>"},
    };
    for (const Case& c : cases) EXPECT_EQ(DisplayText(c.bytes, c.encoding), c.shown) << c.bytes;
}

TEST(Encoding, LongQuotesEndInDotsAndNeverInsideACharacter)
{
    EXPECT_EQ(QuotedText("12a"), "12a");
    EXPECT_EQ(QuotedText(std::string(60, '7')), std::string(60, '7'));
    EXPECT_EQ(QuotedText(std::string(1 << 20, '7')), std::string(60, '7') + "...");
    const std::string umlauts = "\xc3\xb6" + std::string(58, 'x') + "\xc3\xb6\xc3\xb6";  // ö at bytes 60 and 62
    EXPECT_EQ(QuotedText("x" + umlauts), "x" + umlauts.substr(0, 59) + "...");
}

namespace {

// The example session with accented names, contract and bidding line,
// written in one encoding; encode turns UTF-8 source text into it.
class AccentedSession : public SessionFileTest {
protected:
    static SessionLines Accented(std::string (*encode)(const std::string&))
    {
        SessionLines s = SessionLines::Example();
        s.Header(3) = encode("South: J\xc3\xb6rg M\xc3\xbcller (1021)");
        s.Header(5) = encode("North: \xc3\x84lice (33)");
        s.At(1, 16) = encode("Mis\xc3\xa8re \xe2\x82\xac");
        s.At(1, 17) = encode("Double S \xe2\x80\x93 \xc3\xa0 bient\xc3\xb4t");
        return s;
    }
    static std::string AsUtf8(const std::string& text) { return text; }
    // Enough of Windows-1252 for these texts.
    static std::string AsWindows1252(const std::string& text)
    {
        const std::vector<std::pair<std::string, std::string>> table = {
            {"\xc3\xb6", "\xf6"}, {"\xc3\xbc", "\xfc"}, {"\xc3\x84", "\xc4"}, {"\xc3\xa8", "\xe8"},
            {"\xe2\x82\xac", "\x80"}, {"\xe2\x80\x93", "\x96"}, {"\xc3\xa0", "\xe0"}, {"\xc3\xb4", "\xf4"}, {"\xc3\xa9", "\xe9"}};
        std::string out = text;
        for (const auto& [utf8, cp1252] : table)
            for (size_t at; (at = out.find(utf8)) != std::string::npos;) out.replace(at, utf8.size(), cp1252);
        return out;
    }
};

}  // namespace

TEST_F(AccentedSession, ShowsTheSameTextsFromWindows1252AndFromUtf8)
{
    const AliasTable table{1, 2, 1, {"\xc3\x84lice", "Ally"}, {{1, {AliasCell::Text, 0, 0}, {AliasCell::Text, 1, 0}}}};
    LoadAliases(v.PlayerAliases, table);

    for (auto encode : {&AsWindows1252, &AsUtf8}) {
        const bool utf8 = encode == &AsUtf8;
        SCOPED_TRACE(utf8 ? "UTF-8" : "Windows-1252");
        Load(Accented(encode));
        EXPECT_EQ(v.SessionEncoding, utf8 ? TextEncoding::Utf8 : TextEncoding::Windows1252);
        // Kept as the file's bytes, upper-cased a to z only.
        EXPECT_EQ(v.Session.SouthName, encode("J\xc3\xb6RG M\xc3\xbcLLER"));
        EXPECT_EQ(v.Form1.LSouth.caption, "J\xc3\xb6RG M\xc3\xbcLLER");
        EXPECT_EQ(v.Form1.LNorth.caption, "\u2068Ally\u2069 (\u2068\xc3\x84LICE\u2069)");
        EXPECT_EQ(v.Form1.Label12.caption, "Mis\xc3\xa8re \xe2\x82\xac");
        EXPECT_EQ(v.Form1.Label1.caption, "X-> S \xe2\x80\x93 \xc3\xa0 bient\xc3\xb4t");
        OneBased<std::string, 4> seats;
        seats[1] = v.Form1.LSouth.caption, seats[3] = v.Form1.LNorth.caption;
        const ResultsTexts r = ComputeResults(v.ScoreTable, v.Deals, seats, v.SessionEncoding);
        EXPECT_EQ(r.BoatCaptions[1], "S : \u2068J\xc3\xb6RG M\xc3\xbcLLER\u2069");
        EXPECT_EQ(r.BoatCaptions[3], "N : \u2068\u2068Ally\u2069 (\u2068\xc3\x84LICE\u2069)\u2069");
        EXPECT_EQ(r.BoatGames[1][1], "Mis\xc3\xa8re \xe2\x82\xac");

        // A failing load quotes the file's text as it shows.
        SessionLines bad = Accented(encode);
        bad.DealScoreLine(3) = encode("1 2 3 \xc3\xa9");
        EXPECT_EQ(FailureOf(bad), "'\xc3\xa9' is not a valid integer value");
    }
}
