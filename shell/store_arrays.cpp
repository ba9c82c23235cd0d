/*
 * Saves arrays as one preference string, with the elements joined by a separator, and splits them
 * again on reading. Numbers and booleans go through Store and Load with a bar between elements;
 * strings are joined directly, with a line feed unless the caller names another separator. A
 * vector is handled as an array of floats. Getters without defaults answer a missing key with an
 * empty array, those with defaults with an array of the requested size.
 */
#include "shell/store_arrays.h"

#include <optional>

#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "shell/invariant_text.h"

namespace sg {

namespace {

constexpr char kBar = '|';
constexpr char kLineFeed = '\n';

// Empty parts are kept: "1||2" gives "1", "" and "2", and an empty text gives one empty part, so
// the result has at least one element. The parts are views into `text`, which must outlive them.
std::vector<std::string_view> Split(std::string_view text, char separator) {
  std::vector<std::string_view> parts;
  size_t start = 0;
  for (;;) {
    const size_t at = text.find(separator, start);
    if (at == std::string_view::npos) {
      parts.push_back(text.substr(start));
      return parts;
    }
    parts.push_back(text.substr(start, at - start));
    start = at + 1;
  }
}

template <class T, class Format>
bool Store(std::string_view key, const std::vector<T>& values, Format format) {
  // An empty array is refused and the key keeps its old value. Joined, it would be an empty
  // string, which Split turns into one element instead of none.
  if (values.empty())
    return false;
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    // The bar goes between elements only, so three values make two bars; a trailing one would read
    // back as an extra empty element.
    if (i > 0)
      text += kBar;
    text += format(values[i]);
  }
  PlayerPrefs::SetString(key, text);
  return true;
}

// The decoded array, or nothing when the key is missing or an element does not parse.
template <class T, class Parse>
std::optional<std::vector<T>> Load(std::string_view key, Parse parse) {
  if (!PlayerPrefs::HasKey(key))
    return std::nullopt;
  // The string needs a local of its own, because the parts in the loop are views into it.
  const std::string text = PlayerPrefs::GetString(key);
  std::vector<T> values;
  for (std::string_view part : Split(text, kBar)) {
    const auto v = parse(part);
    // One unreadable element discards the whole array; skipping just that element would shift the
    // later ones to wrong indexes.
    if (!v) {
      Log::Info("stored array \"" + std::string(key) + "\" has an unreadable element; ignored");
      return std::nullopt;
    }
    values.push_back(*v);
  }
  return values;
}

}  // namespace

bool StoreArrays::SetIntArray(std::string_view key, const std::vector<int>& values) {
  return Store(key, values, [](int v) { return FormatInt(v); });
}
std::vector<int> StoreArrays::GetIntArray(std::string_view key) {
  return Load<int>(key, ParseInt).value_or(std::vector<int>{});
}
std::vector<int> StoreArrays::GetIntArray(std::string_view key, int defaultValue, int defaultSize) {
  // A stored array keeps its own length: with 3 elements stored and a defaultSize of 5, the result
  // has 3.
  if (auto v = Load<int>(key, ParseInt))
    return *v;
  // A negative size is raised to 0 before the cast, which would otherwise turn it into a huge
  // count.
  return std::vector<int>(size_t(defaultSize > 0 ? defaultSize : 0), defaultValue);
}

bool StoreArrays::SetFloatArray(std::string_view key, const std::vector<float>& values) {
  return Store(key, values, [](float v) { return FormatFloat(v); });
}
std::vector<float> StoreArrays::GetFloatArray(std::string_view key) {
  return Load<float>(key, ParseFloat).value_or(std::vector<float>{});
}
std::vector<float> StoreArrays::GetFloatArray(std::string_view key, float defaultValue,
                                              int defaultSize) {
  if (auto v = Load<float>(key, ParseFloat))
    return *v;
  return std::vector<float>(size_t(defaultSize > 0 ? defaultSize : 0), defaultValue);
}

bool StoreArrays::SetBoolArray(std::string_view key, const std::vector<bool>& values) {
  return Store(key, values, [](bool v) { return FormatBool(v); });
}
std::vector<bool> StoreArrays::GetBoolArray(std::string_view key) {
  return Load<bool>(key, ParseBool).value_or(std::vector<bool>{});
}
std::vector<bool> StoreArrays::GetBoolArray(std::string_view key, bool defaultValue,
                                            int defaultSize) {
  if (auto v = Load<bool>(key, ParseBool))
    return *v;
  return std::vector<bool>(size_t(defaultSize > 0 ? defaultSize : 0), defaultValue);
}

bool StoreArrays::SetStringArray(std::string_view key, char separator,
                                 const std::vector<std::string>& values) {
  if (values.empty())
    return false;
  std::string text;
  for (size_t i = 0; i < values.size(); ++i) {
    if (i > 0)
      text += separator;
    // Elements are joined unescaped, so the separator must not occur in them: with a comma as
    // separator, "a,b" reads back as "a" and "b".
    text += values[i];
  }
  PlayerPrefs::SetString(key, text);
  return true;
}
bool StoreArrays::SetStringArray(std::string_view key, const std::vector<std::string>& values) {
  return SetStringArray(key, kLineFeed, values);
}
std::vector<std::string> StoreArrays::GetStringArray(std::string_view key, char separator) {
  if (!PlayerPrefs::HasKey(key))
    return {};
  const std::string text = PlayerPrefs::GetString(key);
  std::vector<std::string> out;
  for (std::string_view part : Split(text, separator)) {
    out.emplace_back(part);
  }
  return out;
}
std::vector<std::string> StoreArrays::GetStringArray(std::string_view key) {
  return GetStringArray(key, kLineFeed);
}
std::vector<std::string> StoreArrays::GetStringArray(std::string_view key, char separator,
                                                     std::string_view defaultValue,
                                                     int defaultSize) {
  // Only a missing key brings in the defaults. Strings need no parsing, so a stored value is
  // returned whatever it holds.
  if (PlayerPrefs::HasKey(key))
    return GetStringArray(key, separator);
  return std::vector<std::string>(size_t(defaultSize > 0 ? defaultSize : 0),
                                  std::string(defaultValue));
}
std::vector<std::string> StoreArrays::GetStringArray(std::string_view key,
                                                     std::string_view defaultValue,
                                                     int defaultSize) {
  return GetStringArray(key, kLineFeed, defaultValue, defaultSize);
}

bool StoreArrays::SetVector3(std::string_view key, Vec3 value) {
  // The order x, y, z is the stored format, and GetVector3 relies on it.
  return SetFloatArray(key, {value.x, value.y, value.z});
}
Vec3 StoreArrays::GetVector3(std::string_view key) {
  const std::vector<float> v = GetFloatArray(key);
  // A missing or unreadable key arrives here as an empty array and gives a default Vec3, as does
  // one with too few elements. Elements after the third are ignored.
  if (v.size() < 3)
    return {};
  return {v[0], v[1], v[2]};
}

}  // namespace sg
