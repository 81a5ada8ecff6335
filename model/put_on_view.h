#pragma once
// What a load does once the file is read: the session read replaces the one
// on view. Tests put the sessions they make in code on view through it too.
#include "model/text.h"
#include "model/viewer.h"

// A whole session read from its file, not yet on view.
struct LoadedSession {
    SessionAttributes header;
    DealList deals;
    bool anyCard = false;  // some play cell held a card
    TextEncoding encoding = TextEncoding::Windows1252;
};

// The dealer bookkeeping as a session starts it: no contract chosen yet,
// every double still owed.
void ResetDealerTable(DealerList& table);
// Replaces the viewer's session by the one read and shows its deal 1.
void PutOnView(Viewer& v, LoadedSession&& loaded);
