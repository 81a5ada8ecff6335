#pragma once
// The session viewer: the loaded session, the replay state of the deal on
// view, and the main window's elements. One instance lives from start-up to
// exit; tests make their own.
#include <functional>

#include "model/aliases.h"
#include "model/main_window_state.h"
#include "model/session.h"
#include "model/text.h"

struct Viewer {
    // Session storage.
    SessionAttributes Session;
    DealList Deals;
    ScoreList ScoreTable;
    DealerList DealerTable;
    // How the session's texts are shown: they are kept as the file's bytes.
    TextEncoding SessionEncoding = TextEncoding::Windows1252;

    // Replay of the deal on view.
    Byte CurrentDeal = 0;
    Byte CurrentSeat = 0;
    Byte TrickNumber = 0;
    OneBased<Byte, SeatCount> TrickCards;
    OneBased<Hand, SeatCount> HandCards;
    OneBased<OneBased<Integer, HandSize>, SeatCount> TakenHearts;
    OneBased<Byte, PairCount> PairDoubles;
    Integer Leader = 0;
    Integer CardCounter = 0;

    MainWindowState Form1;

    // The players' nicknames; the start-up loads them from the alias workbook.
    Aliases PlayerAliases;

    // The model's one way out: sounds the platform's message beep. The program
    // sets it; tests count or print beeps through it.
    std::function<void()> beep = [] {};
};
