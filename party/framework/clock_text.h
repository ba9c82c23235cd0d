#pragma once

#include <string>

namespace sg {

// The match clock's label: whole minutes and whole seconds, each with at least two digits,
// joined by " : " ("01 : 25" for 85 s, "00 : 59" for 59.6 s). Negative times read as zero.
class ClockText {
 public:
  static std::string Format(float seconds);
};

}  // namespace sg
