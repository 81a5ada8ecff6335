#pragma once
// The main window as the logic sees it: one Element per designed element,
// starting in its designed state, reached by designed name or through the
// control tables.
#include <functional>
#include <map>
#include <string>
#include <string_view>

#include "base/element.h"
#include "base/one_based.h"

class MainWindowState {
    std::map<std::string, Element, std::less<>> elements_;
    Element& el(std::string_view name);  // throws for a name the layout does not hold

public:
    MainWindowState();  // the designed window, its control tables in their designed order
    MainWindowState(const MainWindowState&) = delete;
    MainWindowState& operator=(const MainWindowState&) = delete;

    Element& operator[](std::string_view name);  // throws for a name the layout does not hold
    void forEach(const std::function<void(const std::string&, Element&)>& visit);

    // Control tables.
    OneBased<Element*, 4> BiddingNameLabels;
    OneBased<Element*, 6> DoublesPanels;
    OneBased<Element*, 4> TableCardImages;
    OneBased<Element*, 4> TableFramePanels;
    OneBased<Element*, 52> CardFaceImages;
    OneBased<Element*, 52> DominoesCardImages;
    OneBased<OneBased<Element*, 13>, 4> HandCardImages;
    OneBased<Element*, 8> ScoreLabels;
    OneBased<OneBased<Element*, 13>, 4> TakenCardImages;
    OneBased<Element*, 4> TakenCountLabels;
    Element& CardBackHolder = el("Image1000");  // holds CardBackPicture

    // Fixed groups reached by designed name.
    Element& LSouth = el("LSouth");
    Element& LWest = el("LWest");
    Element& LNorth = el("LNorth");
    Element& LEast = el("LEast");
    Element& Label1 = el("Label1");
    Element& Label2 = el("Label2");
    Element& Label3 = el("Label3");
    Element& Label4 = el("Label4");
    Element& Label5 = el("Label5");
    Element& Label6 = el("Label6");
    Element& Label7 = el("Label7");
    Element& Label8 = el("Label8");
    Element& Label9 = el("Label9");
    Element& Label10 = el("Label10");
    Element& Label11 = el("Label11");
    Element& Label12 = el("Label12");
    Element& Label16 = el("Label16");
    Element& Label49 = el("Label49");
    Element& Label50 = el("Label50");
    Element& Label51 = el("Label51");
    Element& Panel2 = el("Panel2");
    Element& Panel3 = el("Panel3");
    Element& Panel4 = el("Panel4");
    Element& Panel6 = el("Panel6");
    Element& Panel8 = el("Panel8");
    Element& Panel13 = el("Panel13");
    Element& Panel7 = el("Panel7");
    Element& Panel10 = el("Panel10");
    Element& Panel12 = el("Panel12");
    Element& Panel14 = el("Panel14");
    Element& Panel16 = el("Panel16");
    Element& Panel17 = el("Panel17");
    Element& Panel66 = el("Panel66");
    Element& Panel67 = el("Panel67");
    Element& Panel68 = el("Panel68");
    Element& Panel69 = el("Panel69");
    Element& LLastTwo = el("LLastTwo");
    Element& lHearts = el("lHearts");
    Element& LTalvo = el("LTalvo");
    Element& LQueens = el("LQueens");
    Element& LMieser = el("LMieser");
    Element& LTrumps = el("LTrumps");
    Element& LDominoes = el("LDominoes");
    Element& Panel24 = el("Panel24");
    Element& Button1 = el("Button1");
    Element& Button2 = el("Button2");
    Element& Button3 = el("Button3");
    Element& Button4 = el("Button4");
    Element& Button5 = el("Button5");
    Element& Button7 = el("Button7");
    Element& LTrickNumber = el("LTrickNumber");
    Element& LTNumber = el("LTNumber");
    Element& LDealEnded = el("LDealEnded");
};
