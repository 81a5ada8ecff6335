#pragma once
// Reading a session file and putting it on view.
#include <functional>
#include <string>

#include "model/viewer.h"

// Loads the session file at path into v and shows deal 1. Throws RztError
// with the message for the error box; a failed load changes nothing.
// afterEachRead, when given, runs after each piece read from the file:
// tests change the file there.
void LoadSession(Viewer& v, const std::string& path, const std::function<void()>& afterEachRead = {});
// As LoadSession, from a file's text already in memory.
void LoadSessionText(Viewer& v, std::string text);
