#pragma once

#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/graphics/material.h"

namespace sg {

class AudioSource;

// A runner's sounds and its death explosion.
class CharacterEffects : public Component {
 public:
  // The jump sound is the sixth clip of `jumps`; with fewer clips no jump sound plays.
  static constexpr int kJumpClip = 5;

  CharacterEffects();

  Prefab deathExplosion;
  std::vector<ClipPtr> landing;
  std::vector<ClipPtr> jumps;
  MaterialPtr myMaterial;  // the first renderer's material on the runner or below it
  Ref<AudioSource> audioSource;
  Ref<GameObject> cameraPos;  // the main camera (nothing reads it)

  void Awake() override;

  void Landing();
  // Only the player's runner makes a jump sound.
  void Jump();
  void Death();
  void StepEffect(int leg) { (void)leg; }  // animation events may call it
};

}  // namespace sg
