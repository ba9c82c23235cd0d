#pragma once

#include <vector>

#include "common/figure/baked_hips.h"

namespace sg {

// The hips' heights of every figure clip, worked out with the program (tools/clip_bake); empty in
// builds that do not bake them (the sanitizer build).
std::vector<figure::BakedHips> AppBakedHips();

}  // namespace sg
