#include "shell/display/extension_methods.h"

#include <gtest/gtest.h>

#include "common/ui_kit.h"
#include "shell/display/remap.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

struct RemapCase {
  float value, from1, to1, from2, to2;
  float remapped;
  float clamped;
};

TEST(ExtensionMethodsTest, RemapAndRemapClamped) {
  const RemapCase cases[] = {
      // value  from1 to1  from2 to2   Remap  RemapClamped
      {5, 0, 10, 0, 100, 50, 50},         // inside
      {0, 0, 10, 0, 100, 0, 0},           // the ends map onto the ends
      {10, 0, 10, 0, 100, 100, 100},      //
      {15, 0, 10, 0, 100, 150, 100},      // beyond to1: clamped to to2
      {-5, 0, 10, 0, 100, -50, -50},      // below from1: below from2, no lower clamp
      {2, 1, 3, 10, 20, 15, 15},          // offset ranges
      {4, 1, 3, 10, 20, 25, 20},          //
      {0, 1, 3, 10, 20, 5, 5},            //
      {2.5f, 0, 10, 1, 0, 0.75f, 0},      // a falling target range: "never above to2" caps at 0
      {7.5f, 10, 0, 0, 1, 0.25f, 0.25f},  // a falling source range
  };
  for (const RemapCase& c : cases) {
    EXPECT_FLOAT_EQ(ExtensionMethods::Remap(c.value, c.from1, c.to1, c.from2, c.to2), c.remapped)
        << c.value << " from " << c.from1 << ".." << c.to1 << " to " << c.from2 << ".." << c.to2;
    EXPECT_FLOAT_EQ(ExtensionMethods::RemapClamped(c.value, c.from1, c.to1, c.from2, c.to2),
                    c.clamped)
        << c.value << " from " << c.from1 << ".." << c.to1 << " to " << c.from2 << ".." << c.to2;
  }
}

class RemapComponentTest : public testing::EngineFixture {};

TEST_F(RemapComponentTest, GivesThePercentageDoneAndLeftEveryFrame) {
  auto* r = GameObject::Create("bar")->AddComponent<remap>();
  r->range1 = {0, 4};
  r->range2 = {0, 1};
  struct Case {
    float current, val, percentage;
  };
  for (const Case& c : {Case{0, 0, 100}, Case{1, 25, 75}, Case{4, 100, 0}, Case{5, 125, -25}}) {
    r->current = c.current;
    Frame();
    EXPECT_FLOAT_EQ(r->Val, c.val) << c.current;
    EXPECT_FLOAT_EQ(r->Percentage, c.percentage) << c.current;
  }
}

}  // namespace
}  // namespace sg
