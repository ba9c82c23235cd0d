/*
 * Tests small display components by attaching each to a fresh object, running frames and reading
 * back scale, colour, text or existence. Timing is counted in frames at 60 per second, so a
 * duration in seconds turns into a fixed number of Frame() calls. Several tests run one frame
 * first because the engine's first frame has no elapsed time. Input goes in through the engine's
 * InputState and takes effect on the following frame.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <vector>

#include "common/ui_kit.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"
#include "shell/display/button_kongzhi.h"
#include "shell/display/change_button_size.h"
#include "shell/display/coin_text.h"
#include "shell/display/destroy_after_time.h"
#include "shell/display/destroy_by_time.h"
#include "shell/display/fade_text.h"
#include "shell/display/freeze_rotation_child.h"
#include "shell/display/random_image.h"
#include "shell/display/spriteshadow.h"
#include "support/engine_fixture.h"

namespace sg {
namespace {

class DisplayHelpersTest : public testing::EngineFixture {
 protected:
  float ScaleX(GameObject& go) { return go.transform().localScale().x; }
};

TEST_F(DisplayHelpersTest, ChangeButtonSizePulsesBetweenNinetyAndOneHundredPercent) {
  GameObject* button = GameObject::Create("button");
  button->AddComponent<ChangeButtonSize>();
  Frame();  // the engine's first frame has no elapsed time: the pulse waits for one that has
  EXPECT_EQ(ScaleX(*button), 1.0f);
  std::vector<float> scales;
  for (int i = 0; i < 60; ++i) {
    Frame();
    scales.push_back(ScaleX(*button));
  }
  EXPECT_NEAR(scales[0], 0.99f, 1e-4);  // starts at 1 and shrinks first
  // The tolerance is just over one step of 0.01, as the pulse may turn a step before or after its
  // limit.
  EXPECT_NEAR(*std::min_element(scales.begin(), scales.end()), 0.9f, 0.0101f);
  EXPECT_NEAR(*std::max_element(scales.begin(), scales.end()), 1.0f, 0.0101f);
  int turns = 0;
  // Starts at 2 because a turn needs three samples: the change into the previous one and the
  // change out of it.
  for (size_t i = 2; i < scales.size(); ++i) {
    const bool wasFalling = scales[i - 1] < scales[i - 2];
    const bool falling = scales[i] < scales[i - 1];
    turns += wasFalling != falling ? 1 : 0;
    EXPECT_NEAR(std::abs(scales[i] - scales[i - 1]), 0.01f, 1e-4);  // 0.01 per frame
  }
  EXPECT_GE(turns, 5);  // about ten frames a leg
  const Vec3 s = button->transform().localScale();
  EXPECT_EQ(s.x, s.y);
  EXPECT_EQ(s.y, s.z);
}

TEST_F(DisplayHelpersTest, ButtonKongzhiShrinksUnderThePointerAndTheButtonStillClicks) {
  GameObject* canvas = ui::MakeCanvas();
  int clicks = 0;
  Button* button =
      ui::MakeButton(canvas, "Play", ui::Box::Centre({0, 0}, {400, 200}), "Play", Color::White());
  button->OnClick("Count", [&] { ++clicks; });
  GameObject& go = button->gameObject();
  go.AddComponent<ButtonKongzhi>();
  Frame();
  const Vec2 inside = go.GetComponent<RectTransform>()->screenRect().center();
  // Near the screen's corner, well clear of the 400 by 200 button in the middle.
  const Vec2 outside{5, 5};
  InputState& input = engine().input();

  input.PointerMove(0, inside);  // hover
  Frame();
  EXPECT_FLOAT_EQ(ScaleX(go), 0.9f);
  input.PointerMove(0, outside);
  Frame();
  EXPECT_FLOAT_EQ(ScaleX(go), 1);

  // The pointer was last outside, so this press also brings it onto the button, and the shrinking
  // comes from that entry.
  input.PointerDown(0, inside);
  Frame();
  EXPECT_FLOAT_EQ(ScaleX(go), 0.9f);  // entered; the press itself changes nothing
  input.PointerUp(0, inside);
  Frame();
  EXPECT_EQ(clicks, 1);
  EXPECT_FLOAT_EQ(ScaleX(go), 0.9f);  // released (1), then clicked (0.9)
  input.PointerMove(0, outside);
  Frame();
  EXPECT_FLOAT_EQ(ScaleX(go), 1);
}

TEST_F(DisplayHelpersTest, FadeTextBreathesBetweenOpaqueAndTransparentWhite) {
  Frame();  // the engine's first frame lasts no time
  GameObject* canvas = ui::MakeCanvas();
  Text* text = ui::MakeText(canvas, "Loading", ui::Box::Fill(), "...", 40, Color::Black());
  text->gameObject().AddComponent<FadeText>()->effectTime = 0.5f;  // 30 frames a leg
  std::vector<float> alpha;
  for (int i = 0; i < 61; ++i) {
    // Read before the frame runs, so alpha[i] is the value after i frames and alpha[0] the one set
    // when the component was added.
    alpha.push_back(text->color.a);
    // The text was created black, so a red of 1 shows that the component has put its own white in
    // place.
    EXPECT_EQ(text->color.r, 1);
    Frame();
  }
  EXPECT_FLOAT_EQ(alpha[0], 1);
  EXPECT_NEAR(alpha[15], 0.5f, 1e-3);
  EXPECT_NEAR(alpha[30], 0, 1e-3);
  // The way back is checked less strictly: one step is 1/30, about 0.033, so 0.04 lets the turn
  // come a frame early or late.
  EXPECT_NEAR(alpha[45], 0.5f, 0.04f);
  EXPECT_NEAR(alpha[60], 1, 0.04f);

  // Switched off and on again (the object, or the component alone), it starts over from opaque.
  text->gameObject().SetActive(false);
  text->gameObject().SetActive(true);
  // No frame has run since the object was switched on, so the reset must happen on enabling and
  // not in the next update.
  EXPECT_FLOAT_EQ(text->color.a, 1);
  Frames(15);
  EXPECT_NEAR(text->color.a, 0.5f, 1e-3);
  auto* fade = text->gameObject().GetComponent<FadeText>();
  fade->SetEnabled(false);
  fade->SetEnabled(true);
  // The alpha stood at 0.5 before the component was switched off. Starting over gives 0.5 again
  // after 15 frames, while carrying on would have reached 0.
  Frames(15);
  EXPECT_NEAR(text->color.a, 0.5f, 1e-3);
}

TEST_F(DisplayHelpersTest, SpriteshadowDrawsTheCasterInTranslucentBlackBelowIt) {
  GameObject* caster = GameObject::Create("balloon");
  caster->transform().SetPosition({2, 3, 0});
  // Rotation and scale are set so that an offset applied in the caster's own space would come out
  // turned and doubled, and fail the position check at the end.
  caster->transform().SetEulerAngles({0, 0, 30});
  caster->transform().SetLocalScale({2, 2, 1});
  auto* sprite = caster->AddComponent<SpriteRenderer>();
  sprite->sprite = Sprite::Circle();
  sprite->sortingLayer = 4;
  sprite->sortingOrder = 7;
  auto* caster2 = caster->AddComponent<Spriteshadow>();
  caster2->Mat = Material::Create("shadow", Color::Black());
  Frame();
  GameObject* shadow = caster2->shadow();
  ASSERT_NE(shadow, nullptr);
  EXPECT_EQ(shadow->name(), "shadow");
  EXPECT_EQ(shadow->transform().parent(), &caster->transform());
  const auto* drawn = shadow->GetComponent<SpriteRenderer>();
  ASSERT_NE(drawn, nullptr);
  EXPECT_EQ(drawn->sprite, Sprite::Circle());
  EXPECT_EQ(drawn->sortingLayer, 4);
  // One below the caster's 7 in the same layer, so the shadow is drawn behind it.
  EXPECT_EQ(drawn->sortingOrder, 6);
  EXPECT_EQ(drawn->color, Color::Rgb8(0, 0, 0, 70));
  EXPECT_EQ(drawn->material, caster2->Mat);
  // As a child the shadow already takes on the caster's scale of 2; copying that scale as well
  // would draw it four times as large.
  EXPECT_EQ(shadow->transform().localScale(), (Vec3{1, 1, 1}));

  // After every frame it sits at the caster's position plus the offset, in world space.
  caster->transform().SetPosition({-1, 0.5f, 0});
  Frame();
  const Vec3 p = shadow->transform().position();
  // The offset is -0.01 on both axes: -1 - 0.01 = -1.01, and below 0.5 - 0.01 = 0.49.
  EXPECT_NEAR(p.x, -1.01f, 1e-5);
  EXPECT_NEAR(p.y, 0.49f, 1e-5);
}

TEST_F(DisplayHelpersTest, SpriteshadowWithoutASpriteDoesNothing) {
  GameObject* caster = GameObject::Create("empty");
  auto* shadow = caster->AddComponent<Spriteshadow>();
  Frame();
  EXPECT_EQ(shadow->shadow(), nullptr);
  EXPECT_EQ(caster->transform().childCount(), 0);
}

TEST_F(DisplayHelpersTest, CoinTextFollowsTheStoreEveryFrame) {
  GameObject* canvas = ui::MakeCanvas();
  Text* label = ui::MakeText(canvas, "Coins", ui::Box::Fill(), "", 40, Color::White());
  label->gameObject().AddComponent<CoinText>();
  Frame();
  // No "Coin" value has been written yet, and the label shows that as 0.
  EXPECT_EQ(label->text, "0");
  PlayerPrefs::SetInt("Coin", 520);  // a reward written behind its back
  Frame();
  EXPECT_EQ(label->text, "520");
}

TEST_F(DisplayHelpersTest, RandomImageShowsExactlyOneAndBothComeUp) {
  std::set<int> picked;
  for (uint64_t seed = 1; seed <= 20; ++seed) {
    // A fixed seed per round makes the picks repeatable; twenty of them are enough here for both
    // images to come up.
    Random::InitState(seed);
    GameObject* a = GameObject::Create("a");
    GameObject* b = GameObject::Create("b");
    auto* pick = GameObject::Create("pick")->AddComponent<RandomImage>();
    pick->Image = {a, b};
    Frame();
    // The two flags differ exactly when one object is shown and the other hidden.
    ASSERT_NE(a->activeSelf(), b->activeSelf()) << seed;
    picked.insert(a->activeSelf() ? 0 : 1);
  }
  EXPECT_EQ(picked.size(), 2u);
}

TEST_F(DisplayHelpersTest, DestroyAfterTimeFadesOnTheFirstTapAndTakesItsParentAlong) {
  GameObject* holder = GameObject::Create("holder");
  GameObject* hint = GameObject::Create("hint", holder);
  auto* sprite = hint->AddComponent<SpriteRenderer>();
  sprite->color = Color::White().WithAlpha(0.8f);
  auto* fade = hint->AddComponent<destroyAfterTime>();
  // The reference turns false once the object is destroyed, so it can still be tested then, unlike
  // the raw pointer.
  Ref<GameObject> holderRef = holder;
  // Half a second without a tap, to show that the fade does not start by itself.
  Frames(30);
  EXPECT_FALSE(fade->Done);
  EXPECT_FLOAT_EQ(sprite->color.a, 0.8f);

  engine().input().PointerDown(0, {10, 10});
  Frame();
  engine().input().PointerUp(0, {10, 10});
  EXPECT_TRUE(fade->Done);
  // With the frame of the tap this makes 30, half of the one-second fade, so 0.8 has dropped to
  // about 0.4.
  Frames(29);  // half a second after the tap
  EXPECT_NEAR(sprite->color.a, 0.4f, 0.02f);
  EXPECT_TRUE(holderRef);
  // 61 frames since the tap, just past the full second. The check is on the holder, the parent of
  // the faded object.
  Frames(31);
  EXPECT_FALSE(holderRef);
}

TEST_F(DisplayHelpersTest, DestroyAfterTimeOnARootRemovesItself) {
  GameObject* hint = GameObject::Create("hint");
  hint->AddComponent<destroyAfterTime>();
  Ref<GameObject> ref = hint;
  Frame();
  engine().input().PointerDown(0, {10, 10});
  // A little over one second of fading. With no parent to take along, the object itself must go.
  Frames(62);
  EXPECT_FALSE(ref);
}

TEST_F(DisplayHelpersTest, DestroyByTimeCountsGameTimeFromTheStart) {
  GameObject* piece = GameObject::Create("confetti");
  piece->AddComponent<DestroyByTime>()->LifeTime = 1;
  Ref<GameObject> ref = piece;
  Frame();
  Time::SetTimeScale(0.5f);
  // At half speed a frame is worth 1/120 s. These 100 give 0.83 s, short of the lifetime of 1, and
  // the 30 after them bring it to 1.08 s.
  Frames(100);  // 0.83 s of game time
  EXPECT_TRUE(ref);
  Frames(30);
  EXPECT_FALSE(ref);
}

TEST_F(DisplayHelpersTest, FreezeRotationChildHoldsItsWorldRotationWhileTheParentTurns) {
  GameObject* wheel = GameObject::Create("wheel");
  GameObject* cap = GameObject::Create("cap", wheel);
  // The wheel is not turned yet, so these 10 degrees are the cap's world rotation, the value to be
  // held.
  cap->transform().SetEulerAngles({0, 0, 10});
  cap->transform().SetLocalPosition({1, 0, 0});
  cap->AddComponent<freezeRotationChild>();
  Frame();
  for (int i = 0; i < 5; ++i) {
    // Without the component the first turn alone would carry the cap from 10 to 50 degrees.
    wheel->transform().Rotate({0, 0, 40});
    Frame();
    EXPECT_NEAR(cap->transform().eulerAngles().z, 10, 1e-3);
  }
  // It still rides along with the parent's position.
  EXPECT_NEAR((cap->transform().position() - wheel->transform().position()).Length(), 1, 1e-4);
}

}  // namespace
}  // namespace sg
