#pragma once
// What the window shows and what a load may change, as the tests and the
// session fuzzer compare it, and the checks of a picture on view. No gtest:
// each check returns its faults as text, "" when there is none.
#include <algorithm>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include "model/viewer.h"
#include "print_element.h"

// The session, the dealer bookkeeping, where the replay stands and every
// element of the window.
struct Snapshot {
    SessionAttributes session;
    DealList deals;
    ScoreList scores;
    DealerList dealers;
    TextEncoding encoding;
    int deal, trick, cardCounter;
    std::vector<std::pair<std::string, Element>> elements;  // in the window's own order

    explicit Snapshot(Viewer& v)
        : session(v.Session), deals(v.Deals), scores(v.ScoreTable), dealers(v.DealerTable), encoding(v.SessionEncoding),
          deal(v.CurrentDeal), trick(v.TrickNumber), cardCounter(v.CardCounter)
    {
        v.Form1.forEach([this](const std::string& name, Element& e) { elements.emplace_back(name, e); });
    }

    // As the user sees it: hidden elements reduced to being hidden (they may
    // keep stale pictures and texts).
    Snapshot Seen() const
    {
        Element hidden;
        hidden.visible = false;
        Snapshot seen = *this;
        for (auto& [name, e] : seen.elements)
            if (!e.visible) e = hidden;
        return seen;
    }

    bool operator==(const Snapshot&) const = default;
};

// Each part in which b differs from a, or "".
inline std::string Difference(const Snapshot& a, const Snapshot& b)
{
    std::ostringstream out;
    auto differs = [&](bool same, const std::string& what) {
        if (!same) out << what << " differs; ";
    };
    differs(a.session == b.session, "the session header");
    for (int d = 1; d <= DealCount; ++d) differs(a.deals[d] == b.deals[d], "deal " + std::to_string(d));
    differs(a.scores == b.scores, "the scores");
    for (int s = 1; s <= SeatCount; ++s) differs(a.dealers[s] == b.dealers[s], "dealer " + std::to_string(s));
    differs(a.encoding == b.encoding, "the encoding");
    differs(a.deal == b.deal, "the deal number");
    differs(a.trick == b.trick, "the trick number");
    differs(a.cardCounter == b.cardCounter, "the card counter");
    if (a.elements.size() != b.elements.size()) out << "the element count differs; ";
    for (size_t i = 0; i < std::min(a.elements.size(), b.elements.size()); ++i) {
        const auto& [name, e] = a.elements[i];
        const auto& [otherName, other] = b.elements[i];
        if (name != otherName) {
            out << name << " is missing; ";
        } else if (!(e == other)) {
            out << name << ": ";
            PrintTo(e, &out);
            out << " became ";
            PrintTo(other, &out);
            out << "; ";
        }
    }
    return out.str();
}

// A card picture shows a card, the back or nothing.
inline bool IsPicture(int p) { return p == picture::None || p == picture::Back || IsCard(p); }

// A hand on view is one run of slots ending at slot 13, each slot showing the
// card that HandCards holds for it; the emptied slots hold 0.
inline std::string HandPackingFaults(const Viewer& v, int seat)
{
    std::ostringstream out;
    bool onView = false;
    for (int i = 1; i <= HandSize; ++i) {
        const Element& slot = *v.Form1.HandCardImages[seat][i];
        if (onView && !slot.visible) out << "seat " << seat << " slot " << i << ": a gap in the hand; ";
        onView = onView || slot.visible;
        const int shown = slot.visible ? slot.picture : 0;
        if (shown != v.HandCards[seat][i])
            out << "seat " << seat << " slot " << i << " shows " << shown << ", HandCards holds " << +v.HandCards[seat][i] << "; ";
    }
    return out.str();
}
