#pragma once
// Dominoes card stepping.
#include "model/viewer.h"

void Button4Click(Viewer& v);  // Next Card
