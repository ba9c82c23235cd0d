// A short-lived effect swells and fades from the alpha it was given, by the curve asked, and goes
// after its life: a faint scorch mark stays faint instead of turning opaque at its first frame.
#include <gtest/gtest.h>

#include <vector>

#include "common/sprite_piece.h"
#include "party/minigames/common/swell_fade.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

// The component sits on the root but works on the child sprite: colour and scale are read from the
// child, while the end of the life is seen by looking up the root's name.
class SwellFadeTest : public testing::EngineFixture {
 protected:
  SpriteRenderer* Effect(const char* name, float alpha, SwellFade::Fade fade) {
    GameObject* root = GameObject::Create(name);
    SpriteRenderer* mark = AddScaledSprite(root, "Mark", {0, 0}, 0, {1, 1},
                                           Color{0.2f, 0.1f, 0.1f, alpha}, Sprite::Circle(), 0);
    auto* effect = root->AddComponent<SwellFade>();
    effect->sprite = mark;
    // With a life of 1 s and sizes from 1 to 3, half a second is half the life and the scale is
    // then 2.
    effect->LifeTime = 1;
    effect->startSize = 1;
    effect->endSize = 3;
    effect->fade = fade;
    return mark;
  }
};

TEST_F(SwellFadeTest, ItSwellsAndFadesFromItsOwnAlphaByItsCurveThenGoes) {
  struct Case {
    const char* name;
    float alpha;
    SwellFade::Fade fade;
    float alphaAtHalf;
  };
  // At half life linear gives 0.4 * 0.5 = 0.2, ease-in gives 1 - 0.5 * 0.5 = 0.75, and no fade
  // keeps 0.5.
  const Case cases[] = {
      {"Linear", 0.4f, SwellFade::Fade::kLinear, 0.2f},
      {"EaseIn", 1.0f, SwellFade::Fade::kEaseIn, 0.75f},
      {"None", 0.5f, SwellFade::Fade::kNone, 0.5f},
  };
  std::vector<SpriteRenderer*> marks;
  for (const Case& c : cases)
    marks.push_back(Effect(c.name, c.alpha, c.fade));
  Frame();
  for (size_t i = 0; i < marks.size(); ++i)
    EXPECT_LE(marks[i]->color.a, cases[i].alpha) << cases[i].name << ": never above its start";
  // One frame has already run, so a sixtieth is taken off to land on half a second.
  RunSeconds(0.5 - 1.0 / 60);
  for (size_t i = 0; i < marks.size(); ++i) {
    SCOPED_TRACE(cases[i].name);
    EXPECT_NEAR(marks[i]->color.a, cases[i].alphaAtHalf, 0.02f);
    EXPECT_NEAR(marks[i]->transform().localScale().x, 2.0f, 0.05f) << "halfway from 1 to 3";
    EXPECT_NE(GameObject::Find(cases[i].name), nullptr);
  }
  // This brings the total to about 1.1 s, just past the life.
  RunSeconds(0.6);
  for (const Case& c : cases)
    EXPECT_EQ(GameObject::Find(c.name), nullptr) << c.name << " is gone after its life";
}

}  // namespace
}  // namespace sg
