#include "platform/math/euler_cache.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <vector>

namespace sg {
namespace {

bool SameBits(Quat a, Quat b) {
  return std::memcmp(&a, &b, sizeof(Quat)) == 0;
}

// The kept halves give Quat::Euler's bits for every angle of a sequence where one, two or all
// axes change, an angle comes back, zero changes sign, and an angle is not a number.
TEST(EulerCacheTest, GivesEulersBitsAsAnglesChange) {
  const float nan = std::nanf("");
  const std::vector<Vec3> sequence = {
      {0, 0, 0},       {30, 0, 0},  {31.5f, 0, 0},  {31.5f, 12, 0}, {31.5f, 12, -7},
      {-0.0f, 12, -7}, {0, 12, -7}, {0, -0.0f, 0},  {90, 180, 270}, {90, 180, 270},
      {nan, 5, 5},     {nan, 5, 5}, {1e-30f, 5, 5}, {-720, 5, 5},   {30, 0, 0},
  };
  EulerCache cache;
  for (Vec3 deg : sequence) {
    const Quat want = Quat::Euler(deg);
    const Quat got = cache.Get(deg);
    EXPECT_TRUE(SameBits(got, want) || (std::isnan(want.w) && std::isnan(got.w)))
        << deg.x << " " << deg.y << " " << deg.z << ": " << got.x << " " << got.y << " " << got.z
        << " " << got.w << " != " << want.x << " " << want.y << " " << want.z << " " << want.w;
  }
}

// A fresh cache starts from the rest angles but still converts the first angles it is given.
TEST(EulerCacheTest, FirstAnglesAreConverted) {
  for (Vec3 deg : {Vec3{0, 0, 0}, Vec3{-0.0f, 0, 0}, Vec3{0, 45, 0}, Vec3{10, 20, 30}}) {
    EulerCache cache;
    EXPECT_TRUE(SameBits(cache.Get(deg), Quat::Euler(deg))) << deg.x << " " << deg.y;
  }
}

}  // namespace
}  // namespace sg
