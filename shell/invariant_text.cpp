/*
 * Converts integers, booleans, floats and dates to and from text. The parsers trim the text,
 * require all of what remains to match, and return an empty optional on failure. FormatFloat lays
 * out its result by hand from seven rounded digits and an exponent, and the two date functions
 * share one month-first layout, so a change to one needs the same change in the other.
 */
#include "shell/invariant_text.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>

namespace sg {

namespace {

// Strips only spaces and tabs; a line break stays, so "5" followed by one fails to parse as an
// integer.
std::string_view Trim(std::string_view s) {
  while (!s.empty() && (s.front() == ' ' || s.front() == '\t'))
    s.remove_prefix(1);
  while (!s.empty() && (s.back() == ' ' || s.back() == '\t'))
    s.remove_suffix(1);
  return s;
}

// Folds only the letters A to Z, by arithmetic, so the result doesn't depend on the locale.
bool EqualsIgnoreCase(std::string_view a, std::string_view b) {
  if (a.size() != b.size())
    return false;
  for (size_t i = 0; i < a.size(); ++i) {
    char x = a[i], y = b[i];
    if (x >= 'A' && x <= 'Z')
      x = char(x - 'A' + 'a');
    if (y >= 'A' && y <= 'Z')
      y = char(y - 'A' + 'a');
    if (x != y)
      return false;
  }
  return true;
}

}  // namespace

std::optional<int> ParseInt(std::string_view text) {
  text = Trim(text);
  // from_chars accepts a leading minus but not a plus, so the plus is dropped here.
  if (!text.empty() && text.front() == '+')
    text.remove_prefix(1);
  if (text.empty())
    return std::nullopt;
  int value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects leftovers such as "12x"; the error code rejects text without digits and
  // values that don't fit an int.
  if (ec != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

std::optional<bool> ParseBool(std::string_view text) {
  text = Trim(text);
  if (EqualsIgnoreCase(text, "true"))
    return true;
  if (EqualsIgnoreCase(text, "false"))
    return false;
  return std::nullopt;
}

std::optional<float> ParseFloat(std::string_view text) {
  text = Trim(text);
  bool negative = false;
  // The sign is taken off here and applied at the end. A second sign is refused below, since
  // from_chars would accept "-1" and "--1" would come out positive.
  if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
    negative = text.front() == '-';
    text.remove_prefix(1);
  }
  if (text.empty() || text.front() == '+' || text.front() == '-')
    return std::nullopt;
  if (text == "NaN")
    return std::nanf("");
  if (text == "Infinity" || text == "∞")
    return negative ? -INFINITY : INFINITY;
  float value = 0;
  const auto [end, ec] =
      std::from_chars(text.data(), text.data() + text.size(), value, std::chars_format::general);
  // Checked before the range error, so "1e60x" fails instead of saturating.
  if (end != text.data() + text.size())
    return std::nullopt;
  if (ec == std::errc::result_out_of_range) {
    // Beyond float range: saturate like a conversion of the double would.
    const double d = std::strtod(std::string(text).c_str(), nullptr);
    // A range error covers both directions, and the double tells them apart: "1e-60" becomes 0,
    // "1e60" becomes infinity.
    value = std::fabs(d) < 1 ? 0.0f : (d > 0 ? INFINITY : -INFINITY);
  } else if (ec != std::errc()) {
    return std::nullopt;
  }
  return negative ? -value : value;
}

std::string FormatInt(int value) {
  return std::to_string(value);
}

std::string FormatBool(bool value) {
  return value ? "True" : "False";
}

std::string FormatFloat(float value) {
  if (std::isnan(value))
    return "NaN";
  if (std::isinf(value))
    return value > 0 ? "Infinity" : "-Infinity";
  // Negative zero also compares equal to 0, so it is written without a sign.
  if (value == 0)
    return "0";
  // Seven significant digits, correctly rounded, then laid out like the general format.
  char buf[32];
  // For example, 1234.5 prints as "1.234500e+03", which is split into the digits 1234500 and the
  // exponent 3.
  std::snprintf(buf, sizeof buf, "%.6e", double(value));
  const std::string s(buf);
  const size_t e = s.find('e');
  const bool negative = s[0] == '-';
  std::string digits;
  for (size_t i = negative ? 1 : 0; i < e; ++i) {
    if (s[i] != '.')
      digits += s[i];
  }
  const int exponent = std::atoi(s.c_str() + e + 1);
  // Drops trailing zeros but keeps at least one digit, so 1234500 becomes 12345.
  while (digits.size() > 1 && digits.back() == '0')
    digits.pop_back();
  std::string out = negative ? "-" : "";
  // Exponents from -4 to 6 use plain notation; 20000000 has exponent 7 and becomes "2E+07", its
  // exponent padded to two digits.
  if (exponent >= 7 || exponent < -4) {
    out += digits[0];
    if (digits.size() > 1)
      out += "." + digits.substr(1);
    const int mag = exponent < 0 ? -exponent : exponent;
    out += exponent < 0 ? "E-" : "E+";
    if (mag < 10)
      out += '0';
    out += std::to_string(mag);
    return out;
  }
  if (exponent < 0) {
    // 0.00025 has digits 25 and exponent -4, so three zeros follow the point.
    out += "0." + std::string(size_t(-exponent - 1), '0') + digits;
    return out;
  }
  const size_t intDigits = size_t(exponent) + 1;
  // 1500 has digits 15 and needs four before the point, so two zeros are added. 1234.5 has five
  // digits and is split after the fourth.
  if (digits.size() <= intDigits) {
    out += digits + std::string(intDigits - digits.size(), '0');
  } else {
    out += digits.substr(0, intDigits) + "." + digits.substr(intDigits);
  }
  return out;
}

std::string FormatDateTime(const std::tm& t) {
  char buf[40];
  // tm counts months from 0 and years from 1900, hence the two offsets; ParseDateTime takes them
  // off again.
  std::snprintf(buf, sizeof buf, "%02d/%02d/%04d %02d:%02d:%02d", t.tm_mon + 1, t.tm_mday,
                t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
  return buf;
}

std::optional<std::tm> ParseDateTime(std::string_view text) {
  const std::string s(Trim(text));
  int mon = 0, day = 0, year = 0, hour = 0, min = 0, sec = 0, used = 0;
  // %n stores how many characters were read and is not counted among the 6 results; comparing it
  // with the length rejects text after the seconds.
  if (std::sscanf(s.c_str(), "%d/%d/%d %d:%d:%d%n", &mon, &day, &year, &hour, &min, &sec, &used) !=
          6 ||
      used != int(s.size())) {
    return std::nullopt;
  }
  if (mon < 1 || mon > 12 || day < 1 || day > 31 || year < 1 || year > 9999 || hour < 0 ||
      hour > 23 || min < 0 || min > 59 || sec < 0 || sec > 59) {
    return std::nullopt;
  }
  std::tm t{};
  t.tm_mon = mon - 1;
  t.tm_mday = day;
  t.tm_year = year - 1900;
  t.tm_hour = hour;
  t.tm_min = min;
  t.tm_sec = sec;
  // A negative value lets mktime work out whether daylight saving applies, as the text doesn't
  // say.
  t.tm_isdst = -1;
  return t;
}

}  // namespace sg
