/*
 * Builds the prefab of a burst: the flame star hangs under the root and the core under the flame,
 * so the one SwellFade on the root, which scales the flame, carries the core along.
 */
#include "party/minigames/common/flame_burst.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/sprite_piece.h"
#include "party/minigames/common/swell_fade.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"

namespace sg {

Prefab FlameBurstPrefab(const FlameBurst& burst) {
  // The lambda holds its own copy of `burst`, so the prefab may outlive the caller's argument.
  return Prefab(burst.name, [burst](GameObject& root) {
    SpriteRenderer* flame = AddSprite(&root, "Flame", {0, 0}, 0, {1, 1}, burst.flame,
                                      Sprite::Star(), burst.sortingOrder);
    // The scale is relative to the flame: at the default sizes the core grows from 0.33 to 1.32.
    AddSprite(&flame->gameObject(), "Core", {0, 0}, 0, {0.55f, 0.55f}, Color::Rgb8(255, 235, 120),
              Sprite::Circle(), burst.sortingOrder + 1);
    auto* fade = root.AddComponent<SwellFade>();
    fade->sprite = flame;
    fade->LifeTime = burst.lifeTime;
    fade->startSize = burst.startSize;
    fade->endSize = burst.endSize;
    if (burst.sound) {
      auto* source = root.AddComponent<AudioSource>();
      source->clip = GameClips::Get(clip_names::kExplosion);
      source->playOnAwake = true;
    }
  });
}

}  // namespace sg
