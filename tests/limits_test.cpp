// What RZT does with files beyond the session file's data model and with
// files that are no sessions at all: one clear message and nothing changed,
// or a session that replays to its end with a sane picture.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <map>
#include <string>
#include <vector>

#include "base/errors.h"
#include "model/reader.h"
#include "session_lines.h"
#include "model/dominoes.h"
#include "model/navigation.h"
#include "model/tricks.h"
#include "model/replay_steps.h"
#include "model/start_up.h"
#include "viewer_snapshot.h"

namespace {

namespace fs = std::filesystem;

std::string Repeated(const std::string& text, size_t count)
{
    std::string all;
    for (size_t i = 0; i < count; ++i) all += text;
    return all;
}

// Every picture on the table shows a card, the back or nothing, and each
// hand on view is packed.
void ExpectSanePicture(Viewer& v)
{
    for (int s = 1; s <= SeatCount; ++s) {
        EXPECT_TRUE(IsPicture(v.Form1.TableCardImages[s]->picture)) << "seat " << s;
        EXPECT_EQ(HandPackingFaults(v, s), "");
    }
}

// Every step button in turn on every deal, ending each deal's replay.
void ReplayWholeSession(Viewer& v)
{
    for (int d = 1; d <= DealCount; ++d) {
        SCOPED_TRACE("deal " + std::to_string(d));
        for (int i = 0; i <= TrickCount; ++i) NextTrick(v);
        for (int i = 0; i <= PlayCellCount; ++i) NextCard(v);
        ExpectSanePicture(v);
        PreviousTrick(v);
        ReDeal(v);
        ExpectSanePicture(v);
        NextDeal(v);
    }
    for (int d = DealCount; d >= 1; --d) PreviousDeal(v);
    ExpectSanePicture(v);
}

class Limits : public SessionFileTest {
protected:
    void SetUp() override
    {
        SessionFileTest::SetUp();
        ShowCardBacks(v);
    }
};

TEST_F(Limits, FilesThatAreNoSessionsGiveOneMessageAndKeepTheSessionOnView)
{
    LoadSession(v, ExampleFile);
    for (int i = 0; i < 3; ++i) NextDeal(v);
    for (int i = 0; i < 5; ++i) NextTrick(v);
    const Snapshot before(v);

    const SessionLines example = SessionLines::Example();
    const auto altered = [&](const std::function<void(SessionLines&)>& alter) {
        SessionLines s = example;
        alter(s);
        return Write(s.Text());
    };
    const auto lineNumber = [&](int d, int n) { return std::to_string(example.FileLine(d, n)); };

    const std::string tooLong = " is longer than 65536 characters";
    struct Case { std::string what; std::function<std::string()> path; std::string message; };
    const std::vector<Case> cases = {
        {"a workbook", [] { return std::string(RZT_TEST_DATA_DIR) + "/aliases/aliases.xls"; },
         "'\x0f ' is not a valid integer value"},  // its first line's columns 6-7
        {"a bidding line of 65537 characters",
         [&] { return altered([](SessionLines& s) { s.At(2, 17) = std::string(65537, 'P'); }); },
         "Not a session file: line " + lineNumber(2, 17) + tooLong},
        {"a contract of 65537 UTF-8 characters, 131074 bytes",
         [&] { return altered([](SessionLines& s) { s.At(2, 16) = Repeated("\xc3\xa9", 65537); }); },
         "Not a session file: line " + lineNumber(2, 16) + tooLong},
        {"a 16 MB seat name", [&] { return altered([](SessionLines& s) { s.Header(4) = "West   " + std::string(16 << 20, 'W') + " (1)"; }); },
         "Not a session file: line 4" + tooLong},
        {"a seat number beyond the bound",
         [&] { return altered([](SessionLines& s) { s.Header(4) = "West   Bo (" + std::string(65536, '0') + "1)"; }); },
         "Not a session file: line 4" + tooLong},
        {"a score beyond the bound",
         [&] { return altered([](SessionLines& s) { s.DealScoreLine(3) = "1 2 3 " + std::string(65536, '0') + "4 5"; }); },
         "Not a session file: line " + std::to_string(example.ScoreIndex(3) + 1) + tooLong},
        {"16 MB without a line feed", [&] { return Write(std::string(16 << 20, '7')); },
         "'' is not a valid integer value"},
        {"a directory", [&] { return dir.string(); }, "File access denied"},
        {"a file gone before the read", [&] {
             const std::string path = Write(example.Text());
             fs::remove(path);
             return path;
         }, "File not found"},
    };
    for (const Case& k : cases) {
        EXPECT_EQ(FailureOf(k.path()), k.message) << k.what;
        EXPECT_EQ(Difference(before, Snapshot(v)), "") << k.what;
        EXPECT_EQ(v.Session.SouthName, "ANNA BERG") << k.what;
    }
}

// Opening a pipe waits for a writer, and a device may never end: either
// would freeze the window. Each load must come back within the deadline.
TEST_F(Limits, PipesAndDevicesAreRefusedWithoutWaiting)
{
    LoadSession(v, ExampleFile);
    const Snapshot before(v);
    const std::string fifo = (dir / "session.fifo").string();
    ASSERT_EQ(mkfifo(fifo.c_str(), 0600), 0);

    for (const std::string& path : {fifo, std::string("/dev/zero")}) {
        auto load = std::async(std::launch::async, [&] { return FailureOf(path); });
        if (load.wait_for(std::chrono::seconds(10)) == std::future_status::timeout) {
            ADD_FAILURE() << "loading " << path << " did not come back";
            ::close(::open(fifo.c_str(), O_WRONLY | O_NONBLOCK));  // a writer that leaves at once releases the reader
        }
        EXPECT_EQ(load.get(), "Not a session file: it is a pipe or a device, not a file") << path;
        EXPECT_EQ(Difference(before, Snapshot(v)), "") << path;
    }
}

// Only what the reader takes text from has to be text: what follows the
// 28th deal, ignored header lines, the lines a deal record skips and the
// columns after the last it reads may hold anything, of any length.
TEST_F(Limits, WhatTheReaderDoesNotReadMayHoldAnything)
{
    const SessionLines example = SessionLines::Example();
    Viewer expected;
    LoadSession(expected, ExampleFile);

    const std::string megabyte(1 << 20, 'x');
    struct Case { std::string what; std::function<void(SessionLines&)> alter; };
    const std::vector<Case> cases = {
        {"a NUL after the 28th deal", [](SessionLines& s) { s.lines.push_back(std::string(1, '\0')); }},
        {"1.1 MB after the 28th deal's running score line",
         [](SessionLines& s) { s.lines.insert(s.lines.begin() + static_cast<long>(s.ScoreIndex(28)) + 3,
                                              std::string(1100 << 10, '\0')); }},
        {"a NUL in an ignored header line", [](SessionLines& s) { s.Header(7) += '\0'; }},
        {"a NUL in the line before a contract", [](SessionLines& s) { s.At(2, 15) += '\0'; }},
        {"a 358-character notes line in the header", [](SessionLines& s) { s.Header(7) = "Notes: " + std::string(351, 'n'); }},
        {"a 1 MB header line", [&](SessionLines& s) { s.Header(8) = megabyte; }},
        {"1 MB after a play row's last cell", [&](SessionLines& s) { s.At(12, 23) += megabyte; }},
        {"1 MB after the column header", [&](SessionLines& s) { s.At(12, 22) += megabyte; }},
        {"1 MB in a hand diagram line after its last field",
         [&](SessionLines& s) { s.At(12, 7) += std::string(29 - s.At(12, 7).size(), ' ') + megabyte; }},
        {"1 MB after a deal number and a dealer", [&](SessionLines& s) {
             s.At(12, 2) += megabyte;
             s.At(12, 1) += megabyte;
         }},
        {"1 MB in each line a deal record skips", [&](SessionLines& s) {
             s.At(12, 15) = s.At(12, 21) = megabyte;
             s.lines.at(s.ScoreIndex(12) + 1) = megabyte;
             s.lines.at(s.ScoreIndex(12) + 3) = megabyte;
         }},
        {"1 MB after a seat line's number", [&](SessionLines& s) { s.Header(4) += megabyte; }},
        {"1 MB after a score line's fourth number", [&](SessionLines& s) {
             s.DealScoreLine(12) += " " + megabyte;
             s.RunningScoreLine(12) += " " + megabyte;
         }},
        {"a 256-character line ending CR CR LF", [](SessionLines& s) { s.Header(9) = std::string(256, 'n') + "\r\r"; }},
    };
    for (const Case& k : cases) {
        SessionLines s = example;
        k.alter(s);
        Viewer loaded;
        EXPECT_NO_THROW(LoadSession(loaded, Write(s.Text()))) << k.what;
        EXPECT_TRUE(loaded.Session == expected.Session) << k.what;
        for (int d = 1; d <= DealCount; ++d) EXPECT_TRUE(loaded.Deals[d] == expected.Deals[d]) << k.what << ", deal " << d;
    }
}

// The texts RZT shows load at any length a real file could have, up to a
// bound far beyond: 65536 characters, of one byte or of several in UTF-8.
TEST_F(Limits, ShownTextsUpToTheBound)
{
    SessionLines s = SessionLines::Example();
    const std::string euros = Repeated("\xe2\x82\xac", 114);
    const std::string longest(65536, 'W');
    s.At(1, 16) = euros;
    s.At(1, 17) = Repeated("\xe2\x82\xac", 65536);
    s.At(1, 18) = longest;
    s.Header(3) = "South  " + std::string(65536 - 11, 'a') + " (5)";
    Load(s);
    EXPECT_EQ(v.Deals[1].SelectedGame, euros);
    EXPECT_EQ(v.Form1.Label12.caption, euros);
    EXPECT_EQ(v.Deals[1].Bidding[1], Repeated("\xe2\x82\xac", 65536));
    EXPECT_EQ(v.Deals[1].Bidding[2], longest);
    EXPECT_EQ(v.Session.SouthName, std::string(65536 - 11, 'A'));
}

// A NUL is one more character of a text: kept as the file has it, shown,
// and replayed without harm.
TEST_F(Limits, ANulInsideATextIsKept)
{
    SessionLines s = SessionLines::Example();
    s.Header(3) = std::string("South  An\0na (5)", 17);
    s.At(1, 16) = std::string("Tru\0mps H", 9);
    s.At(1, 17) = std::string("Pa\0ss", 6);
    Load(s);
    EXPECT_EQ(v.Session.SouthName, std::string("AN\0NA", 5));
    EXPECT_EQ(v.Form1.LSouth.caption, std::string("AN\0NA", 5));
    EXPECT_EQ(v.Form1.Label12.caption, std::string("Tru\0mps H", 9));
    ReplayWholeSession(v);
    ExpectSanePicture(v);
}

// The carriage return of a CRLF end is no part of its line, also where a
// long line ends across two pieces of the file as the reader reads it: a
// contract at the bound still loads. The pieces are 64 KiB; the contract's
// line end is moved across the second boundary byte by byte.
TEST_F(Limits, CarriageReturnAtTheEndOfALongLineAcrossPieces)
{
    constexpr size_t Piece = 1 << 16;
    const std::string longest(65536, 'W');
    for (int shift = -2; shift <= 2; ++shift) {
        SCOPED_TRACE("shift " + std::to_string(shift));
        SessionLines s = SessionLines::Example();
        s.At(1, 16) = longest;
        s.Header(8) = "";
        // Its CR lands on the last byte of the first 128 KiB at shift 0.
        size_t before = 0;
        for (size_t i = 0; i < s.Index(1, 16); ++i) before += s.lines[i].size() + 2;
        s.Header(8) = std::string(static_cast<size_t>(static_cast<long>(2 * Piece - 1 - longest.size() - before) + shift), 'x');
        ASSERT_EQ(FailureOf(Write(s.Text("\r\n"))), "loaded");
        EXPECT_EQ(v.Deals[1].SelectedGame, longest);
    }
}

TEST_F(Limits, EveryStepDoesNothingAfterAFailedFirstLoad)
{
    SessionLines s = SessionLines::Example();
    s.lines.resize(s.lines.size() - 6);  // plays were read; deal 28's scores are missing
    ASSERT_EQ(FailureOf(Write(s.Text())), "'' is not a valid integer value");
    EXPECT_FALSE(v.Form1.Button7.enabled);
    const Snapshot before(v);
    int beeps = 0;
    v.beep = [&] { ++beeps; };
    ReDeal(v);
    NextDeal(v);
    PreviousDeal(v);
    NextTrick(v);
    NextCard(v);
    PreviousTrick(v);
    EXPECT_EQ(Difference(before, Snapshot(v)), "");
    EXPECT_EQ(beeps, 0);
}

TEST_F(Limits, SessionsBeyondTheDataModelReplayToTheirEnd)
{
    struct Case {
        std::string what;
        std::function<void(SessionLines&)> alter;
        std::function<void(Viewer&)> check;  // on deal 1 or 7 stepped to its end
    };
    const std::string row = "   sa   sk   sq   sj";  // deal 1's first trick
    const std::vector<Case> cases = {
        {"an unknown dealer letter before any deal was shown", [](SessionLines& s) { s.At(1, 2) = "Dealer ?"; },
         [](Viewer& v) {
             EXPECT_EQ(v.CurrentSeat, 0);  // no dealer: no trick is laid
             EXPECT_EQ(v.TrickNumber, 0);
         }},
        {"a pass inside a trick row", [](SessionLines& s) { s.At(1, 23) = "   sa        sq   sj"; },
         [](Viewer& v) { EXPECT_EQ(v.TrickNumber, TrickCount); }},
        {"a card its seat no longer holds", [&](SessionLines& s) { s.At(1, 24) = row; },
         [](Viewer& v) {
             // Each seat keeps the card that the file's trick 2 used to lay.
             EXPECT_EQ(v.TrickNumber, TrickCount);
             const std::map<int, int> kept = {{North, 48}, {East, 47}, {South, 46}, {West, 45}};
             for (const auto& [seat, card] : kept) {
                 EXPECT_EQ(v.HandCards[seat][HandSize], card) << "seat " << seat;
                 EXPECT_EQ(v.HandCards[seat][HandSize - 1], 0) << "seat " << seat;
             }
         }},
        {"a Dominoes deal of 50 full rows",
         [&](SessionLines& s) { s.SetPlayRows(7, std::vector<std::string>(PlayRowCount, row)); },
         [](Viewer& v) {
             EXPECT_EQ(v.CardCounter, PlayCellCount);
             EXPECT_TRUE(v.Form1.LDealEnded.visible);
             EXPECT_FALSE(v.Form1.Button4.enabled);
         }},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.what);
        Viewer fresh;
        ShowCardBacks(fresh);
        SessionLines s = SessionLines::Example();
        k.alter(s);
        ASSERT_NO_THROW(LoadSession(fresh, Write(s.Text())));
        const int deal = k.what.find("Dominoes") == std::string::npos ? 1 : 7;
        for (int d = 1; d < deal; ++d) NextDeal(fresh);
        for (int i = 0; i <= TrickCount; ++i) NextTrick(fresh);
        for (int i = 0; i <= PlayCellCount; ++i) NextCard(fresh);
        k.check(fresh);
        ExpectSanePicture(fresh);
        ASSERT_NO_THROW(ReplayWholeSession(fresh));
    }
}

}  // namespace
