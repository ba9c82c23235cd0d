#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

// Numbers of the command line and of scripts: the whole text must be the number, in plain
// decimal, within the type's range. NaN, infinities, hexadecimal, spaces and trailing text are
// refused, so nothing reaches a conversion with undefined behaviour.
std::optional<double> ParseFiniteNumber(std::string_view text);
std::optional<int32_t> ParseInt32(std::string_view text);
// A float: finite and within float range.
std::optional<float> ParseFiniteFloat(std::string_view text);
// The shortest text that reads back as the same float (what transcripts and scripts write).
std::string FloatText(float v);

}  // namespace sg
