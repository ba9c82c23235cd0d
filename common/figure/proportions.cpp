#include "common/figure/proportions.h"

#include <array>
#include <cstddef>

namespace sg::figure {

namespace {

// thigh shin legT hipW | torsoL torsoW torsoD | head | upper fore armT | foot | accessory
constexpr std::array<Proportions, kSilhouetteCount> kTable = {{
    {0.17f, 0.16f, 0.12f, 0.17f, 0.27f, 0.30f, 0.21f, 0.36f, 0.14f, 0.13f, 0.095f, 0.17f,
     Accessory::kNone},  // runner
    {0.15f, 0.14f, 0.15f, 0.20f, 0.30f, 0.40f, 0.26f, 0.33f, 0.15f, 0.14f, 0.13f, 0.18f,
     Accessory::kNone},  // brawler
    {0.20f, 0.19f, 0.10f, 0.15f, 0.28f, 0.26f, 0.18f, 0.29f, 0.16f, 0.15f, 0.08f, 0.16f,
     Accessory::kBackpack},  // climber
    {0.16f, 0.15f, 0.13f, 0.18f, 0.29f, 0.36f, 0.24f, 0.31f, 0.15f, 0.14f, 0.11f, 0.17f,
     Accessory::kHat},  // enemy
    {0.19f, 0.18f, 0.10f, 0.15f, 0.28f, 0.27f, 0.18f, 0.30f, 0.16f, 0.15f, 0.085f, 0.16f,
     Accessory::kHeadband},  // ninja
    {0.18f, 0.17f, 0.11f, 0.17f, 0.28f, 0.30f, 0.20f, 0.32f, 0.15f, 0.14f, 0.09f, 0.17f,
     Accessory::kCap},  // footballer
}};

}  // namespace

const Proportions& ProportionsOf(Silhouette s) {
  return kTable[std::size_t(s) % kTable.size()];
}

}  // namespace sg::figure
