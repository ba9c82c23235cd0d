/*
 * Plays a runner's landing and jump sounds and spawns its explosion on death. Awake gathers the
 * material and the audio source that the other methods use, so it has to run before them.
 * CharacterMovement calls Landing and Jump directly, and the same actions are also exposed by
 * name.
 */
#include "games/human_race/character_effects.h"

#include "games/human_race/death_explosion.h"
#include "games/human_race/human_race_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/random/random.h"

namespace sg {

CharacterEffects::CharacterEffects() {
  Expose("Landing", [this] { Landing(); });
  Expose("Jump", [this] { Jump(); });
  Expose("Death", [this] { Death(); });
  ExposeWithArg("StepEffect", [this](std::string_view) { StepEffect(0); });
}

void CharacterEffects::Awake() {
  // The renderer's own instance, so that recolouring the runner later recolours its pieces too.
  if (auto* renderer = gameObject().GetComponentInChildren<MeshRenderer>()) {
    renderer->material();
    myMaterial = renderer->sharedMaterial;
  }
  // A source assigned in the scene is kept.
  if (!audioSource)
    audioSource = gameObject().GetComponent<AudioSource>();
  cameraPos = GameObject::FindWithTag(human_race_tags::kMainCamera);
}

void CharacterEffects::Landing() {
  if (!audioSource || landing.empty())
    return;
  // The upper bound is exclusive, so with 3 clips the index is 0, 1 or 2; the check above keeps an
  // empty list away from Range.
  audioSource->PlayOneShot(landing[Random::Range(0, int(landing.size()))], 1);
}

void CharacterEffects::Jump() {
  if (!gameObject().CompareTag(human_race_tags::kPlayer) || !audioSource ||
      int(jumps.size()) <= kJumpClip)
    return;
  audioSource->PlayOneShot(jumps[kJumpClip], 0.5f);
}

void CharacterEffects::Death() {
  if (!deathExplosion)
    return;
  GameObject* explosion = deathExplosion.Instantiate(transform().position(), Quat::Identity());
  // Hands over the runner's own material, so that the pieces match its current colour.
  if (auto* pieces = explosion != nullptr ? explosion->GetComponent<DeathExplosion>() : nullptr)
    pieces->SetUp(myMaterial);
}

}  // namespace sg
