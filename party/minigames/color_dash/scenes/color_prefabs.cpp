/*
 * Defines the game's spawnable objects as prefabs, each a name plus a function that fills an empty
 * root. The functions capture what they need by value, so a prefab does not depend on the caller's
 * floor or locals staying alive. The prefabs nest: boxes carry the puff for their expiry, and a
 * launch carries the explosion and stars for its rockets. Short-lived effects share Fade, and both
 * kinds of box share SolidBox.
 */
#include "party/minigames/color_dash/scenes/color_prefabs.h"

#include <cmath>
#include <string>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/minigames/color_dash/color_player.h"
#include "party/minigames/color_dash/color_tags.h"
#include "party/minigames/color_dash/count_pop_up.h"
#include "party/minigames/color_dash/fading_effect.h"
#include "party/minigames/color_dash/floor/color_floor.h"
#include "party/minigames/color_dash/rocket_script.h"
#include "party/minigames/color_dash/scenes/color_sprites.h"
#include "party/minigames/common/box_life_time.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/rect_transform.h"

namespace sg::color_scene {

namespace {

constexpr float kRocketRadius = 0.16f;
// The inner edge of a rocket starts 0.78 - 0.16 = 0.62 from the centre. A player radius of 0.62 or
// more would let a launch hit its own taker at once.
constexpr float kRocketStart = 0.78f;  // from the taker's centre: clear of its body

// Returns the effect so that a caller can tune it further, as DizzyStarsPrefab does.
FadingEffect* Fade(GameObject& root, float life, float from, float to, float spin = 0) {
  auto* fade = root.AddComponent<FadingEffect>();
  fade->LifeTime = life;
  fade->startScale = from;
  fade->endScale = to;
  fade->spin = spin;
  return fade;
}

// The tag tells the two kinds of box apart on contact, while the shared layer lets player sensors
// find both and rockets ignore both. The collider is left a non-trigger, so the box blocks
// movement.
void SolidBox(GameObject& root, const ColorFloor& floor, std::string_view tag, bool rocket) {
  root.SetTag(std::string(tag));
  root.SetLayer(color_tags::BoxLayer());
  root.AddComponent<BoxCollider2D>()->SetSize({floor.boxSize, floor.boxSize});
  auto* life = root.AddComponent<BoxLifeTime>();
  life->LifeTime = floor.boxLifeTime;
  life->StarObject = StarPuffPrefab();
  // Lets the placer's onExpired handler take the box off the right count.
  life->isRocketBox = rocket;
}

}  // namespace

Prefab ColorBoxPrefab(const ColorFloor& floor) {
  return Prefab("ColorBox", [floor](GameObject& root) {
    SolidBox(root, floor, color_tags::kFinish, false);
    const float s = floor.boxSize;
    AddSprite(&root, "Rim", {0, 0}, 0, {s, s}, kInk, Sprite::Rounded(0.22f), order::kBox);
    AddSprite(&root, "Face", {0, 0}, 0, {s - 0.1f, s - 0.1f}, Color::White(), Sprite::Rounded(0.2f),
              order::kBox + 1);
    // The four paints in the four quarters: the box that banks them.
    const float q = (s - 0.1f) / 4;
    // Centres of the quarters, lower row first, matching the HUD's layout. With a box of 0.9 the
    // face is 0.8 and q is 0.2, so each disc is 0.3 wide and spans 0.05 to 0.35 from the middle,
    // inside the face's half of 0.4.
    const Vec2 at[4] = {{-q, -q}, {q, -q}, {-q, q}, {q, q}};
    // The table has four entries, so kCount must not exceed 4.
    for (int slot = 0; slot < PartySlots::kCount; ++slot) {
      AddSprite(&root, "Paint" + std::to_string(slot), at[slot], 0, {q * 1.5f, q * 1.5f},
                PartySlots::Colour(slot), Sprite::Circle(), order::kBox + 2);
    }
  });
}

Prefab RocketBoxPrefab(const ColorFloor& floor) {
  return Prefab("RocketBox", [floor](GameObject& root) {
    SolidBox(root, floor, color_tags::kRocket, true);
    const float s = floor.boxSize;
    AddSprite(&root, "Rim", {0, 0}, 0, {s, s}, kFlame, Sprite::Rounded(0.22f), order::kBox);
    AddSprite(&root, "Face", {0, 0}, 0, {s - 0.1f, s - 0.1f}, kRocketBox, Sprite::Rounded(0.2f),
              order::kBox + 1);
    AddSprite(&root, "Arrow", {0, 0}, 0, {s * 0.55f, s * 0.55f}, kFlame, Sprite::Arrow(),
              order::kBox + 2);
  });
}

Prefab RocketLaunchPrefab() {
  // Made once outside the function and shared by the four rockets of a launch.
  const Prefab explosion = SmallExplosionPrefab();
  const Prefab stars = DizzyStarsPrefab();
  return Prefab("RocketLaunch", [explosion, stars](GameObject& root) {
    const int layer = color_tags::RocketLayer();
    for (int k = 0; k < 4; ++k) {
      // Position and rotation use the same angle, so each rocket points away from the centre: k =
      // 1 sits at (0, 0.78) turned by 90 degrees, and its local x, the flight direction, points
      // up.
      const float degrees = 90.0f * float(k);
      const float a = degrees * kDeg2Rad;
      GameObject* rocket = GameObject::Create("Rocket", &root);
      rocket->SetLayer(layer);
      rocket->transform().SetLocalPosition(
          {std::cos(a) * kRocketStart, std::sin(a) * kRocketStart, 0});
      rocket->transform().SetLocalEulerAngles({0, 0, degrees});
      auto* body = rocket->AddComponent<Rigidbody2D>();
      // A kinematic body keeps the velocity it is given and is not deflected by contacts; as a
      // trigger it reports a touch without shoving the player.
      body->SetBodyType(RigidbodyType2D::kKinematic);
      body->SetGravityScale(0);
      auto* circle = rocket->AddComponent<CircleCollider2D>();
      circle->SetRadius(kRocketRadius);
      circle->SetIsTrigger(true);
      AddSprite(rocket, "Trail", {-0.22f, 0}, 0, {0.26f, 0.14f}, kFlame.WithAlpha(0.7f),
                Sprite::Rounded(0.5f), order::kRocket);
      AddSprite(rocket, "Body", {0, 0}, 0, {0.34f, 0.2f}, Color::White(), Sprite::Rounded(0.5f),
                order::kRocket + 1);
      // The nose has slot 0's colour whoever launched the rocket.
      SpriteRenderer* nose =
          AddSprite(rocket, "Nose", {0.15f, 0}, 0, {0.16f, 0.18f}, PartySlots::Colour(0),
                    Sprite::Triangle(), order::kRocket + 2);
      // The triangle's tip points up by default, so a quarter turn clockwise aims it along the
      // flight direction.
      nose->transform().SetLocalEulerAngles({0, 0, -90});
      auto* script = rocket->AddComponent<RocketScript>();
      script->SmallExplosion = explosion;
      script->DizzyStars = stars;
    }
    // The launch itself is only the rockets' holder.
    Fade(root, 0.05f, 1, 1);
  });
}

Prefab SparkPrefab() {
  return Prefab("Spark", [](GameObject& root) {
    for (int k = 0; k < 6; ++k) {
      // Six stars 60 degrees apart close the circle; even ones are mint and odd ones white.
      const float a = float(k) * 60.0f * kDeg2Rad;
      AddSprite(&root, "Bit", {std::cos(a) * 0.4f, std::sin(a) * 0.4f}, 0, {0.16f, 0.16f},
                k % 2 ? Color::White() : theme::kMint, Sprite::Star(), order::kEffect);
    }
    // The growing scale also carries the stars outward, from 0.4 * 0.6 = 0.24 to 0.4 * 1.6 = 0.64
    // from the centre.
    Fade(root, 0.45f, 0.6f, 1.6f, 120);
  });
}

Prefab StarPuffPrefab() {
  return Prefab("StarPuff", [](GameObject& root) {
    AddSprite(&root, "Ring", {0, 0}, 0, {0.8f, 0.8f}, Color::White().WithAlpha(0.8f),
              Sprite::Ring(0.18f), order::kEffect);
    AddSprite(&root, "Star", {0, 0}, 0, {0.35f, 0.35f}, Color::White(), Sprite::Star(),
              order::kEffect + 1);
    // The ring grows from 0.56 to 1.12 across while the star turns inside it.
    Fade(root, 0.4f, 0.7f, 1.4f, 90);
  });
}

Prefab SmallExplosionPrefab() {
  return Prefab("SmallExplosion", [](GameObject& root) {
    AddSprite(&root, "Flash", {0, 0}, 0, {0.7f, 0.7f}, kFlame, Sprite::Circle(), order::kEffect);
    AddSprite(&root, "Ring", {0, 0}, 0, {0.9f, 0.9f}, Color::White(), Sprite::Ring(0.12f),
              order::kEffect + 1);
    // No spin, since it would not show on two round shapes.
    Fade(root, 0.35f, 0.5f, 1.4f);
  });
}

Prefab DizzyStarsPrefab() {
  return Prefab("DizzyStars", [](GameObject& root) {
    for (int k = 0; k < 3; ++k) {
      const float a = float(k) * 120.0f * kDeg2Rad;
      AddSprite(&root, "Star", {std::cos(a) * 0.36f, std::sin(a) * 0.36f}, 0, {0.24f, 0.24f},
                party_colors::kYellow, Sprite::Star(), order::kEffect);
    }
    // The life is tied to the stun itself, so changing kStunTime changes both. The scale stays at
    // 1 to hold the stars 0.36 from the player's centre while they circle.
    FadingEffect* fade = Fade(root, ColorPlayer::kStunTime, 1, 1, 240);
    fade->fadeShare = 0.15f;
  });
}

Prefab CountPopUpPrefab(int slot) {
  return Prefab("CountPopUp", [slot](GameObject& root) {
    // Comes before the text, whose Fill box takes its size from this 200 by 80 area.
    root.AddComponent<RectTransform>()->Place({0.5f, 0.5f}, {0, 0}, {200, 80});
    Text* text = ui::MakeText(&root, "Text", ui::Box::Fill(), "+0", 60, theme::kPaper);
    text->bold = true;
    text->outlineColor = PartySlots::Colour(slot);
    auto* popUp = root.AddComponent<CountPopUp>();
    // The label starts as "+0"; this pointer lets the pop-up put in the real count.
    popUp->label = text;
  });
}

}  // namespace sg::color_scene
