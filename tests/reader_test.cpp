// Loading a session file: its lines, header, deal records and scores, the
// state a load leaves on view, and the failures that leave everything as it was.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "base/errors.h"
#include "session_lines.h"
#include "viewer_snapshot.h"
#include "model/aliases.h"
#include "model/reader.h"
#include "model/text.h"

namespace {

namespace fs = std::filesystem;

// Copies a play row into a vector so EXPECT_EQ can compare it with a literal list and print both
// sides; the two Numbers overloads do the same for four-seat score arrays and for score-table
// rows.
std::vector<int> Row(const PlayRow& row) { return std::vector<int>(row.begin(), row.end()); }
std::vector<int> Numbers(const OneBased<Integer, 4>& n) { return std::vector<int>(n.begin(), n.end()); }
std::vector<int> Numbers(const ScoreRow& n) { return std::vector<int>(n.begin(), n.end()); }

// Compares the header, each deal from 1 to DealCount, and the score table, naming any deal that
// differs. On-view state such as captions, buttons and CurrentDeal is not compared, so this fits
// two viewers loaded from differently written texts of one session.
void ExpectSameSession(const Viewer& a, const Viewer& b)
{
    EXPECT_TRUE(a.Session == b.Session);
    for (int d = 1; d <= DealCount; ++d) EXPECT_TRUE(a.Deals[d] == b.Deals[d]) << "deal " << d;
    EXPECT_TRUE(a.ScoreTable == b.ScoreTable);
}

using LoadSessionTest = SessionFileTest;

// ---- Text conversions ----

TEST(StrToInt, IntegerTexts)
{
    // Leading blanks and one sign are accepted, and '$', "0x", "0X" or a bare 'x'/'X' mark
    // hexadecimal. A hex text keeps its 32-bit pattern, so "$FFFFFFFF" gives -1. The lowest value
    // is written -2147483647 - 1 because the literal 2147483648 does not fit an int.
    struct Case { const char* text; Integer value; };
    for (const Case& k : std::vector<Case>{{"0", 0}, {"42", 42}, {"  42", 42}, {"+42", 42}, {"-42", -42},
                                           {"  -7", -7}, {"007", 7}, {"$1F", 31}, {"0x1f", 31}, {"0X1F", 31},
                                           {"x1F", 31}, {"X1f", 31}, {"-$10", -16}, {"$FFFFFFFF", -1},
                                           {"2147483647", 2147483647}, {"-2147483648", -2147483647 - 1}})
        EXPECT_EQ(StrToInt(k.text), k.value) << k.text;
}

// The failures cover one past each 32-bit limit, trailing or inner blanks, a leading tab (only
// spaces are skipped), a lone sign or prefix, an exponent, a non-hex digit, a hex value wider than
// 32 bits and a comma. Each must quote the text unchanged.
TEST(StrToInt, OtherTextsFailNamingTheText)
{
    for (const char* text : {"", " ", "2147483648", "-2147483649", "42 ", "4 2", "- 5", "+", "-", "$", "0x", "x",
                             "1e3", "12a", "\t5", "--5", "+-5", "$G", "0x1g", "$100000000", "1,2"}) {
        // ADD_FAILURE is reached only if StrToInt returns. An exception other than RztError
        // escapes the catch and fails the test.
        try {
            StrToInt(text);
            ADD_FAILURE() << "converted '" << text << "'";
        } catch (const RztError& e) {
            EXPECT_EQ(e.what(), "'" + std::string(text) + "' is not a valid integer value");
        }
    }
}

// Trim drops leading and trailing characters with codes 32 and below (tab, \x01, \x1f, \r) and
// keeps inner ones. UpperCase changes only ASCII letters. Columns(text, from, to) is 1-based and
// inclusive, clipped at the end of the text: 2..4 of "abcdef" is "bcd", 5..9 is "ef", and a start
// past the end gives "".
TEST(TextHelpers, TrimUpperCaseColumns)
{
    EXPECT_EQ(Trim("\t\x01  ab c \x1f\r"), "ab c");
    EXPECT_EQ(Trim("\x7f" "a\xe9"), "\x7f" "a\xe9");  // codes above 32 stay, also as signed chars
    EXPECT_EQ(Trim(" \t "), "");
    EXPECT_EQ(UpperCase("abz AZ 09 \xe9"), "ABZ AZ 09 \xe9");
    EXPECT_EQ(Columns("abcdef", 2, 4), "bcd");
    EXPECT_EQ(Columns("abcdef", 5, 9), "ef");
    EXPECT_EQ(Columns("abcdef", 7, 9), "");
}

// ---- A whole session ----

TEST_F(LoadSessionTest, DealTwelve)
{
    // Cards are numbered 1..13 for clubs two to ace, then diamonds 14..26, hearts 27..39 and
    // spades 40..52. For example, the spade five is 39 + 4 = 43 and the diamond queen is 13 + 11 =
    // 24.
    LoadSession(v, ExampleFile);
    const OneDeal& d = v.Deals[12];
    EXPECT_EQ(d.DealNumber, 12);
    EXPECT_EQ(d.Dealer, "W");
    EXPECT_EQ(d.SelectedGame, "No Hearts");
    EXPECT_EQ(d.Bidding[1], "Pass");
    EXPECT_EQ(d.Bidding[3], "Double E and S");
    EXPECT_EQ(d.Bidding[4], "Redouble W");
    // AK5 / - / QJ32 / T98765: spades, then clubs, then diamonds.
    EXPECT_EQ(std::vector<int>(d.NorthHand.begin(), d.NorthHand.end()),
              (std::vector<int>{52, 51, 43, 9, 8, 7, 6, 5, 4, 24, 23, 15, 14}));
    EXPECT_EQ(Row(d.Plays[1]), (std::vector<int>{50, 52, 49, 48}));  // sq sa sj st, West's first
    EXPECT_EQ(Row(d.Plays[13]), (std::vector<int>{3, 4, 2, 1}));
    // Rows past the last row in the file hold EndOfPlays in all four cells, up to PlayRowCount.
    for (int r = 14; r <= PlayRowCount; ++r) EXPECT_EQ(Row(d.Plays[r]), std::vector<int>(4, EndOfPlays));
    // DealScore and RunningScore keep the file's column order, which starts with the dealer. Deal
    // 12 is West's, so -10, 0, -20, 30 belong to West, North, East, South.
    EXPECT_EQ(Numbers(d.DealScore), (std::vector<int>{-10, 0, -20, 30}));
    EXPECT_EQ(Numbers(d.RunningScore), (std::vector<int>{-14, -25, -25, 45}));
    // South, West, North, East; then the running scores in that order.
    EXPECT_EQ(Numbers(v.ScoreTable[12]), (std::vector<int>{30, -10, 0, -20, 45, -14, -25, -25}));
}

TEST_F(LoadSessionTest, HeaderOfTheExample)
{
    LoadSession(v, ExampleFile);
    EXPECT_EQ(v.Session.EventDate, "Fri,  Mar 13 2009,  20:15");
    EXPECT_EQ(v.Session.SouthName, "ANNA BERG");
    EXPECT_EQ(v.Session.SouthNumber, 1021);
    EXPECT_EQ(v.Session.WestName, "BO LIND");
    EXPECT_EQ(v.Session.WestNumber, 7);
    EXPECT_EQ(v.Session.NorthName, "CLEO PARK");
    EXPECT_EQ(v.Session.NorthNumber, 33);
    EXPECT_EQ(v.Session.EastName, "DAN EK");
    EXPECT_EQ(v.Session.EastNumber, 4);
}

TEST_F(LoadSessionTest, PassesAndDealsWithoutPlays)
{
    LoadSession(v, ExampleFile);
    // A 0 cell is a pass, so deal 7's first trick had only three cards. Row 17 opens with the end
    // marker because the file stops after row 16.
    EXPECT_EQ(Row(v.Deals[7].Plays[1]), (std::vector<int>{52, 51, 50, 0}));
    EXPECT_EQ(Row(v.Deals[7].Plays[6]), (std::vector<int>{0, 0, 0, 0}));  // a line of 20 blanks
    EXPECT_EQ(Row(v.Deals[7].Plays[16]), (std::vector<int>{4, 3, 0, 0}));
    EXPECT_EQ(v.Deals[7].Plays[17][1], EndOfPlays);
    // Deal 20 has no play rows, so every row is the end marker, yet its scores are still read.
    for (int r = 1; r <= PlayRowCount; ++r) EXPECT_EQ(Row(v.Deals[20].Plays[r]), std::vector<int>(4, EndOfPlays));
    EXPECT_EQ(Numbers(v.Deals[20].DealScore), (std::vector<int>{-3, 10, -18, -5}));
}

TEST_F(LoadSessionTest, WhatTheLoadPutsOnView)
{
    // Before the load, the window, the current deal and the dealer table are put into states that
    // a load must overwrite. This lets each expectation below show that the load itself set the
    // value.
    MainWindowState& f = v.Form1;
    for (Element* e : {&f.Label2, &f.Label4, &f.Label11, &f.Label12, &f.Label1, &f.Label3, &f.Label5, &f.Label6,
                       &f.LTrickNumber, &f.LTNumber})
        e->visible = false;
    f.Button1.enabled = false;
    f.Button2.enabled = true;
    f.LDealEnded.caption = "Game Over  ";
    v.CurrentDeal = 9;
    for (DealerStatus& s : v.DealerTable) {
        s.GameChosen.fill(1);
        s.OpenDoubles.fill(-1);
    }
    // An alias for CLEO PARK makes the North caption differ from the session's name, so the test
    // can see that captions are looked up through PlayerAliases.
    LoadAliases(v.PlayerAliases, AliasTable{1, 2, 1, {"CLEO PARK", "Cleo"}, {{1, {AliasCell::Text, 0, 0}, {AliasCell::Text, 1, 0}}}});

    LoadSession(v, ExampleFile);

    EXPECT_EQ(f.Label2.caption, "Fri,  Mar 13 2009,  20:15");
    for (Element* e : {&f.Label2, &f.Label4, &f.Label11, &f.Label12, &f.Label1, &f.Label3, &f.Label5, &f.Label6,
                       &f.LTrickNumber, &f.LTNumber})
        EXPECT_TRUE(e->visible);
    EXPECT_EQ(f.LNorth.caption, AliasOf(v.PlayerAliases, "CLEO PARK"));  // the listed player's nickname
    EXPECT_NE(f.LNorth.caption, "CLEO PARK");
    EXPECT_EQ(f.LSouth.caption, "ANNA BERG");
    EXPECT_EQ(f.LWest.caption, "BO LIND");
    EXPECT_EQ(f.LEast.caption, "DAN EK");
    // A load always rewinds to deal 1.
    EXPECT_EQ(v.CurrentDeal, 1);
    EXPECT_TRUE(f.Button1.enabled);
    EXPECT_FALSE(f.Button2.enabled);
    EXPECT_TRUE(f.Button7.enabled);  // play cards were read
    EXPECT_EQ(f.LDealEnded.caption, "Deal Ended  ");
    // Deal 1 is North's; showing it may mark North's row, the others are fresh.
    for (int seat : {South, West, East}) {
        EXPECT_TRUE((v.DealerTable[seat].GameChosen == OneBased<Integer, ContractCount>{})) << seat;
        // OpenDoubles entries 1..3 are reset to 2 for every seat checked, whatever they held
        // before the load.
        for (int k = 1; k <= 3; ++k) EXPECT_EQ(v.DealerTable[seat].OpenDoubles[k], 2) << seat;
    }
}

TEST_F(LoadSessionTest, LoadingTwiceLeavesTheSameState)
{
    LoadSession(v, ExampleFile);
    // The snapshot of a first load is the reference. The second load must match it exactly,
    // undoing the step to deal 5 and the GameChosen mark; Difference gives "" when two snapshots
    // agree.
    Snapshot first(v);
    v.CurrentDeal = 5;
    v.DealerTable[1].GameChosen[2] = 1;
    LoadSession(v, ExampleFile);
    EXPECT_EQ(Difference(first, Snapshot(v)), "");
}

TEST_F(LoadSessionTest, SessionWithoutPlayCardsLeavesReDealAsItWas)
{
    SessionLines s = SessionLines::Example();
    // With no play rows in any deal the load still succeeds. Button7 stays disabled because no
    // play cell held a card, and every deal's plays start with the end marker.
    for (int d = 1; d <= DealCount; ++d) s.SetPlayRows(d, {});
    ASSERT_EQ(FailureOf(s), "loaded");
    EXPECT_FALSE(v.Form1.Button7.enabled);
    EXPECT_EQ(v.Deals[1].Plays[1][1], EndOfPlays);
}

// ---- Header ----

TEST_F(LoadSessionTest, HeaderLinesInAnyOrder)
{
    LoadSession(v, ExampleFile);
    SessionLines s = SessionLines::Example();
    // The first 11 lines are the header. Reversing them must give the same session, so header
    // lines are recognised by their content, not by their position.
    std::reverse(s.lines.begin(), s.lines.begin() + 11);
    Viewer reversed;
    LoadSession(reversed, Write(s.Text()));
    ExpectSameSession(v, reversed);
}

TEST_F(LoadSessionTest, MissingSeatLineKeepsTheSeatAndALaterOneWins)
{
    SessionLines s = SessionLines::Example();
    // Without an East line, a fresh viewer keeps an empty East name and number 0. Reloading over
    // the example keeps East from the earlier load, including its caption.
    s.Header(6) = "Guests welcome";  // no East line
    Load(s);
    EXPECT_EQ(v.Session.EastName, "");
    EXPECT_EQ(v.Session.EastNumber, 0);

    LoadSession(v, ExampleFile);
    Load(s);
    EXPECT_EQ(v.Session.EastName, "DAN EK");
    EXPECT_EQ(v.Session.EastNumber, 4);
    EXPECT_EQ(v.Form1.LEast.caption, "DAN EK");

    s.Header(7) = "North: Zed (9)";
    Load(s);
    EXPECT_EQ(v.Session.NorthName, "ZED");
    EXPECT_EQ(v.Session.NorthNumber, 9);
}

TEST_F(LoadSessionTest, SeatLines)
{
    struct Case { std::string line; std::string name; Integer number; };
    // The name is columns 8 onward, up to the first "(" found from column 8, trimmed and
    // upper-cased. Inner double blanks and non-ASCII bytes are kept. The number is the text up to
    // the next ")", read by StrToInt, so "( 5)" gives 5 and a second parenthesis is ignored.
    // Columns 1-7 are skipped whatever they hold.
    for (const Case& k : std::vector<Case>{{"South:   anna  Berg x  (1021)", "ANNA  BERG X", 1021},
                                           {"South(x) Eve (5)", ") EVE", 5},  // a "(" before column 8 is not seen
                                           {"South: (5)", "", 5},
                                           {"South: Ann ( 5) (6)", "ANN", 5},
                                           {"South: Ann (-$1F)", "ANN", -31},
                                           {"South\tx Ann \xe9 (5)", "ANN \xe9", 5}}) {
        SessionLines s = SessionLines::Example();
        s.Header(3) = k.line;
        Load(s);
        EXPECT_EQ(v.Session.SouthName, k.name) << k.line;
        EXPECT_EQ(v.Session.SouthNumber, k.number) << k.line;
    }
}

TEST_F(LoadSessionTest, GeneratedLine)
{
    struct Case { std::string line; std::string date; };
    // The date fields are cut from fixed columns after a 30-character lead. The day, month with
    // day of month, optional year, and time cut to hours and minutes are joined with ",  ". A bare
    // "Generated" leaves every field empty.
    const std::string lead = "Generated" + std::string(21, '.');
    for (const Case& k : std::vector<Case>{{"Generated", ",  ,  "},
                                           {lead + "Fri Mar 13 20:15", "Fri,  Mar 13,  20:15"},
                                           {lead + "Sat Jan  3 09:05:59 2015 and on", "Sat,  Jan  3 2015,  09:05"}}) {
        SessionLines s = SessionLines::Example();
        s.Header(2) = k.line;
        Load(s);
        EXPECT_EQ(v.Session.EventDate, k.date) << k.line;
        EXPECT_EQ(v.Form1.Label2.caption, k.date);
    }
}

// ---- Deal records ----

TEST_F(LoadSessionTest, DealNumberIsItsLowByte)
{
    struct Case { const char* line; int number; };
    // Only columns 6 and 7 after "Deal " are read, so "Deal 99x" gives 99. StrToInt's value is
    // kept as its low byte: -1 becomes 255.
    for (const Case& k : std::vector<Case>{{"Deal 7", 7}, {"Deal -1", 255}, {"Deal $F", 15}, {"Deal 99x", 99}}) {
        SessionLines s = SessionLines::Example();
        s.At(28, 1) = k.line;
        Load(s);
        EXPECT_EQ(v.Deals[28].DealNumber, k.number) << k.line;
    }
}

TEST_F(LoadSessionTest, ColumnHeaderLine)
{
    LoadSession(v, ExampleFile);
    Viewer other;
    // Any of the four letter orders, whatever the dealer; columns 1-3 and
    // from 20 on do not count.
    for (const char* header : {"   N    E    S    W", "xyzS    W    N    E   and more"}) {
        SessionLines s = SessionLines::Example();
        s.At(12, 22) = header;
        LoadSession(other, Write(s.Text()));
        EXPECT_TRUE(other.Deals[12] == v.Deals[12]) << header;
    }
    // Deal 5 has none and reads as it would with one.
    SessionLines s = SessionLines::Example();
    // Inserting a column header into deal 5, which has none, must read the same deal, so the
    // header line is optional.
    s.lines.insert(s.lines.begin() + static_cast<long>(s.Index(5, 22)), "   E    S    W    N");
    LoadSession(other, Write(s.Text()));
    EXPECT_TRUE(other.Deals[5] == v.Deals[5]);
}

TEST_F(LoadSessionTest, PlayRows)
{
    SessionLines s = SessionLines::Example();
    // Play cells sit at columns 4-5, 9-10, 14-15 and 19-20. Here "xx", the bars and the text after
    // "st" fall outside them.
    s.At(12, 23) = "xx sq | sa | sj | st and more";  // only the play cells are read
    // A full 50 rows need no end marker after them.
    s.SetPlayRows(28, std::vector<std::string>(PlayRowCount, "   sa   sk   sq   sj"));
    // An empty line right after line 21: no plays.
    const auto deal3 = s.lines.begin() + static_cast<long>(s.Index(3, 1));
    s.lines.erase(deal3 + 21, deal3 + 35);
    Load(s);
    EXPECT_EQ(Row(v.Deals[12].Plays[1]), (std::vector<int>{50, 52, 49, 48}));
    for (int r = 1; r <= PlayRowCount; ++r) {
        EXPECT_EQ(Row(v.Deals[28].Plays[r]), (std::vector<int>{52, 51, 50, 49})) << r;
        EXPECT_EQ(v.Deals[3].Plays[r][1], EndOfPlays) << r;
    }
    Viewer example;
    LoadSession(example, ExampleFile);
    EXPECT_EQ(Numbers(v.Deals[3].DealScore), Numbers(example.Deals[3].DealScore));
    EXPECT_EQ(Numbers(v.Deals[3].RunningScore), Numbers(example.Deals[3].RunningScore));
}

TEST_F(LoadSessionTest, ScoreLines)
{
    struct Case { std::string line; std::vector<int> numbers; };
    // The four numbers are split at spaces, after control characters at both ends are trimmed.
    // Anything after the fourth number is ignored even if it is not a number. Each number goes
    // through StrToInt, so signs and hex work.
    for (const Case& k : std::vector<Case>{{"  -10   0  -20   30  ", {-10, 0, -20, 30}},
                                           {"\t-10 0 -20 30\r", {-10, 0, -20, 30}},
                                           {"-10 0 -20 30 99", {-10, 0, -20, 30}},
                                           {"-10 0 -20 30 x,y", {-10, 0, -20, 30}},
                                           {"+7 -0 $A 0x10", {7, 0, 10, 16}}}) {
        SessionLines s = SessionLines::Example();
        s.DealScoreLine(12) = k.line;
        s.RunningScoreLine(12) = k.line;
        Load(s);
        EXPECT_EQ(Numbers(v.Deals[12].DealScore), k.numbers) << k.line;
        EXPECT_EQ(Numbers(v.Deals[12].RunningScore), k.numbers) << k.line;
    }
}

TEST_F(LoadSessionTest, ScoresTurnIntoSeatOrderByDealer)
{
    struct Case { const char* dealerLine; std::vector<int> row; };
    const std::vector<int> asNorth = {3, 4, 1, 2, 7, 8, 5, 6};
    for (const Case& k : std::vector<Case>{{"Dealer S", {1, 2, 3, 4, 5, 6, 7, 8}},
                                           {"Dealer W", {4, 1, 2, 3, 8, 5, 6, 7}},
                                           {"Dealer N", asNorth},
                                           {"Dealer E", {2, 3, 4, 1, 6, 7, 8, 5}},
                                           {"Dealer X", asNorth},
                                           {"Dealer s", asNorth},
                                           {"Dealer", asNorth}}) {
        SessionLines s = SessionLines::Example();
        s.At(2, 2) = k.dealerLine;
        s.DealScoreLine(2) = "1 2 3 4";
        s.RunningScoreLine(2) = "5 6 7 8";
        Load(s);
        // Dealer is column 8 of the record's second line. Only S, W and E change the order;
        // anything else, including lower case or nothing, gives North's order. For example, dealer
        // W gives columns W, N, E, S of 1, 2, 3, 4, which become South-first 4, 1, 2, 3, and
        // running 8, 5, 6, 7.
        EXPECT_EQ(v.Deals[2].Dealer, Columns(k.dealerLine, 8, 8));
        EXPECT_EQ(Numbers(v.ScoreTable[2]), k.row) << k.dealerLine;
    }
}

// ---- Lines ----

TEST_F(LoadSessionTest, LineEndsCarriageReturnsAndCtrlZ)
{
    LoadSession(v, ExampleFile);
    Viewer other;
    SessionLines s = SessionLines::Example();
    // CR LF and CR CR LF line ends must read the same as plain line feeds.
    for (const char* eol : {"\r\n", "\r\r\n"}) {
        LoadSession(other, Write(s.Text(eol)));
        ExpectSameSession(v, other);
    }
    // A carriage return anywhere in a line is dropped, so "Cl\reo Park" still reads as CLEO PARK.
    // A Ctrl-Z ends its line, so "xx" and "Talvo" are never seen.
    s.Header(5) = "North: Cl\reo Park (33)";
    s.DealScoreLine(12) = "-10 0\r -20 30";
    s.At(12, 23) = "   sq   sa   sj   st\x1a   xx and anything";
    s.At(12, 16) = "No Hearts\x1a Talvo";
    LoadSession(other, Write(s.Text()));
    ExpectSameSession(v, other);

    // What follows a Ctrl-Z on its line is lost, the next line is read.
    s.Header(2) = "Generated" + std::string(21, ' ') + "Fri Mar 13 20:15:07\x1a" "2009";
    s.Header(3) = "South: Ann (5)";
    LoadSession(other, Write(s.Text()));
    EXPECT_EQ(other.Session.EventDate, "Fri,  Mar 13,  20:15");
    EXPECT_EQ(other.Session.SouthName, "ANN");
}

TEST_F(LoadSessionTest, AByteOrderMarkIsNoPartOfTheFirstLine)
{
    SessionLines southFirst = SessionLines::Example();
    std::swap(southFirst.Header(1), southFirst.Header(3));
    SessionLines utf8 = SessionLines::Example();
    utf8.Header(1) = "South: J\xc3\xb6rg (5)";
    // Each text is loaded with and without a UTF-8 byte-order mark. The snapshots must agree, even
    // when the first line is a seat line with non-ASCII text, so the mark is removed before the
    // first line is matched.
    for (const SessionLines& s : {SessionLines::Example(), southFirst, utf8}) {
        SCOPED_TRACE(s.lines[0]);
        Viewer plain, marked;
        LoadSession(plain, Write(s.Text()));
        LoadSession(marked, Write("\xef\xbb\xbf" + s.Text()));
        EXPECT_EQ(Difference(Snapshot(plain), Snapshot(marked)), "");
    }
}

TEST_F(LoadSessionTest, WhereTheFileEnds)
{
    LoadSession(v, ExampleFile);
    Viewer other;
    // Without a final line feed, and without the lines after the last
    // running-score line, which are not read.
    SessionLines s = SessionLines::Example();
    // The lines are cut off after deal 28's running-score line, and then the final line feed is
    // removed as well.
    s.lines.resize(s.ScoreIndex(28) + 3);
    std::string text = s.Text();
    text.pop_back();
    LoadSession(other, Write(text));
    ExpectSameSession(v, other);

    // Whatever follows the 28th deal is not read.
    s = SessionLines::Example();
    // A 29th deal record after deal 28 must not change the session.
    s.lines.insert(s.lines.end(), {"Deal 29", "Dealer ?", "        x"});
    LoadSession(other, Write(s.Text()));
    ExpectSameSession(v, other);
}

// ---- Failures ----

TEST_F(LoadSessionTest, FileErrors)
{
    // Each failure is reported only by its message and leaves the snapshot untouched. A missing
    // folder, or a regular file used as a folder, is an invalid filename. A directory is access
    // denied. A 300-character name gives an I/O error carrying ENAMETOOLONG.
    const Snapshot before(v);
    const std::string file = Write(SessionLines::Example().Text());
    EXPECT_EQ(FailureOf((dir / "missing.txt").string()), "File not found");
    EXPECT_EQ(FailureOf((dir / "no folder" / "session.txt").string()), "Invalid filename");
    EXPECT_EQ(FailureOf(""), "File not found");
    EXPECT_EQ(FailureOf(file + "/session.txt"), "Invalid filename");
    EXPECT_EQ(FailureOf(dir.string()), "File access denied");
    EXPECT_EQ(FailureOf((dir / std::string(300, 'n')).string()), "I/O error " + std::to_string(ENAMETOOLONG));
    EXPECT_EQ(Difference(before, Snapshot(v)), "");
}

TEST_F(LoadSessionTest, UnreadableFile)
{
    const std::string file = Write(SessionLines::Example().Text());
    // The folder stays searchable while the file has no permission bits, so only reading the file
    // can fail.
    fs::permissions(dir, fs::perms::owner_all | fs::perms::group_exec | fs::perms::others_exec);
    fs::permissions(file, fs::perms::none);
    // Permissions do not hold for root: read as an ordinary user then.
    const bool root = geteuid() == 0;
    // The effective user is changed only around FailureOf and is set back to 0 before the message
    // is checked.
    if (root) {
        ASSERT_EQ(seteuid(65534), 0);
    }
    const std::string message = FailureOf(file);
    if (root) {
        ASSERT_EQ(seteuid(0), 0);
    }
    EXPECT_EQ(message, "File access denied");
}

TEST_F(LoadSessionTest, TooManyOpenFiles)
{
    rlimit saved{};
    ASSERT_EQ(getrlimit(RLIMIT_NOFILE, &saved), 0);
    rlimit low = saved;
    // The soft limit drops to 64, and /dev/null is opened until open fails, so no descriptor is
    // left for the load. All descriptors are closed and the limit restored before the check,
    // because rlimits last for the whole test process.
    low.rlim_cur = 64;
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &low), 0);
    std::vector<int> open;
    for (int fd; (fd = ::open("/dev/null", O_RDONLY)) >= 0;) open.push_back(fd);
    const std::string message = FailureOf(ExampleFile);
    for (int fd : open) ::close(fd);
    ASSERT_EQ(setrlimit(RLIMIT_NOFILE, &saved), 0);
    EXPECT_EQ(message, "Too many open files");
}

