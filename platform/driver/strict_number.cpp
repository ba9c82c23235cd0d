/*
 * Parses numbers with std::from_chars, which ignores the locale, accepting them only if the whole
 * text was consumed, and prints floats so that they read back unchanged.
 */
#include "platform/driver/strict_number.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <limits>
#include <system_error>

namespace sg {

std::optional<double> ParseFiniteNumber(std::string_view text) {
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  if (text.empty() || text.front() == '+')
    return std::nullopt;
  double value = 0;
  // The general format has no hexadecimal, so `0x10` stops at the x and fails the end check. Words
  // such as `inf` do parse, which is why isfinite is tested.
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  if (ec != std::errc() || end != text.data() + text.size() || !std::isfinite(value))
    return std::nullopt;
  return value;
}

std::optional<int32_t> ParseInt32(std::string_view text) {
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  if (text.empty() || text.front() == '+')
    return std::nullopt;
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

std::optional<float> ParseFiniteFloat(std::string_view text) {
  const std::optional<double> d = ParseFiniteNumber(text);
  // Checked as a double, because converting a value beyond float range, such as 1e39, is
  // undefined.
  if (!d || std::fabs(*d) > double(std::numeric_limits<float>::max()))
    return std::nullopt;
  return float(*d);
}

std::string FloatText(float v) {
  char buf[32];
  // Nine digits are enough for any finite float. 0.1f is done at six, while a third needs eight:
  // 0.33333334.
  for (int precision = 6; precision <= 9; ++precision) {
    std::snprintf(buf, sizeof buf, "%.*g", precision, double(v));
    if (std::strtof(buf, nullptr) == v)
      break;
  }
  return buf;
}

}  // namespace sg
