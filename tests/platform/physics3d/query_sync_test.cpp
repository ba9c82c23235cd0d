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

// Rays and moves look only at the static pieces near them, found by where the pieces stood: a
// piece that moves is found where it stands now, by short rays and moves far from where it stood,
// before and after the next step.
TEST_F(QuerySyncTest, AStaticPieceMovedFarIsFoundWhereItNowStands) {
  // Pieces spread over a wide area, so that the near ones are told apart from the far ones.
  for (int i = 0; i < 6; ++i)
    Box("Piece" + std::to_string(i), {float(i) * 8, float(i % 3) * 10, 0}, {1, 1, 1});
  GameObject* ledge = Box("Ledge", {0, 30, 0}, {4, 0.2f, 4});
  GameObject* mover = GameObject::Create("Mover");
  mover->transform().SetPosition({40, 32, 0});
  auto* cc = mover->AddComponent<CharacterController>();
  cc->SetCenter({0, 1, 0});
  Frame();
  const auto down = [](Vec3 from) {
    RaycastHit hit;
    return Physics::Raycast(from, {0, -1, 0}, hit, 3) ? hit.collider->name() : "none";
  };
  EXPECT_EQ(down({0, 31, 0}), "Ledge");
  EXPECT_EQ(down({40, 31, 0}), "none");
  for (int frame = 0; frame < 2; ++frame) {
    SCOPED_TRACE(frame == 0 ? "before the step" : "after it");
    if (frame == 0)
      ledge->transform().SetPosition({40, 30, 0});
    EXPECT_EQ(down({0, 31, 0}), "none");
    EXPECT_EQ(down({40, 31, 0}), "Ledge");
    // The mover falls onto it and stands there.
    cc->Move({0, -3, 0});
    EXPECT_TRUE(cc->isGrounded());
    EXPECT_NEAR(mover->transform().position().y, 30.1f + cc->skinWidth(), 0.01f);
    Frame();
  }
}

}  // namespace
}  // namespace sg
