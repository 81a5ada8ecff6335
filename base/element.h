#pragma once
// The headless state of one designed display element. The logic changes only
// these fields; the Qt layer renders them into the widget of the same name.
#include <cstdint>
#include <string>

#include "base/cards.h"

using Rgb = std::uint32_t;  // 0xRRGGBB

namespace colour {
constexpr Rgb White = 0xFFFFFF;
constexpr Rgb Red = 0xFF0000;
constexpr Rgb Navy = 0x000080;
constexpr Rgb Yellow = 0xFFFF00;
constexpr Rgb Fuchsia = 0xFF00FF;
}  // namespace colour

// What a picture element shows: a card face (its CardCode), the back,
// a designed picture of its own (the about window's), or nothing.
namespace picture {
constexpr int None = 0;
constexpr int Back = CardCount + 1;
constexpr int Design = CardCount + 2;
}  // namespace picture

struct Element {
    bool visible = true;
    bool enabled = true;
    std::string caption;
    Rgb color = colour::White;  // a panel's background
    Rgb fontColor = 0;
    int picture = picture::None;

    bool operator==(const Element&) const = default;
};
