#pragma once
#include "model/viewer.h"

// The pictures the main window's creation puts in place: each face holder
// and Dominoes tile its card, the back holder the back, and every hand slot
// a card back.
void FormCreate(Viewer& v);
