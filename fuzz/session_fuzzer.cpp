// Fuzzes the session reader, and the replay of whatever it loads or keeps.
//
// Each input is the text of a session file, loaded into a fresh viewer or,
// for a quarter of the inputs (by their hash), over a known session stepped
// part-way; a failed load must leave everything as it was. Then the input's
// last 32 bytes, read backwards, drive every step button: bytes appended
// after the 28th deal are never read by the reader, so they steer the replay
// without changing the session. Anything other than RztError out of a load,
// any exception out of a step, a picture that is no picture or a hand on
// view that is not packed is a finding.
#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "base/errors.h"
#include "model/reader.h"
#include "model/dominoes.h"
#include "model/navigation.h"
#include "model/tricks.h"
#include "model/replay_steps.h"
#include "model/start_up.h"
#include "model/viewer.h"
#include "tests/viewer_snapshot.h"

namespace {

// One step byte: the low three bits pick the button; the rest repeat Next
// Trick and Next Card, so that a few bytes reach the end of a deal. The
// buttons that show a deal afresh are clicked once: they cost the most.
constexpr int MaxStepBytes = 32;
constexpr int RepeatShift = 3;

[[noreturn]] void Finding(const std::string& what)
{
    std::fprintf(stderr, "FINDING: %s\n", what.c_str());
    std::abort();
}

const std::string& KnownSession()
{
    static const std::string text = [] {
        std::ifstream in(RZT_KNOWN_SESSION, std::ios::binary);
        if (!in) Finding("cannot read " RZT_KNOWN_SESSION);
        std::ostringstream all;
        all << in.rdbuf();
        return all.str();
    }();
    return text;
}

std::uint64_t HashOf(std::string_view bytes)
{
    std::uint64_t h = 14695981039346656037ull;  // FNV-1a
    for (unsigned char c : bytes) h = (h ^ c) * 1099511628211ull;
    return h;
}

void Click(Viewer& v, unsigned char step)
{
    const int repeat = (step >> RepeatShift) + 1;
    switch (step & 7) {
    case 0:
    case 6:
        for (int i = 0; i < repeat; ++i) NextTrick(v);
        break;
    case 2:
    case 7:
        for (int i = 0; i < repeat; ++i) NextCard(v);
        break;
    case 1: PreviousTrick(v); break;
    case 3: NextDeal(v); break;
    case 4: PreviousDeal(v); break;
    case 5: ReDeal(v); break;
    }
}

// The replay state stays inside its ranges, every card picture shows a card,
// the back or nothing, and the hands on view are packed.
void CheckSane(Viewer& v)
{
    if (v.CurrentDeal > DealCount || v.TrickNumber > TrickCount || v.CardCounter < 0
        || v.CardCounter > PlayCellCount)
        Finding("replay state out of range: deal " + std::to_string(v.CurrentDeal) + " trick "
                + std::to_string(v.TrickNumber) + " card " + std::to_string(v.CardCounter));
    MainWindowState& f = v.Form1;
    for (int s = 1; s <= SeatCount; ++s) {
        if (!IsPicture(f.TableCardImages[s]->picture)) Finding("table card picture");
        for (int i = 1; i <= HandSize; ++i)
            if (!IsPicture(f.HandCardImages[s][i]->picture) || !IsPicture(f.TakenCardImages[s][i]->picture))
                Finding("hand or taken card picture");
        if (!HasDealOnView(v)) continue;
        if (const std::string faults = HandPackingFaults(v, s); !faults.empty()) Finding("a hand not packed: " + faults);
    }
}

void Steps(Viewer& v, std::string_view stepBytes)
{
    for (unsigned char step : stepBytes) {
        Click(v, step);
        CheckSane(v);
    }
}

// Loads text; a failure must be an RztError with a message and change nothing.
void Load(Viewer& v, const std::string& text)
{
    const Snapshot before(v);
    try {
        LoadSessionText(v, text);
        return;
    } catch (const RztError& e) {
        if (std::string_view(e.what()).empty()) Finding("a failed load without a message");
    } catch (const std::exception& e) {
        Finding(std::string("a load failed with a stray exception: ") + e.what());
    }
    if (const Snapshot after(v); !(after == before)) Finding("a failed load changed the viewer: " + Difference(before, after));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    const std::string text(reinterpret_cast<const char*>(data), size);
    const std::uint64_t hash = HashOf(text);

    Viewer v;
    ShowCardBacks(v);
    // Some inputs load over a known session part-way through its replay.
    if (hash % 4 == 0) {
        Load(v, KnownSession());
        for (std::uint64_t i = 0; i < (hash >> 2) % DealCount; ++i) NextDeal(v);
        for (std::uint64_t i = 0; i < (hash >> 7) % 14; ++i) NextTrick(v);
        for (std::uint64_t i = 0; i < (hash >> 11) % 60; ++i) NextCard(v);
    }
    Load(v, text);

    std::string stepBytes = text.substr(text.size() - std::min<std::size_t>(text.size(), MaxStepBytes));
    stepBytes.assign(stepBytes.rbegin(), stepBytes.rend());
    Steps(v, stepBytes);
    return 0;
}
