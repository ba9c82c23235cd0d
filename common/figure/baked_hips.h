#pragma once

#include <array>
#include <cstdint>
#include <vector>

namespace sg::figure {

// The hips' height at each sample of a clip (48 steps, both ends included), keyed by everything
// that height is worked out from: the silhouette's rig, and the clip's length, interpolation and
// key poses (times, joint angles, lifts, standing flags).
inline constexpr int kHipsSamples = 49;
struct HipsKey {
  uint64_t a = 0, b = 0;  // two independent hashes of those inputs
  bool operator==(const HipsKey&) const = default;
};
struct BakedHips {
  HipsKey key;
  std::array<float, kHipsSamples> heights{};
};

// Heights worked out when the program was built (tools/clip_bake), for every engine of the
// process: a clip whose key is there takes them instead of working them out, the same bits. Set
// before the first figure is built; empty: every clip works its heights out.
void UseBakedHips(std::vector<BakedHips> table);
const BakedHips* FindBakedHips(const HipsKey& key);

// While `sink` is set, every clip that works its heights out appends them (the baking tool).
void RecordHips(std::vector<BakedHips>* sink);
void NoteWorkedOutHips(const BakedHips& hips);

}  // namespace sg::figure
