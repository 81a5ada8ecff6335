#pragma once
// A declaration whose definition lives in another module.
void NextStep(int n);
