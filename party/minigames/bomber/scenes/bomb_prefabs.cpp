/*
 * Assembles the prefabs of a bomb's life: groups of markers, the explosion each marker leaves, and
 * the ring for a bomber knocked out. Each prefab is a name and a function that fills in a root
 * object. The tags set here are what the rest of the game works by: bots scan for both, and
 * bombers react to the explosion's.
 */
#include "party/minigames/bomber/scenes/bomb_prefabs.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/bomber/arena/bomber_arena.h"
#include "party/minigames/bomber/bomber_tags.h"
#include "party/minigames/bomber/hazard_animation_script.h"
#include "party/minigames/bomber/hazard_group_script.h"
#include "party/minigames/bomber/scenes/bomber_sprites.h"
#include "party/minigames/common/swell_fade.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"

namespace sg::bomber_scene {

namespace {
// Slightly under a tile: a bomber standing on the next tile's centre is never touched.
constexpr float kBlastSize = 0.96f * bomber_arena::kTile;
}  // namespace

Prefab ExplosionPrefab() {
  return Prefab("Explosion", [](GameObject& root) {
    root.SetTag(bomber_tags::kBox);
    auto* box = root.AddComponent<BoxCollider2D>();
    // The box is 1.536 wide and reaches 0.768 from its centre. A bomber of radius 0.4 on the next
    // tile's centre begins at 1.2, and one stopped 0.29 short of it at 0.91, so both stay clear.
    box->SetSize({kBlastSize, kBlastSize});
    box->SetIsTrigger(true);
    // The flash is a child so the trigger keeps its size while the flash swells.
    SpriteRenderer* flash = AddScaledSprite(&root, "Flash", {0, 0}, 0, {kBlastSize, kBlastSize},
                                            kBlast, Sprite::Rounded(0.3f), order::kExplosion);
    auto* fade = root.AddComponent<SwellFade>();
    fade->sprite = flash;
    fade->LifeTime = 0.4f;
    fade->fade = SwellFade::Fade::kEaseIn;
    fade->startSize = 0.7f * kBlastSize;
    fade->endSize = 1.05f * kBlastSize;
  });
}

Prefab OutEffectPrefab(int slot) {
  // The slot is captured by value because the function outlives this call.
  return Prefab("OutEffect", [slot](GameObject& root) {
    SpriteRenderer* ring =
        AddScaledSprite(&root, "Ring", {0, 0}, 0, {0.6f, 0.6f}, PartySlots::Colour(slot),
                        Sprite::Ring(0.2f), order::kOutRing);
    auto* fade = root.AddComponent<SwellFade>();
    fade->sprite = ring;
    fade->LifeTime = 0.9f;
    fade->fade = SwellFade::Fade::kEaseIn;
    fade->startSize = 0.6f;
    fade->endSize = 1.8f;
  });
}

std::vector<Prefab> GroupPrefabs(AudioSource* source) {
  const Ref<AudioSource> audio(source);
  const Prefab explosion = ExplosionPrefab();
  std::vector<Prefab> groups;
  // The result keeps the order of Patterns(), so a group index means the same entry in both.
  for (const bomber_arena::GroupPattern& pattern : bomber_arena::Patterns()) {
    groups.emplace_back(pattern.name, [pattern, explosion, audio](GameObject& root) {
      auto* group = root.AddComponent<HazardGroupScript>();
      group->Source = audio;
      group->WarningSound = GameClips::Get(clip_names::kBombFuse);
      group->ExplosionSound = GameClips::Get(clip_names::kExplosion);
      for (const auto& cell : pattern.cells) {
        GameObject* marker = GameObject::Create("Marker", &root);
        // The tag belongs on each marker rather than on the group, because SafeTileFinder::Scan
        // reads the tile from the tagged object's own position.
        marker->SetTag(bomber_tags::kMarker);
        // These positions are relative to the group, so the group has to sit at the origin for its
        // markers to line up with the floor.
        marker->transform().SetLocalPosition({bomber_arena::CellCentre(cell[0], cell[1]), 0});
        auto* sr = marker->AddComponent<SpriteRenderer>();
        sr->sprite = Sprite::Circle();
        sr->color = kFuse;
        sr->sortingOrder = order::kMarker;
        AddScaledSprite(marker, "Core", {0, 0}, 0, {0.7f, 0.7f}, kMarker, Sprite::Circle(),
                        order::kMarker + 1);
        auto* script = marker->AddComponent<HazardAnimationScript>();
        script->explosion = explosion;
        script->sprite = sr;
        script->size = 0.8f * bomber_arena::kTile;
        // StartPlay lights only the markers in this list; one left out would never start its fuse.
        group->Hazard.emplace_back(script);
      }
    });
  }
  return groups;
}

}  // namespace sg::bomber_scene
