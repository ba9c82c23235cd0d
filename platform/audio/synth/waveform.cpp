/*
 * Builds one sine table on first use and returns the same static storage to every caller.
 */
#include "platform/audio/synth/waveform.h"

#include <array>
#include <cmath>

namespace sg::synth::detail {

const float* SineTable() {
  static const auto table = [] {
    std::array<float, kSineTableSize + 1> t{};
    // The inclusive bound adds the closing entry that interpolation in the last interval reads.
    for (int i = 0; i <= kSineTableSize; ++i) {
      t[i] = static_cast<float>(std::sin(2.0 * 3.14159265358979323846 * i / kSineTableSize));
    }
    return t;
  }();
  return table.data();
}

}  // namespace sg::synth::detail
