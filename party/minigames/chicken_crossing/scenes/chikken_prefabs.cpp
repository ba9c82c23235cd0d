/*
 * Prefabs for the chicken in its three states, plus the puff effect. Each prefab holds a function
 * that fills in a fresh root object when a copy is made. One drawing routine serves the yard,
 * carried and penned chickens, so they differ only in scale, drawing order and the tag, layer,
 * collider and script put around the picture.
 */
#include "party/minigames/chicken_crossing/scenes/chikken_prefabs.h"

#include "party/minigames/chicken_crossing/chikken_tags.h"
#include "party/minigames/chicken_crossing/my_chikken_script.h"
#include "party/minigames/chicken_crossing/scenes/street_sprites.h"
#include "party/minigames/common/swell_fade.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/circle_collider2d.h"

namespace sg::street_scene {

namespace {
// Both radii follow the drawn body: at full size it is 0.44 long, so 0.22 reaches its tip; carried
// at 0.8 it is 0.32 wide, so 0.16 reaches its sides.
constexpr float kYardRadius = 0.22f;
constexpr float kCarriedRadius = 0.16f;
}  // namespace

// Multiplies offsets and sizes alike by the scale, so the proportions hold, with the beak towards
// +y. The pieces take three orders from sortingOrder up: a carried chicken starting at 14 uses 14
// to 16, which keeps it above its walker's 10 to 12.
void DrawChikken(GameObject& parent, float scale, int sortingOrder) {
  const float s = scale;
  AddScaledSprite(&parent, "Shadow", {0.03f * s, -0.04f * s}, 0, {0.44f * s, 0.44f * s},
                  Color::Rgb8(0, 0, 0, 50), Sprite::Circle(), sortingOrder);
  AddScaledSprite(&parent, "Body", {0, 0}, 0, {0.4f * s, 0.44f * s}, kFeather, Sprite::Circle(),
                  sortingOrder + 1);
  AddScaledSprite(&parent, "Comb", {0, 0.16f * s}, 0, {0.14f * s, 0.1f * s}, kComb,
                  Sprite::Circle(), sortingOrder + 2);
  AddScaledSprite(&parent, "Beak", {0, 0.25f * s}, 0, {0.12f * s, 0.1f * s}, kBeak,
                  Sprite::Triangle(), sortingOrder + 2);
  AddScaledSprite(&parent, "Wing", {0.12f * s, -0.04f * s}, 0, {0.12f * s, 0.22f * s},
                  Color::Rgb8(228, 224, 214), Sprite::Circle(), sortingOrder + 2);
  AddScaledSprite(&parent, "Wing", {-0.12f * s, -0.04f * s}, 0, {0.12f * s, 0.22f * s},
                  Color::Rgb8(228, 224, 214), Sprite::Circle(), sortingOrder + 2);
}

Prefab YardChikkenPrefab() {
  return Prefab("Chikken", [](GameObject& root) {
    root.SetTag(chikken_tags::kChikken);
    root.SetLayer(chikken_tags::PickUpLayer());
    auto* trigger = root.AddComponent<CircleCollider2D>();
    trigger->SetRadius(kYardRadius);
    trigger->SetIsTrigger(true);
    DrawChikken(root, 1, order::kPickUp);
  });
}

// Unlike the yard chicken it is given no tag here and sits on another layer, so a finder that
// looks only at the pick-up layer does not pick it out.
Prefab CarriedChikkenPrefab() {
  return Prefab("CarriedChikken", [](GameObject& root) {
    root.SetLayer(chikken_tags::kIgnoreRaycastLayer);
    auto* trigger = root.AddComponent<CircleCollider2D>();
    trigger->SetRadius(kCarriedRadius);
    trigger->SetIsTrigger(true);
    root.AddComponent<MyChikkenScript>();
    DrawChikken(root, 0.8f, order::kCarried);
  });
}

Prefab PenChikkenPrefab() {
  return Prefab("PenChikken", [](GameObject& root) { DrawChikken(root, 0.75f, order::kFlock); });
}

Prefab PuffPrefab(Color tint) {
  // The tint is captured by value because the function runs later, when a copy is made and the
  // parameter is gone.
  return Prefab("Hit", [tint](GameObject& root) {
    SpriteRenderer* ring = AddScaledSprite(&root, "Puff", {0, 0}, 0, {0.4f, 0.4f}, tint,
                                           Sprite::Ring(0.3f), order::kEffect);
    auto* fade = root.AddComponent<SwellFade>();
    fade->sprite = ring;
    fade->LifeTime = 0.45f;
    // Equal to the size the ring is created with, so the swelling starts without a jump.
    fade->startSize = 0.4f;
    fade->endSize = 0.9f;
  });
}

}  // namespace sg::street_scene
