#pragma once

#include <optional>
#include <string>

#include "common/result_line.h"
#include "support/driver_run.h"

namespace sg::testing {

// The match's `result` line in a run's transcript, parsed; the first when it wrote more, none
// when it wrote none.
inline std::optional<ParsedResult> ResultOf(const DriverRun& run) {
  for (const std::string& line : run.lines) {
    if (auto result = ParseResultLine(line))
      return result;
  }
  return std::nullopt;
}

}  // namespace sg::testing