// Another program writes the file while RZT reads it: what was read may mix
// two sessions, so nothing of it is taken.
TEST_F(LoadSessionTest, AFileChangedWhileItIsReadIsRefused)
{
    LoadSession(v, ExampleFile);
    const Snapshot before(v);
    const std::string example = SessionLines::Example().Text();
    SessionLines other = SessionLines::Example();
    other.Header(3) = "South: Zoe (2)";
    std::string sameSize = example;
    // The replacement file differs from the example only in "anna" becoming "anne", so its size is
    // the same.
    sameSize.replace(sameSize.find("anna"), 4, "anne");

    struct Case { std::string what; std::function<void(const std::string&)> change; };
    const std::vector<Case> cases = {
        {"rewritten in place", [&](const std::string& path) { std::ofstream(path, std::ios::binary) << other.Text(); }},
        {"appended to", [](const std::string& path) { std::ofstream(path, std::ios::app) << "more\n"; }},
        {"touched", [](const std::string& path) {
             fs::last_write_time(path, fs::last_write_time(path) + std::chrono::seconds(1));
         }},
        {"replaced by another file of its size", [&](const std::string& path) {
             fs::rename(Write(sameSize, "new.txt"), path);
         }},
        {"its link made to name another file", [&](const std::string& path) {
             fs::remove(path);
             fs::create_symlink(Write(example, "copy.txt"), path);
         }},
    };
    for (const Case& k : cases) {
        // Through a link, as the user's path may be.
        const std::string path = (dir / "link.txt").string();
        fs::remove(path);
        fs::create_symlink(Write(example), path);
        bool changed = false;
        std::string message = "loaded";
        try {
            // LoadSession calls this callback while it reads. std::exchange makes the change
            // happen only on the first call, and the flag proves the callback ran. Even the
            // "touched" case, whose content does not change, must be refused.
            LoadSession(v, path, [&] {
                if (!std::exchange(changed, true)) k.change(path);
            });
        } catch (const RztError& e) {
            message = e.what();
        }
        EXPECT_TRUE(changed) << k.what;
        EXPECT_EQ(message, "The session was not loaded: the file changed while it was read") << k.what;
        EXPECT_EQ(Difference(before, Snapshot(v)), "") << k.what;
    }
}

