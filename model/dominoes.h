#pragma once
// Dominoes card stepping.
#include "model/viewer.h"

void NextCard(Viewer& v);
