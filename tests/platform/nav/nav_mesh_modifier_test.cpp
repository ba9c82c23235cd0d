#include <gtest/gtest.h>

#include <string>

#include "nav_scene.h"
#include "platform/nav/nav_mesh_modifier.h"
#include "platform/physics3d/rigidbody.h"

namespace sg {
namespace {

using testing::NavSceneTest;

// Four 6 × 6 pads side by side along x, each standing for one way a collider may enter the
// build; the test samples each pad's centre.
class NavMeshModifierTest : public NavSceneTest {
 protected:
  static GameObject* Pad(const std::string& name, float x) {
    return Box(name, {x, -0.5f, 0}, {6, 1, 6});
  }
  static bool Walkable(float x) {
    NavMeshHit hit;
    return NavMesh::SamplePosition({x, 0, 0}, hit, 0.3f);
  }
};

TEST_F(NavMeshModifierTest, ModifiersLeaveOutMarkAndAddSurfaces) {
  Pad("Plain", 0);
  Pad("Ignored", 10)->AddComponent<NavMeshModifier>()->ignoreFromBuild = true;
  Pad("Roof", 20)->AddComponent<NavMeshModifier>()->area = NavArea::kNotWalkable;
  GameObject* trigger = Pad("TriggerFloor", 30);
  trigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
  GameObject* markedTrigger = Pad("MarkedTriggerFloor", 40);
  markedTrigger->GetComponent<BoxCollider>()->SetIsTrigger(true);
  markedTrigger->AddComponent<NavMeshModifier>();
  GameObject* moving = Pad("DynamicCrate", 50);
  moving->AddComponent<Rigidbody>()->SetUseGravity(false);
  // Walkers are not level geometry, even without a body.
  GameObject* walker = GameObject::Create("Walker");
  walker->transform().SetPosition({0, 1, 0});
  walker->AddComponent<NavMeshAgent>();
  walker->AddComponent<BoxCollider>()->SetSize({1, 2, 1});
  // A modifier on a parent decides for its children.
  GameObject* group = GameObject::Create("IgnoredGroup");
  group->AddComponent<NavMeshModifier>()->ignoreFromBuild = true;
  Pad("Child", 60)->transform().SetParent(&group->transform());
  Surface();

  struct Case {
    const char* pad;
    float x;
    bool walkable;
  };
  const Case cases[] = {
      {"plain static box, under a walker's collider", 0, true},
      {"ignored", 10, false},
      {"marked not walkable", 20, false},
      {"trigger", 30, false},
      {"trigger marked walkable", 40, true},
      {"dynamic body", 50, false},
      {"child of an ignored group", 60, false},
  };
  for (const Case& c : cases)
    EXPECT_EQ(Walkable(c.x), c.walkable) << c.pad;
}

TEST_F(NavMeshModifierTest, ASurfaceOnlyCountsObjectsOnItsLayers) {
  Pad("Ground", 0);
  Pad("Decor", 10)->SetLayer(5);
  Surface()->layerMask = ~(1u << 5);
  EXPECT_TRUE(Walkable(0));
  EXPECT_FALSE(Walkable(10));
}

}  // namespace
}  // namespace sg
