/*
 * Gives NextStep, declared in the shared header, a body that ignores n.
 */
#include "model/steps.h"

void NextStep(int n) {}
