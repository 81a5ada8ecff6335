#pragma once
// Stepping through a loaded session: tricks, Dominoes cards and deals.
#include "model/viewer.h"

void Button3Click(Viewer& v);                     // Next Trick
void Button5Click(Viewer& v);                     // Previous Trick
void Button4Click(Viewer& v);                     // Next Card (Dominoes)
void Button1Click(Viewer& v, bool senderIsReDeal); // Next deal; Re-Deal when sent by Button7
void Button2Click(Viewer& v);                     // Previous Deal

void PlayTrick(Viewer& v);
void RemoveFromHand(Viewer& v, int seat, int card);
void TallyTrick(Viewer& v, int winner);
