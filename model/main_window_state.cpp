#include "model/main_window_state.h"

#include <string>

#include "base/errors.h"

namespace {

std::string imageName(int number) { return "Image" + std::to_string(number); }

// Fills row[1..13] with ImageFirst, ImageFirst+step, ... as the layout numbers them.
template <typename Row>
void fillImageRun(Row& row, int first, int step, const std::function<Element&(std::string_view)>& el)
{
    for (int i = 1; i <= Row::size(); ++i) row[i] = &el(imageName(first + step * (i - 1)));
}

}  // namespace

Element& MainWindowState::el(std::string_view name)
{
    auto it = elements_.find(name);
    if (it == elements_.end()) it = elements_.emplace(std::string(name), Element{}).first;
    return it->second;
}

Element& MainWindowState::operator[](std::string_view name)
{
    auto it = elements_.find(name);
    if (it == elements_.end()) throw RztError("no element named " + std::string(name));
    return it->second;
}

void MainWindowState::forEach(const std::function<void(const std::string&, Element&)>& visit)
{
    for (auto& [name, element] : elements_) visit(name, element);
}

MainWindowState::MainWindowState()
{
    const std::function<Element&(std::string_view)> get = [this](std::string_view n) -> Element& { return el(n); };
    auto fill = [&](auto& table, std::initializer_list<const char*> names) {
        int i = 1;
        for (const char* n : names) table[i++] = &el(n);
    };

    fill(BiddingNameLabels, {"Label10", "Label9", "Label8", "Label7"});
    fill(DoublesPanels, {"Panel7", "Panel10", "Panel14", "Panel12", "Panel17", "Panel16"});
    fill(TableCardImages, {"Image102", "Image103", "Image101", "Image104"});
    fill(TableFramePanels, {"Panel80", "Panel91", "Panel90", "Panel92"});
    fillImageRun(CardFaceImages, 201, 1, get);

    // Clubs two .. ace run Image110 .. Image106, then Image100 .. Image93;
    // the other suits run down without a gap from Image92.
    const int clubs[13] = {110, 109, 108, 107, 106, 100, 99, 98, 97, 96, 95, 94, 93};
    for (int c = 1; c <= 13; ++c) DominoesCardImages[c] = &el(imageName(clubs[c - 1]));
    for (int c = 14; c <= 52; ++c) DominoesCardImages[c] = &el(imageName(92 - (c - 14)));

    fillImageRun(HandCardImages[1], 26, -1, get);
    fillImageRun(HandCardImages[2], 52, -1, get);
    fillImageRun(HandCardImages[3], 13, -1, get);
    fillImageRun(HandCardImages[4], 39, -1, get);

    fill(ScoreLabels, {"Label38", "Label39", "Label40", "Label41", "Label42", "Label43", "Label44", "Label45"});
    fillImageRun(TakenCardImages[1], 124, 1, get);
    fillImageRun(TakenCardImages[2], 137, 1, get);
    fillImageRun(TakenCardImages[3], 163, 1, get);
    fillImageRun(TakenCardImages[4], 111, 1, get);
    fill(TakenCountLabels, {"Label14", "Label17", "Label18", "Label19"});
}
