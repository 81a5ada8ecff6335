#pragma once
// Deal navigation.
#include "model/viewer.h"

void NextDeal(Viewer& v);      // Next deal
void ReDeal(Viewer& v);        // Re-Deal: the deal on view from its start
void PreviousDeal(Viewer& v);  // Previous Deal
