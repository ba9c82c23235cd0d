/*
 * Checks how animator parameters and clip names turn into a procedural motion, and what that
 * motion does to the matrices in a draw list. Some tests take the engine's route: frames advance,
 * SceneRenderer builds a list, and the model matrix is read from it. Others call the fixture's own
 * AnimatorMotion with hand-picked times, where a trigger has to be set before the LocalMotion call
 * that is meant to notice it.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/camera.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/present/animator_motion.h"
#include "platform/present/scene_renderer.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

TEST(MotionKindForName, CommonParameterAndClipNames) {
  struct Case {
    const char* name;
    MotionKind kind;
  } cases[] = {
      {"idle", MotionKind::kIdle},         {"Idle", MotionKind::kIdle},
      {"walk", MotionKind::kWalk},         {"IsMove", MotionKind::kWalk},
      {"run", MotionKind::kRun},           {"Running", MotionKind::kRun},
      {"Dance", MotionKind::kCelebrate},   {"Winner", MotionKind::kCelebrate},
      {"Victory", MotionKind::kCelebrate}, {"Sad", MotionKind::kSad},
      {"Lose", MotionKind::kSad},          {"Die", MotionKind::kSad},
      {"Jump", MotionKind::kNone},         {"Shoot", MotionKind::kNone},
  };
  for (const Case& c : cases)
    EXPECT_EQ(MotionKindForName(c.name), c.kind) << c.name;
}

class AnimatorMotionTest : public testing::EngineFixture {
 protected:
  void SetUp() override {
    GameObject::Create("Main Camera")->AddComponent<Camera>();
    figure_ = GameObject::Create("Runner");
    figure_->transform().SetPosition({2, 0, 5});
    animator_ = figure_->AddComponent<Animator>();
    GameObject* body = GameObject::Create("Body", figure_);
    body->transform().SetLocalPosition({0, 1, 0});
    body->AddComponent<MeshRenderer>();
    Frame();
  }

  Mat4 BodyModel() {
    DrawList list;
    // Each call builds into a fresh list, and at(0) throws when no mesh was drawn, so a missing
    // body fails the test.
    engine().System<SceneRenderer>().Build(list);
    return list.meshes.at(0).model;
  }
  MotionKind State() { return motion_.StateOf(*animator_); }

  GameObject* figure_ = nullptr;
  Animator* animator_ = nullptr;
  AnimatorMotion motion_;
};

TEST_F(AnimatorMotionTest, ARunningFigureBobsAtDrawTimeOnly) {
  const Mat4 still = BodyModel();
  // Row 3 holds the translation, so m[3][1] is the height: 0 from the figure plus 1 from the body.
  EXPECT_FLOAT_EQ(still.m[3][1], 1);
  animator_->SetBool("IsRun", true);
  float highest = 0;
  for (int i = 0; i < 30; ++i) {
    Frame();
    // The peak over 30 frames is kept because a bob also comes back down, and one sample could
    // land low.
    highest = std::max(highest, BodyModel().m[3][1]);
  }
  EXPECT_GT(highest, 1.05f);
  // The transforms never move: headless runs hold the same state.
  EXPECT_EQ(figure_->transform().position(), (Vec3{2, 0, 5}));
  EXPECT_EQ(figure_->transform().GetChild(0)->localPosition(), (Vec3{0, 1, 0}));
}

TEST_F(AnimatorMotionTest, TheLatestStateTriggerWinsAndBoolsOutrankIt) {
  animator_->SetTrigger("run");
  // This call samples the trigger. The bools and Play below need no such call before StateOf
  // reports them.
  motion_.LocalMotion(*animator_, 1);
  EXPECT_EQ(State(), MotionKind::kRun);
  animator_->SetTrigger("idle");
  motion_.LocalMotion(*animator_, 2);
  EXPECT_EQ(State(), MotionKind::kIdle);
  animator_->SetBool("Winner", true);
  EXPECT_EQ(State(), MotionKind::kCelebrate);
  animator_->SetBool("Winner", false);
  animator_->Play("Sad");
  EXPECT_EQ(State(), MotionKind::kSad);
  animator_->Play("Other");
  // Speed now decides, although idle was the last state trigger: 3 reads as a run, 0.5 as a walk.
  animator_->SetFloat("Speed", 3);
  EXPECT_EQ(State(), MotionKind::kRun);
  animator_->SetFloat("Speed", 0.5f);
  EXPECT_EQ(State(), MotionKind::kWalk);
}

TEST_F(AnimatorMotionTest, AnOtherTriggerSquashesForAQuarterSecond) {
  // Samples the animator once before the trigger is set. The squash then runs from 10 to 10.25, so
  // 10.125 is its middle and 10.5 is past its end.
  motion_.LocalMotion(*animator_, 10);
  animator_->SetTrigger("Jump");
  motion_.LocalMotion(*animator_, 10);                            // seen here: the squash starts
  const Mat4 squashed = motion_.LocalMotion(*animator_, 10.125);  // mid-squash
  EXPECT_LT(squashed.m[1][1], 0.8f);
  EXPECT_GT(squashed.m[0][0], 1.05f);
  const Mat4 after = motion_.LocalMotion(*animator_, 10.5);
  EXPECT_FLOAT_EQ(after.m[1][1], 1);
}

TEST_F(AnimatorMotionTest, FlatFiguresCelebrateInTheirPlane) {
  GameObject* car = GameObject::Create("Car");
  // Here the renderer shares the animator's object. The fixture's figure has only a mesh, so the
  // car's is the one sprite in the list.
  car->AddComponent<SpriteRenderer>();
  car->AddComponent<Animator>()->SetBool("Win", true);
  Frame();
  for (int i = 0; i < 20; ++i) {
    Frame();
    DrawList list;
    engine().System<SceneRenderer>().Build(list);
    ASSERT_EQ(list.sprites.size(), 1u);
    // Only turns about z: the sprite's normal stays on the view axis, never edge-on.
    EXPECT_NEAR(list.sprites[0].model.m[2][0], 0, 1e-5);
    EXPECT_NEAR(list.sprites[0].model.m[2][1], 0, 1e-5);
  }
}

}  // namespace
}  // namespace sg
