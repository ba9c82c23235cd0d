// World values are cached per transform; these tests catch a cache left stale by a write somewhere
// up or across the hierarchy.
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

using TransformCacheTest = testing::EngineFixture;

// World values derived from the local poses up the chain, the way an uncached transform would.
struct Derived {
  Mat4 matrix;
  Vec3 position;
  Quat rotation;
  Vec3 scale;
};

Derived Derive(const Transform& t) {
  const Mat4 local = Mat4::TRS(t.localPosition(), t.localRotation(), t.localScale());
  if (t.parent() == nullptr)
    return {local, t.localPosition(), t.localRotation(), t.localScale()};
  const Derived p = Derive(*t.parent());
  return {p.matrix * local, p.matrix.TransformPoint(t.localPosition()),
          (p.rotation * t.localRotation()).Normalized(), Vec3::Scale(p.scale, t.localScale())};
}

void ExpectCurrent(const Transform& t, const std::string& context) {
  const Derived d = Derive(t);
  const Mat4 m = t.localToWorldMatrix();
  for (int c = 0; c < 4; ++c) {
    for (int r = 0; r < 4; ++r)
      ASSERT_EQ(m.m[c][r], d.matrix.m[c][r]) << context << " " << t.gameObject().name();
  }
  const Vec3 p = t.position();
  ASSERT_TRUE(p.x == d.position.x && p.y == d.position.y && p.z == d.position.z)
      << context << " " << t.gameObject().name();
  const Quat q = t.rotation();
  ASSERT_TRUE(q.x == d.rotation.x && q.y == d.rotation.y && q.z == d.rotation.z &&
              q.w == d.rotation.w)
      << context << " " << t.gameObject().name();
  const Vec3 s = t.lossyScale();
  ASSERT_TRUE(s.x == d.scale.x && s.y == d.scale.y && s.z == d.scale.z)
      << context << " " << t.gameObject().name();
}

TEST_F(TransformCacheTest, ReadsFollowWritesAnywhereUpTheChain) {
  GameObject* a = GameObject::Create("a");
  GameObject* b = GameObject::Create("b", a);
  GameObject* c = GameObject::Create("c", b);
  b->transform().SetLocalPosition({0, 1, 0});
  c->transform().SetLocalPosition({0, 0, 2});
  EXPECT_EQ(c->transform().position(), (Vec3{0, 1, 2}));  // cached now
  a->transform().SetPosition({10, 0, 0});
  EXPECT_EQ(c->transform().position(), (Vec3{10, 1, 2})) << "a grandparent moved";
  a->transform().SetLocalScale({2, 2, 2});
  EXPECT_EQ(c->transform().position(), (Vec3{10, 2, 4})) << "a grandparent scaled";
  EXPECT_EQ(c->transform().lossyScale(), (Vec3{2, 2, 2}));
  // Reading the middle first, then writing the top again: the bottom must not keep the value it
  // had between the two writes.
  (void)b->transform().position();
  a->transform().SetLocalScale({1, 1, 1});
  (void)b->transform().position();
  a->transform().SetPosition({0, 0, 0});
  EXPECT_EQ(c->transform().position(), (Vec3{0, 1, 2}));
  ExpectCurrent(c->transform(), "after writes");
}

TEST_F(TransformCacheTest, ReparentingAndDestroyingTheParent) {
  GameObject* left = GameObject::Create("left");
  GameObject* right = GameObject::Create("right");
  GameObject* child = GameObject::Create("child", left);
  GameObject* grandchild = GameObject::Create("grandchild", child);
  left->transform().SetPosition({-5, 0, 0});
  right->transform().SetPosition({5, 0, 0});
  child->transform().SetLocalPosition({1, 0, 0});
  grandchild->transform().SetLocalPosition({0, 1, 0});
  EXPECT_EQ(grandchild->transform().position(), (Vec3{-4, 1, 0}));

  child->transform().SetParent(&right->transform(), false);
  EXPECT_EQ(grandchild->transform().position(), (Vec3{6, 1, 0})) << "local pose kept";
  left->transform().SetPosition({-50, 0, 0});
  EXPECT_EQ(grandchild->transform().position(), (Vec3{6, 1, 0})) << "the old parent is gone";
  right->transform().Rotate({0, 0, 90});
  ExpectCurrent(grandchild->transform(), "new parent rotated");

  child->transform().SetParent(nullptr);  // keeps the world pose
  const Vec3 kept = grandchild->transform().position();
  right->transform().SetPosition({100, 0, 0});
  EXPECT_EQ(grandchild->transform().position(), kept) << "a root now";

  child->transform().SetParent(&left->transform());
  (void)grandchild->transform().position();
  DestroyImmediate(left);  // the subtree goes with it; its root is detached first
  ExpectCurrent(child->transform(), "parent destroyed");
}

// Random writes, re-parentings and reads over a small forest: after every operation each
// transform's cached world values equal the ones derived from the chain, bit for bit.
TEST_F(TransformCacheTest, RandomEditsNeverLeaveAStaleValue) {
  std::mt19937 rng(7);
  std::uniform_real_distribution<float> value(-3, 3);
  std::vector<GameObject*> objects;
  for (int i = 0; i < 12; ++i) {
    GameObject* parent = i > 0 && i % 3 != 0 ? objects[size_t(i - 1)] : nullptr;
    objects.push_back(GameObject::Create("o" + std::to_string(i), parent));
  }
  for (int step = 0; step < 400; ++step) {
    Transform& t = objects[rng() % objects.size()]->transform();
    const Vec3 v{value(rng), value(rng), value(rng)};
    switch (rng() % 7) {
      case 0:
        t.SetLocalPosition(v);
        break;
      case 1:
        t.SetPosition(v);
        break;
      case 2:
        t.SetLocalEulerAngles(v * 30);
        break;
      case 3:
        t.SetRotation(Quat::Euler(v * 30));
        break;
      case 4:
        t.SetLocalScale({1 + std::fabs(v.x), 1 + std::fabs(v.y), 0.5f + std::fabs(v.z)});
        break;
      case 5: {
        Transform& other = objects[rng() % objects.size()]->transform();
        t.SetParent(rng() % 4 == 0 ? nullptr : &other, rng() % 2 == 0);
        break;
      }
      default:
        t.Translate(v, rng() % 2 == 0 ? Space::kSelf : Space::kWorld);
        break;
    }
    // Read a random part only (so that other parts stay cached across several writes)...
    (void)objects[rng() % objects.size()]->transform().position();
    // ...and check all of them now and then.
    if (step % 10 == 9) {
      for (GameObject* go : objects)
        ExpectCurrent(go->transform(), "step " + std::to_string(step));
    }
  }
}

}  // namespace
}  // namespace sg
