#pragma once
// Prints an Element in test failures field by field.
#include <ostream>

#include "base/element.h"

inline void PrintTo(const Element& e, std::ostream* os)
{
    *os << "{visible=" << e.visible << " enabled=" << e.enabled << " caption=\"" << e.caption << "\" color=" << e.color
        << " fontColor=" << e.fontColor << " picture=" << e.picture << "}";
}
