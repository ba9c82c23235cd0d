#pragma once

#include <string>
#include <vector>

namespace sg {

// The computer leaders' names, read from the text resource "name" (one per line).
class RandomName {
 public:
  static constexpr char kResource[] = "name";

  // Reads the resource again; a missing or empty one leaves the list empty.
  static void LoadPlayerNameText();
  // A name drawn at random; "" when the list is empty.
  static std::string getRandomName();

  static std::vector<std::string> names;
  static int index;
  static bool hasGenerator;
};

}  // namespace sg
