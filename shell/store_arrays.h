#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

// Arrays kept in the preference store as one string value: numbers and booleans joined with "|"
// ("0|0|0|0|0|0|1|0|0|0", "True|False", "0.1|2.5|1E-05"), strings joined with a separator
// character (line feed by default). Every setter returns whether the value was stored; an empty
// array is never stored. A stored element that does not parse makes the read return what a
// missing key returns, logs one line, and leaves the stored text untouched.
class StoreArrays {
 public:
  static bool SetIntArray(std::string_view key, const std::vector<int>& values);
  static std::vector<int> GetIntArray(std::string_view key);
  static std::vector<int> GetIntArray(std::string_view key, int defaultValue, int defaultSize);

  static bool SetFloatArray(std::string_view key, const std::vector<float>& values);
  static std::vector<float> GetFloatArray(std::string_view key);
  static std::vector<float> GetFloatArray(std::string_view key, float defaultValue,
                                          int defaultSize);

  static bool SetBoolArray(std::string_view key, const std::vector<bool>& values);
  static std::vector<bool> GetBoolArray(std::string_view key);
  static std::vector<bool> GetBoolArray(std::string_view key, bool defaultValue, int defaultSize);

  static bool SetStringArray(std::string_view key, char separator,
                             const std::vector<std::string>& values);
  static bool SetStringArray(std::string_view key, const std::vector<std::string>& values);
  static std::vector<std::string> GetStringArray(std::string_view key, char separator);
  static std::vector<std::string> GetStringArray(std::string_view key);
  static std::vector<std::string> GetStringArray(std::string_view key, char separator,
                                                 std::string_view defaultValue, int defaultSize);
  static std::vector<std::string> GetStringArray(std::string_view key,
                                                 std::string_view defaultValue, int defaultSize);

  static bool SetVector3(std::string_view key, Vec3 value);
  static Vec3 GetVector3(std::string_view key);
};

}  // namespace sg
