/*
 * Builds whole figures in a test engine and checks what their clips do to them: where the meshes
 * lie relative to the ground, which mouth shows, and when a clip's event reaches a component. The
 * tests pose a figure through its animator, either at a chosen point of a clip or by letting
 * frames run, then read the resulting transforms and sprite colours.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "common/figure/figure_builder.h"
#include "common/figure/figure_clips.h"
#include "common/figure/figure_rig.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace sg::figure {
namespace {

using testing::EngineFixture;

class FigureTest : public EngineFixture {
 protected:
  // The lowest point of every mesh of the figure, in units of its height above the parent.
  static float Lowest(const FigureParts& parts, float height) {
    // Starts above any real mesh point, so the first mesh always replaces it.
    float lowest = 1e9f;
    for (MeshRenderer* m : parts.root->GetComponentsInChildren<MeshRenderer>(true))
      lowest = std::min(lowest, LowestPoint(m->mesh, m->transform().localToWorldMatrix()));
    // Dividing by the height makes one tolerance fit figures of any size.
    return lowest / height;
  }
};

TEST_F(FigureTest, EveryClipExistsForEverySilhouetteAndKeepsAboveTheGround) {
  const std::vector<std::string> expected = {
      "Idle",   "Idle2",     "Idle3",  "Idle4",      "Walk",    "Run",   "Boost",
      "Fall",   "WallSlide", "Climb",  "Aim",        "Shoot",   "Lift",  "Carry",
      "Throw",  "Carried",   "Tackle", "KnockDown",  "GetUp",   "Punch", "Dizzy",
      "Dance1", "Dance2",    "Dance3", "Dance4",     "Dance5",  "Sad1",  "Sad2",
      "Sad3",   "Win",       "Jump",   "DoubleJump", "KnockOut"};
  // The list is a minimum: ClipNames may hold more, and the loops below cover those as well.
  for (const std::string& name : expected)
    EXPECT_NE(std::find(ClipNames().begin(), ClipNames().end(), name), ClipNames().end()) << name;

  for (int s = 0; s < kSilhouetteCount; ++s) {
    GameObject* holder = GameObject::Create("Holder");
    FigureLook look;
    look.silhouette = Silhouette(s);
    look.height = 1.7f;
    const FigureParts parts = BuildFigure(*holder, look);
    // Standing at rest, the soles are on the ground and the head at the asked height.
    EXPECT_NEAR(Lowest(parts, look.height), 0, 0.01f) << "silhouette " << s;
    for (const std::string& name : ClipNames()) {
      ASSERT_NE(FigureClip(Silhouette(s), name), nullptr) << name;
      // 25 samples, from 0/24 to 24/24, so both the first and the last pose are included.
      for (int i = 0; i <= 24; ++i) {
        parts.animator->PlayFrom(name, float(i) / 24);
        parts.animator->Evaluate();
        // A bound on one side only, since jumps and lifts may leave the ground. At height 1.7 it
        // lets a mesh sink 0.015 × 1.7, about 0.026 units.
        EXPECT_GE(Lowest(parts, look.height), -0.015f)
            << name << " at " << i << "/24, silhouette " << s;
      }
    }
    // Walking keeps a foot on the ground: it neither sinks nor floats.
    for (int i = 0; i <= 24; ++i) {
      parts.animator->PlayFrom("Walk", float(i) / 24);
      parts.animator->Evaluate();
      EXPECT_NEAR(Lowest(parts, look.height), 0, 0.02f) << "walk at " << i << "/24";
    }
    Destroy(holder);
    Frame();
  }
}

TEST_F(FigureTest, SadClipsFrownAndOthersSmile) {
  GameObject* holder = GameObject::Create("Holder");
  const FigureParts parts = BuildFigure(*holder, FigureLook{});
  auto* smile = parts.root->transform().Find("Hips/Torso/Head/Smile");
  auto* frown = parts.root->transform().Find("Hips/Torso/Head/Frown");
  ASSERT_NE(smile, nullptr);
  ASSERT_NE(frown, nullptr);
  // Both mouths stay in the hierarchy; the alpha of their colours decides which one is seen.
  auto alpha = [](Transform* t) { return t->gameObject().GetComponent<SpriteRenderer>()->color.a; };
  EXPECT_FLOAT_EQ(alpha(smile), 1);
  EXPECT_FLOAT_EQ(alpha(frown), 0);
  parts.animator->Play("Sad2");
  Frames(3);
  EXPECT_FLOAT_EQ(alpha(smile), 0);
  EXPECT_FLOAT_EQ(alpha(frown), 1);
}

TEST_F(FigureTest, ClipEventsReachGameCode) {
  // A punch calls "Hit" once, with the arm at full reach.
  class Fist : public Component {
   public:
    Fist() {
      // The clip's event finds its handler by this name, so it must match the event's name
      // exactly.
      Expose("Hit", [this] { ++hits; });
    }
    int hits = 0;
  };
  GameObject* holder = GameObject::Create("Holder");
  const FigureParts parts = BuildFigure(*holder, FigureLook{});
  auto* fist = parts.root->AddComponent<Fist>();
  // Taken before the clip starts, so the reach is measured from the rest pose.
  const Vec3 before = parts.handR->transform().position();
  parts.animator->Play("Punch");
  Frames(12);  // the blow lands at 0.14 s
  EXPECT_EQ(fist->hits, 1);
  EXPECT_GT(parts.handR->transform().position().z, before.z + 0.1f)
      << before.z << " " << parts.handR->transform().position().y << " " << before.y;
  // Long enough for a repeated event to show: the count must stay at 1 after the blow.
  Frames(60);
  EXPECT_EQ(fist->hits, 1);
}

}  // namespace
}  // namespace sg::figure
