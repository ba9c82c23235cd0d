/*
 * Checks the target finder that works in three-dimensional space, driven by engine frames instead
 * of physics steps. Parts are small spheres placed around the finder; after a frame the tests read
 * its sorted colliders and its chosen target. The second test sets an interval between looks and
 * checks that the target changes only when a look falls due.
 */
#include "party/minigames/common/target_finder_3d.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics3d/collider.h"
#include "platform/physics3d/sphere_collider.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class TargetFinder3DTest : public testing::EngineFixture {
 protected:
  TargetFinder3DTest() {
    LayerMask::Define(13, "Ninja");
    finder_ = GameObject::Create("CheckTarget")->AddComponent<TargetFinder3D>();
    finder_->checkRadius = 4;
    finder_->CheckLayers = LayerMask::GetMask({"Ninja"});
  }
  GameObject* Part(const std::string& name, Vec3 at, int layer = 13) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(at);
    go->SetLayer(layer);
    go->AddComponent<SphereCollider>()->SetRadius(0.3f);
    return go;
  }
  std::vector<std::string> Found() const {
    std::vector<std::string> names;
    for (const Ref<Collider>& c : finder_->Colliders)
      names.push_back(c->gameObject().name());
    return names;
  }
  TargetFinder3D* finder_;
};

TEST_F(TargetFinder3DTest, FindsTheNearestInThreeDimensionsOnItsLayersAndKeepsItWhenNoneIsNear) {
  Part("Far", {0, 0, 3});
  GameObject* near = Part("Near", {1, 1, 0});
  Part("OtherLayer", {0.5f, 0, 0}, 0);
  Part("Outside", {0, 5, 0});
  Frame();
  // Near is about 1.41 away and Far 3. Outside reaches in only to 5 - 0.3 = 4.7, beyond the radius
  // of 4.
  EXPECT_EQ(Found(), (std::vector<std::string>{"Near", "Far"}));
  ASSERT_TRUE(finder_->Puck);
  EXPECT_EQ(finder_->Puck->name(), "Near");

  // The finder moves instead of the parts, which puts them all out of range at once.
  finder_->transform().SetPosition({0, -20, 0});
  Frame();
  EXPECT_TRUE(finder_->Colliders.empty());
  EXPECT_EQ(finder_->Puck.get(), near) << "kept while nothing is in range";
}

TEST_F(TargetFinder3DTest, LooksOnlyEverySoOftenWhenTold) {
  finder_->senseEvery = 0.2f;
  Frame();  // the first look, with nothing in range
  GameObject* near = Part("Near", {1, 0, 0});
  // Half an interval passes without a look; the next 0.15 s make 0.25 s in all, past the 0.2 s
  // that are due.
  RunSeconds(0.1);
  EXPECT_FALSE(finder_->Puck) << "no look yet";
  RunSeconds(0.15);
  EXPECT_EQ(finder_->Puck.get(), near);

  GameObject* nearer = Part("Nearer", {0.5f, 0, 0});
  Frame();
  EXPECT_EQ(finder_->Puck.get(), near) << "the target chosen at the last look stays";
  // Longer than one interval, so a look must fall within it wherever the last one was.
  RunSeconds(0.25);
  EXPECT_EQ(finder_->Puck.get(), nearer);
}

}  // namespace
}  // namespace sg
