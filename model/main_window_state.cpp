/*
 * Builds the window model from the designed layout: the designed elements are copied into a
 * name-keyed map, and the constructor then points each one-based control table at those elements
 * in the layout's name order. Because elements_ is declared before every other member, the map is
 * full before the header's member references and the constructor body look names up through el,
 * which throws RztError for any name the layout lacks. The std::map nodes never move, and copying
 * is deleted, so the stored pointers and references stay valid.
 */
#include "model/main_window_state.h"

#include <string>
#include <type_traits>

#include "base/errors.h"
#include "model/main_layout.h"

namespace {

std::map<std::string, Element, std::less<>> DesignedWindow()
{
    std::map<std::string, Element, std::less<>> elements;
    // emplace keeps the first element for a name that appears twice.
    for (const main_layout::DesignedElement& d : main_layout::Elements)
        elements.emplace(std::string(d.name),
                         Element{d.visible, d.enabled, std::string(d.caption), d.color, d.fontColor, d.picture});
    return elements;
}

}  // namespace

MainWindowState::MainWindowState() : elements_(DesignedWindow())
{
    auto fill = [this](auto& table, const auto& names) {
        using Names = std::remove_cvref_t<decltype(names)>;
        // A layout name list whose length differs from its table's size fails to compile.
        static_assert(std::extent_v<Names> == std::remove_cvref_t<decltype(table)>::size());
        // Table slots are 1-based while the layout's name arrays are 0-based, so slot 1 takes
        // names[0].
        for (int i = 1; i <= table.size(); ++i) table[i] = &el(names[i - 1]);
    };
    fill(BiddingNameLabels, main_layout::BiddingNameLabels);
    fill(DoublesPanels, main_layout::DoublesPanels);
    fill(TableCardImages, main_layout::TableCardImages);
    fill(TableFramePanels, main_layout::TableFramePanels);
    fill(CardFaceImages, main_layout::CardFaceImages);
    fill(DominoesCardImages, main_layout::DominoesCardImages);
    fill(ScoreLabels, main_layout::ScoreLabels);
    fill(TakenCountLabels, main_layout::TakenCountLabels);
    for (int seat = 1; seat <= HandCardImages.size(); ++seat) {
        fill(HandCardImages[seat], main_layout::HandCardImages[seat - 1]);
        fill(TakenCardImages[seat], main_layout::TakenCardImages[seat - 1]);
    }
}

Element& MainWindowState::el(std::string_view name)
{
    // The transparent std::less<> finds by string_view without building a std::string.
    auto it = elements_.find(name);
    if (it == elements_.end()) throw RztError("no element named " + std::string(name));
    return it->second;
}

Element& MainWindowState::operator[](std::string_view name) { return el(name); }

void MainWindowState::forEach(const std::function<void(const std::string&, Element&)>& visit)
{
    for (auto& [name, element] : elements_) visit(name, element);
}
