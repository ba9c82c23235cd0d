#include <gtest/gtest.h>

#include <bit>
#include <cstdint>
#include <random>

#include "common/figure/figure_clips.h"
#include "common/figure/figure_rig.h"
#include "common/figure/proportions.h"
#include "common/figure/rig_ground.h"

namespace sg::figure {
namespace {

uint32_t Bits(float f) {
  return std::bit_cast<uint32_t>(f);
}

// The shortcut (height rows only, meshes skipped by their boxes) gives the bits of the full
// matrices and every sample point: for the poses every clip passes through, on every silhouette,
// and for random poses with every joint turned any way and the hips at any height.
TEST(RigGroundTest, LowestIsThatOfTheFullMatricesBitForBit) {
  std::mt19937 random(7);
  std::uniform_real_distribution<float> angle(-400.0f, 400.0f), height(-2.0f, 3.0f);
  for (int s = 0; s < kSilhouetteCount; ++s) {
    const Rig rig(ProportionsOf(Silhouette(s)));
    const RigGround ground(rig);
    const float rest = rig.offset[kHips].y;
    int checked = 0;
    for (const std::string& name : ClipNames()) {
      const AnimationClipPtr clip = FigureClip(Silhouette(s), name);
      ASSERT_NE(clip, nullptr);
      for (int i = 0; i <= 96; ++i) {
        const float t = clip->length * float(i) / 96;
        std::array<Vec3, kJointCount> euler;
        for (int j = 0; j < kJointCount; ++j)
          euler[size_t(j)] = clip->tracks[size_t(j)].Sample(t);
        ASSERT_EQ(Bits(ground.Lowest(rest, euler)), Bits(ground.LowestByMatrices(rest, euler)))
            << name << " at " << t << ", silhouette " << s;
        ++checked;
      }
    }
    for (int i = 0; i < 2000; ++i) {
      std::array<Vec3, kJointCount> euler;
      for (Vec3& e : euler)
        e = {angle(random), angle(random), angle(random)};
      const float hips = height(random);
      ASSERT_EQ(Bits(ground.Lowest(hips, euler)), Bits(ground.LowestByMatrices(hips, euler)))
          << "random pose " << i << ", silhouette " << s;
    }
    EXPECT_GT(checked, 0);
  }
}

// Rings of sample points are skipped only when none of their points could come out lower: the
// same bits as every point, for every mesh kind, tilted any way, below any height.
TEST(RigGroundTest, LowestPointBelowIsThatOfEveryPoint) {
  std::mt19937 random(11);
  std::uniform_real_distribution<float> axis(-2.0f, 2.0f), height(-4.0f, 4.0f);
  for (const PrimitiveMesh mesh : {PrimitiveMesh::kSphere, PrimitiveMesh::kCapsule,
                                   PrimitiveMesh::kCylinder, PrimitiveMesh::kBox}) {
    for (int i = 0; i < 5000; ++i) {
      const float row[4] = {axis(random), axis(random), axis(random), height(random)};
      const float below = i % 5 == 0 ? 1e9f : height(random);
      ASSERT_EQ(Bits(LowestPointOfRowBelow(mesh, row, below)),
                Bits(std::min(below, LowestPointOfRow(mesh, row))))
          << "mesh " << int(mesh) << ", case " << i;
    }
  }
}

// Angles that are not numbers fall back to the full computation instead of skipping meshes on a
// bound that means nothing.
TEST(RigGroundTest, PosesThatAreNotNumbersGiveTheFullAnswer) {
  const Rig rig(ProportionsOf(Silhouette::kRunner));
  const RigGround ground(rig);
  const float nan = std::numeric_limits<float>::quiet_NaN();
  const float inf = std::numeric_limits<float>::infinity();
  for (const float bad : {nan, inf}) {
    for (int j = 0; j < kJointCount; ++j) {
      std::array<Vec3, kJointCount> euler{};
      euler[size_t(j)] = {bad, 0, 0};
      EXPECT_EQ(Bits(ground.Lowest(1, euler)), Bits(ground.LowestByMatrices(1, euler)))
          << "joint " << j;
    }
    EXPECT_EQ(Bits(ground.Lowest(bad, {})), Bits(ground.LowestByMatrices(bad, {})));
  }
}

}  // namespace
}  // namespace sg::figure
