#pragma once

#include <ctime>
#include <optional>
#include <string>
#include <string_view>

namespace sg {

// Number, boolean and date texts in the invariant culture ("." as decimal separator), so stored
// values read back the same under any locale.

// Integers: optional surrounding spaces, optional sign, decimal digits; fails on overflow.
std::optional<int> ParseInt(std::string_view text);
// Booleans: "True" or "False" in any letter case, optional surrounding spaces.
std::optional<bool> ParseBool(std::string_view text);
// Floats: general numeric text ("2.5", "-0.3333333", "1E-05", "NaN", "Infinity").
std::optional<float> ParseFloat(std::string_view text);

// "0", "17", "-3".
std::string FormatInt(int value);
// "True" / "False".
std::string FormatBool(bool value);
// The general form with at most 7 significant digits: 0.1, 2.5, 0.3333333, 1E-05, 1.234568E+07.
std::string FormatFloat(float value);

// Local date and time as "MM/dd/yyyy HH:mm:ss" (the invariant culture's short date and long time).
std::string FormatDateTime(const std::tm& local);
std::optional<std::tm> ParseDateTime(std::string_view text);

}  // namespace sg
