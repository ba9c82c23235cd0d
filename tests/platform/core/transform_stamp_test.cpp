/*
 * Checks that a transform's change stamp rises after a write to it, to an ancestor or to its
 * parent link, and stays the same after reads and after writes to objects outside its chain.
 */
#include <gtest/gtest.h>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using TransformStampTest = testing::EngineFixture;

TEST_F(TransformStampTest, GrowsOnAnyWriteUpTheChainAndOnlyThen) {
  GameObject* root = GameObject::Create("root");
  GameObject* child = GameObject::Create("child", root);
  GameObject* other = GameObject::Create("other");
  Transform& t = child->transform();
  uint64_t last = t.changeStamp();
  // Moves the baseline up on every call, so each answer covers only what happened since the call
  // before and one write cannot satisfy two checks.
  const auto grew = [&] {
    const uint64_t now = t.changeStamp();
    const bool result = now > last;
    last = now;
    return result;
  };
  (void)t.position();
  (void)t.lossyScale();
  EXPECT_FALSE(grew()) << "reads change nothing";
  other->transform().SetPosition({1, 0, 0});
  EXPECT_FALSE(grew()) << "an unrelated object";
  root->transform().SetLocalScale({2, 2, 2});
  EXPECT_TRUE(grew()) << "a parent's scale";
  root->transform().Rotate({0, 10, 0});
  EXPECT_TRUE(grew()) << "a parent's rotation";
  t.SetLocalPosition({0, 1, 0});
  EXPECT_TRUE(grew());
  t.SetParent(&other->transform());
  EXPECT_TRUE(grew()) << "re-parenting";
  root->transform().SetPosition({5, 0, 0});
  EXPECT_FALSE(grew()) << "the old parent no longer counts";
}

}  // namespace
}  // namespace sg
