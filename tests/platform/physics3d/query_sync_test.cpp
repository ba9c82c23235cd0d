// Between two steps, queries look only at what moved since the last sync. These tests change the
// world between two rays of one frame, in every way that must reach the second ray.
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <string>
#include <vector>

#include "physics_scene.h"

namespace sg {
namespace {

using testing::PhysicsSceneTest;

class QuerySyncTest : public PhysicsSceneTest {
 protected:
  // A ray along +x from the origin: the name of what it hits first, or "none".
  static std::string Hit() {
    RaycastHit hit;
    if (!Physics::Raycast({0, 0, 0}, {1, 0, 0}, hit, 50))
      return "none";
    return hit.collider->name() + "@" + std::to_string(int(std::lround(hit.distance * 10)));
  }
};

TEST_F(QuerySyncTest, ChangesBetweenTwoRaysOfOneFrameReachTheSecond) {
  struct Case {
    const char* what;
    std::function<void(GameObject* wall, GameObject* parent)> change;
    const char* before;
    const char* after;
  };
  // The wall is a 0.2-thick box at x = 5 (its near face at 4.9), under a parent at the origin.
  const Case cases[] = {
      {"the wall moved",
       [](GameObject* w, GameObject*) {
         w->transform().SetPosition({3, 0, 0});
       },
       "Wall@49", "Wall@29"},
      {"its parent moved",
       [](GameObject*, GameObject* p) {
         p->transform().SetPosition({2, 0, 0});
       },
       "Wall@49", "Wall@69"},
      {"its parent turned away",
       [](GameObject*, GameObject* p) {
         p->transform().SetEulerAngles({0, 90, 0});
       },
       "Wall@49", "none"},
      {"re-parented under a moved object",
       [](GameObject* w, GameObject*) {
         GameObject* other = GameObject::Create("Other");
         other->transform().SetPosition({-2, 0, 0});
         w->transform().SetParent(&other->transform(), false);
       },
       "Wall@49", "Wall@29"},
      {"moved off the ray's layers",
       [](GameObject* w, GameObject*) { w->SetLayer(2); },  // "Ignore Raycast"
       "Wall@49", "none"},
      {"grown",
       [](GameObject* w, GameObject*) {
         w->GetComponent<BoxCollider>()->SetSize({2, 2, 2});
       },
       "Wall@49", "Wall@40"},
      {"made a trigger",
       [](GameObject* w, GameObject*) { w->GetComponent<BoxCollider>()->SetIsTrigger(true); },
       "Wall@49", "none"},
      {"switched off", [](GameObject* w, GameObject*) { w->SetActive(false); }, "Wall@49", "none"},
      {"moved with a kinematic body",
       [](GameObject*, GameObject* p) {
         Body(p, true);
         p->transform().SetPosition({-1, 0, 0});
       },
       "Wall@49", "Wall@39"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    GameObject* parent = GameObject::Create("Parent");
    GameObject* wall = Box("Wall", {5, 0, 0}, {0.2f, 2, 2}, parent);
    Frame();
    EXPECT_EQ(Hit(), c.before);
    c.change(wall, parent);
    EXPECT_EQ(Hit(), c.after);
    // And the next step agrees with the query.
    Frame();
    EXPECT_EQ(Hit(), c.after);
    const std::vector<Transform*> roots = engine().world().roots();
    for (Transform* root : roots)
      DestroyImmediate(&root->gameObject());
    Frame();
  }
}

// A body's child collider that moves on its own, and a body moved twice in one frame, with a
// ray after each move.
TEST_F(QuerySyncTest, ChildCollidersOfABodyFollowEachMove) {
  GameObject* body = GameObject::Create("Body");
  Body(body, true);
  GameObject* part = Box("Part", {5, 0, 0}, {0.2f, 2, 2}, body);
  Frame();
  EXPECT_EQ(Hit(), "Part@49");
  part->transform().SetLocalPosition({7, 0, 0});
  EXPECT_EQ(Hit(), "Part@69");
  body->transform().SetPosition({-3, 0, 0});
  EXPECT_EQ(Hit(), "Part@39");
  body->transform().SetPosition({-4, 0, 0});
  EXPECT_EQ(Hit(), "Part@29");
  Frame();
  EXPECT_EQ(Hit(), "Part@29");
}

}  // namespace
}  // namespace sg
