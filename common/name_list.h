#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace sg {

// Splits a name list at line feeds. Every entry is kept, empty ones included, so that a list and
// its text correspond line for line.
std::vector<std::string> SplitLines(std::string_view text);
// The entries of a text resource ("OurListOfNames1"), or none when it is missing.
std::vector<std::string> LoadNameList(std::string_view resource);

}  // namespace sg
