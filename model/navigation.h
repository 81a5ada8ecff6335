#pragma once
// Deal navigation.
#include "model/viewer.h"

void Button1Click(Viewer& v, bool senderIsReDeal);  // Next deal; Re-Deal when sent by Button7
void Button2Click(Viewer& v);                      // Previous Deal
