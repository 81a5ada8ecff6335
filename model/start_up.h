#pragma once
#include "model/viewer.h"

// What the main window's creation does beyond its designed state: every hand
// slot shows the card back.
void ShowCardBacks(Viewer& v);