TEST_F(LoadSessionTest, FailedFirstLoadLeavesTheViewerAsStarted)
{
    const Snapshot before(v);
    SessionLines s = SessionLines::Example();
    // The failure comes on the very last line read, after the hands and plays. The fresh viewer's
    // snapshot must still be unchanged, so nothing is applied before the whole file has been read.
    s.RunningScoreLine(28) = "1 2 3 x";  // the last line read; play cards came before it
    EXPECT_EQ(FailureOf(s), "'x' is not a valid integer value");
    EXPECT_EQ(Difference(before, Snapshot(v)), "");
}

TEST_F(LoadSessionTest, EveryFailureNamesItsCauseAndChangesNothing)
{
    LoadSession(v, ExampleFile);
    // As stepping through the session may leave it.
    v.CurrentDeal = 3;
    v.DealerTable[West].GameChosen[4] = 1;
    v.Form1.Button7.enabled = false;
    v.Form1.LDealEnded.caption = "Game Over  ";
    const Snapshot before(v);

    // Another session, so that anything taken from it would show.
    SessionLines other = SessionLines::Example();
    other.Header(3) = "South: Zoe (2)";
    other.At(1, 16) = "Talvo";
    other.DealScoreLine(1) = "1 2 3 4";
    // The prefix is the file line number of record line n of deal d, as carried by messages about
    // play rows.
    const auto line = [&](int d, int n) { return "Line " + std::to_string(other.FileLine(d, n)); };

    struct Case { std::function<void(SessionLines&)> alter; std::string message; };
    // Hand lines are checked for 13 cards per seat, naming the deal and seat. A bad card cell
    // names its file line. A bad number text is quoted, with a UTF-8 character cut by a column
    // quoted whole, and a long text cut to 60 characters plus "...". A 51st play row is reported
    // at its own line, 50 lines after row 1.
    const std::vector<Case> cases = {
        {[](SessionLines& s) { s.At(3, 5) = "        QJ3"; }, "Deal 3: North's hand holds 12 cards, not 13"},
        {[](SessionLines& s) { s.At(3, 9) = "J73A            K95"; }, "Deal 3: West's hand holds 14 cards, not 13"},
        {[](SessionLines& s) { s.At(3, 12) = "        1"; }, "Deal 3: South's hearts hold '1', which is no rank"},
        {[](SessionLines& s) { s.At(28, 3) = "        k"; }, "'k' is not a valid integer value"},
        {[](SessionLines& s) { s.CutFrom(28, 3); }, "Deal 28: North's hand holds 0 cards, not 13"},
        {[](SessionLines& s) { s.At(12, 23) = "   sq   s1   sj   st"; },
         line(12, 23) + ": the card 's1' of deal 12 has no rank"},
        {[](SessionLines& s) { s.At(12, 35) = "   c4   c5   c3   s0"; },
         line(12, 35) + ": the card 's0' of deal 12 has no rank"},
        {[](SessionLines& s) { s.At(12, 23) = "   sQ   sa   sj   st"; }, "'Q' is not a valid integer value"},
        {[](SessionLines& s) { s.At(12, 23) = "   sq   sa   sj   s"; }, "'' is not a valid integer value"},
        // A row ending in a pass whose blanks an editor stripped: no pass.
        {[](SessionLines& s) { s.At(12, 23) = "   sq   sa   sj"; }, "'' is not a valid integer value"},
        // A UTF-8 character that a column cuts is quoted whole.
        {[](SessionLines& s) { s.At(12, 23) = "   sq   sa   sj   s\xe2\x99\xa0"; }, "'\xe2\x99\xa0' is not a valid integer value"},
        {[](SessionLines& s) { s.At(12, 23) = "   sq   sa   sj \xe2\x99\xa0" "1"; },
         line(12, 23) + ": the card '\xe2\x99\xa0" "1' of deal 12 has no rank"},
        {[](SessionLines& s) { s.At(3, 3) = "        AK\xe2\x99\xa0"; }, "'\xe2\x99\xa0' is not a valid integer value"},
        {[](SessionLines& s) { s.At(3, 9) = "J73" + std::string(25, ' ') + "\xc3\xa9"; }, "'\xc3\xa9' is not a valid integer value"},
        {[](SessionLines& s) { s.At(28, 1) = "Deal \xe2\x99\xa0"; }, "'\xe2\x99\xa0' is not a valid integer value"},
        {[](SessionLines& s) { s.At(12, 22) = "   W   N    E    S"; }, "' ' is not a valid integer value"},
        {[](SessionLines& s) { s.SetPlayRows(28, std::vector<std::string>(51, "   sa   sk   sq   sj")); },
         "Line " + std::to_string(other.FileLine(28, 23) + 50) + ": more than 50 play rows in deal 28"},
        {[](SessionLines& s) { s.At(28, 1) = "Deal xx"; }, "'xx' is not a valid integer value"},
        {[](SessionLines& s) { s.DealScoreLine(12) = "-10,0,-20,30"; }, "'-10,0,-20,30' is not a valid integer value"},
        {[](SessionLines& s) { s.DealScoreLine(12) = "-10\t0 -20 30"; }, "'-10\t0' is not a valid integer value"},
        {[](SessionLines& s) { s.DealScoreLine(12) = "1 2 3"; }, "'' is not a valid integer value"},
        {[](SessionLines& s) { s.DealScoreLine(12) = ""; }, "'' is not a valid integer value"},
        {[](SessionLines& s) { s.DealScoreLine(12) = "1 2 3 2147483648"; },
         "'2147483648' is not a valid integer value"},
        {[](SessionLines& s) { s.DealScoreLine(12) = "1 2 3 " + std::string(200, '9'); },
         "'" + std::string(60, '9') + "...' is not a valid integer value"},
        {[](SessionLines& s) { s.RunningScoreLine(28) = "1 2 3 x"; }, "'x' is not a valid integer value"},
        {[](SessionLines& s) { s.Header(3) = "South: Ann (5 )"; }, "'5 ' is not a valid integer value"},
        {[](SessionLines& s) { s.Header(3) = "South: Ann"; }, "'' is not a valid integer value"},
        {[](SessionLines& s) { s.Header(3) = "South: Ann (5"; }, "'' is not a valid integer value"},
        {[](SessionLines& s) { s.Header(3) = "South: Ann )5("; }, "'' is not a valid integer value"},
        {[](SessionLines& s) { s.CutFrom(28, 1); }, "'' is not a valid integer value"},
        {[](SessionLines& s) { s.lines.clear(); }, "'' is not a valid integer value"},
    };
    for (const Case& k : cases) {
        // Each case starts from a fresh copy of other, so changes do not pile up. Every failure
        // must leave the snapshot taken before the cases.
        SessionLines s = other;
        k.alter(s);
        EXPECT_EQ(FailureOf(s), k.message);
        EXPECT_EQ(Difference(before, Snapshot(v)), "");
    }
}

}  // namespace
