/*
 * Describes the runners' short-lived effects as prefabs, each a function that fills a fresh root
 * object. It adds a FadeBurst, sets its timing, then adds the sprites that make up the effect. The
 * draw order comes from the shared `order` constants, with the after-image on an order of its own.
 */
#include "party/minigames/stickman_run/scenes/run_effects.h"

#include <cmath>

#include "common/theme.h"
#include "party/minigames/stickman_run/fade_burst.h"
#include "party/minigames/stickman_run/scenes/run_sprites.h"
#include "platform/core/game_object.h"

namespace sg::run_scene {

namespace {

// Spreads `count` points evenly round a circle, starting on the right: with 6 they are 60 degrees
// apart. `count` must not be 0, as it divides the angle.
Vec2 Around(int i, int count, float radius) {
  const float a = 2 * 3.14159265f * float(i) / float(count);
  return {radius * std::cos(a), radius * std::sin(a)};
}

}  // namespace

Prefab DustPrefab() {
  return Prefab("Dust", [](GameObject& root) {
    auto* burst = root.AddComponent<FadeBurst>();
    burst->lifetime = 0.35f;
    burst->speed = 0.9f;
    for (int i = 0; i < 3; ++i) {
      AddSprite(&root, "Puff", {(float(i) - 1) * 0.14f, 0.04f}, 0, {0.16f, 0.16f},
                Color::Rgb8(236, 228, 214, 220), Sprite::Circle(), order::kEffects);
    }
  });
}

Prefab StarsPrefab() {
  return Prefab("FinishStars", [](GameObject& root) {
    auto* burst = root.AddComponent<FadeBurst>();
    burst->lifetime = 1.0f;
    burst->speed = 1.6f;
    for (int i = 0; i < 6; ++i) {
      AddSprite(&root, "Star", Around(i, 6, 0.3f), 0, {0.36f, 0.36f}, theme::kGold, Sprite::Star(),
                order::kEffects);
    }
  });
}

Prefab DeathPrefab(Color colour) {
  // The colour is captured by value because the prefab keeps the function after this call's
  // parameter is gone.
  return Prefab("DeathEffect", [colour](GameObject& root) {
    auto* burst = root.AddComponent<FadeBurst>();
    burst->lifetime = 0.7f;
    burst->speed = 2.2f;
    for (int i = 0; i < 8; ++i) {
      // Even pieces take the given colour and odd ones ink, four of each.
      const Color c = i % 2 == 0 ? colour : theme::kInk;
      AddSprite(&root, "Piece", Around(i, 8, 0.15f), float(i) * 25, {0.16f, 0.16f}, c,
                Sprite::Rect(), order::kEffects);
    }
  });
}

Prefab AfterImagePrefab() {
  return Prefab("AfterImage", [](GameObject& root) {
    auto* burst = root.AddComponent<FadeBurst>();
    // Only the lifetime is set here; `speed` keeps FadeBurst's default.
    burst->lifetime = 0.25f;
    AddSprite(&root, "Head", {0, 0.28f}, 0, {0.3f, 0.3f}, Color::White(), Sprite::Circle(),
              order::kAfterImage);
    AddSprite(&root, "Body", {0, -0.08f}, 0, {0.3f, 0.62f}, Color::White(), Sprite::Rounded(0.4f),
              order::kAfterImage);
  });
}

}  // namespace sg::run_scene
