#pragma once
// Reading a session file and putting it on view.
#include <string>

#include "model/viewer.h"

// Loads the session file at path into v and shows deal 1. Throws RztError
// with the message for the error box; a failed load changes nothing.
void LoadSession(Viewer& v, const std::string& path);
// As LoadSession, from a file's text already in memory.
void LoadSessionText(Viewer& v, std::string text);
