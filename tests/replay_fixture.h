#pragma once
// A small session for the replay tests: 28 deals made in code from short
// lists of play rows, put on view as a successful load leaves the viewer.
#include <gtest/gtest.h>

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "model/deal_display.h"
#include "model/put_on_view.h"
#include "model/dominoes.h"
#include "model/navigation.h"
#include "model/tricks.h"
#include "model/replay_steps.h"
#include "model/start_up.h"
#include "model/viewer.h"
#include "viewer_snapshot.h"

using Row = std::array<int, SeatCount>;  // one play row, dealer first

// Rows 1..n in which every seat keeps to its own suit (dealer clubs, then
// diamonds, hearts, spades), so whoever leads wins.
inline std::vector<Row> OwnSuitRows(int n)
{
    std::vector<Row> rows;
    for (int r = 1; r <= n; ++r) rows.push_back({r, 13 + r, 26 + r, 39 + r});
    return rows;
}

inline std::vector<Row> Concat(std::vector<Row> rows, const std::vector<Row>& more)
{
    rows.insert(rows.end(), more.begin(), more.end());
    return rows;
}

struct Replay {
    Viewer v;
    int beeps = 0;

    // Deals without plays, dealers S, W, N, E in turn; each score of deal d
    // is 100 d and the score's column: 1..4 the deal's, 5..8 the running ones.
    Replay()
    {
        ShowCardBacks(v);
        v.beep = [this] { ++beeps; };
        for (int d = 1; d <= DealCount; ++d) {
            OneDeal& deal = SetDeal(d, std::string(SeatNameOf((d - 1) % SeatCount + 1).letter), "Misere", {});
            for (int c = 1; c <= SeatCount; ++c) {
                deal.DealScore[c] = 100 * d + c;
                deal.RunningScore[c] = 100 * d + SeatCount + c;
            }
        }
    }
    Replay(const Replay&) = delete;

    // Each seat's hand holds the cards its columns lay, in that order, then
    // the lowest cards nobody lays. With 50 rows there is no end marker.
    OneDeal& SetDeal(int d, const std::string& dealer, const std::string& game, const std::vector<Row>& rows)
    {
        OneDeal& deal = v.Deals[d];
        deal.DealNumber = static_cast<Byte>(d);
        deal.Dealer = dealer;
        deal.SelectedGame = game;
        for (auto& row : deal.Plays) row.fill(EndOfPlays);
        OneBased<Hand, SeatCount> hands;
        OneBased<int, SeatCount> held;
        std::array<bool, 53> used{};
        for (size_t r = 0; r < rows.size(); ++r)
            for (int c = 1; c <= SeatCount; ++c) {
                const int s = ColumnSeat(SeatOfLetter(dealer), c);
                const int card = rows[r][c - 1];
                deal.Plays[r + 1][c] = static_cast<Byte>(card);
                if (IsCard(card) && !used[card] && held[s] < HandSize) hands[s][++held[s]] = static_cast<Byte>(card), used[card] = true;
            }
        for (int s = 1, card = 1; s <= SeatCount; ++s)
            while (held[s] < HandSize) {
                while (used[card]) ++card;
                hands[s][++held[s]] = static_cast<Byte>(card);
                used[card] = true;
            }
        deal.SouthHand = hands[South], deal.WestHand = hands[West];
        deal.NorthHand = hands[North], deal.EastHand = hands[East];
        return deal;
    }

    // Puts the deals on view as a load does; the reader tells whether any
    // play cell held a card.
    void Load() { PutOnView(v, LoadedSession{v.Session, v.Deals, AnyCard()}); }

    bool AnyCard() const
    {
        for (const OneDeal& deal : v.Deals)
            for (const auto& row : deal.Plays)
                for (Byte cell : row)
                    if (IsCard(cell)) return true;
        return false;
    }

    void NextTricks(int n)
    {
        for (int i = 0; i < n; ++i) NextTrick(v);
    }
    void NextCards(int n)
    {
        for (int i = 0; i < n; ++i) NextCard(v);
    }

    // The pictures of a seat's hand slots on view, left to right.
    std::vector<int> HandOnView(int seat)
    {
        std::vector<int> pictures;
        for (Element* slot : v.Form1.HandCardImages[seat])
            if (slot->visible) pictures.push_back(slot->picture);
        return pictures;
    }

    std::vector<std::string> ScoreCaptions()
    {
        std::vector<std::string> captions;
        for (Element* label : v.Form1.ScoreLabels) captions.push_back(label->caption);
        return captions;
    }
    std::vector<std::string> OwnScores(int d)
    {
        std::vector<std::string> captions;
        for (int j = 1; j <= 8; ++j) captions.push_back(std::to_string(v.ScoreTable[d][j]));
        return captions;
    }
};

inline void ExpectSameDealers(const DealerList& a, const DealerList& b)
{
    for (int s = 1; s <= SeatCount; ++s) {
        EXPECT_EQ(a[s].GameChosen, b[s].GameChosen) << "dealer " << s;
        EXPECT_EQ(a[s].OpenDoubles, b[s].OpenDoubles) << "dealer " << s;
    }
}
