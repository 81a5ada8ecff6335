#pragma once
// Trick play: Next Trick and Previous Trick, and the hands that close up as
// cards leave them.
#include "model/viewer.h"

void NextTrick(Viewer& v);
void PreviousTrick(Viewer& v);

// Takes a played card out of the seat's hand on view and in HandCards.
void RemoveFromHand(Viewer& v, int seat, int card);
