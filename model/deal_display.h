#pragma once
// Showing one deal from scratch, and the dealer bookkeeping it keeps.
#include "model/viewer.h"

void ShowDeal(Viewer& v, int n);
void ShowHands(Viewer& v, int n);
void ApplyDealMarks(Viewer& v, int n);
void UndoDealMarks(Viewer& v, int d);
void ReshowDeal(Viewer& v);
