#pragma once
// The one kind of failure the program reports: its message goes into the
// standard error box and the action that raised it ends there.
#include <stdexcept>
#include <string>

struct RztError : std::runtime_error {
    explicit RztError(const std::string& message) : std::runtime_error(message) {}
};
