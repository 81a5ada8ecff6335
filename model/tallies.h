#pragma once
// The taken-cards strips of the trick just laid.
#include "model/viewer.h"

// Shows on the winner's strip what the deal's contract counts of the trick.
void TallyTrick(Viewer& v, int winner);
