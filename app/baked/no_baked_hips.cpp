#include "app/baked_hips_table.h"

namespace sg {

// Builds that do not bake: every clip works its hips' heights out when it is built.
std::vector<figure::BakedHips> AppBakedHips() {
  return {};
}

}  // namespace sg
