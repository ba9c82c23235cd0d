#pragma once

#include <memory>
#include <string>
#include <vector>

#include "platform/math/vec.h"

namespace sg {

// What a track moves on its target object. Rotations are local Euler angles in degrees;
// opacity lives in the x of a key's value and reaches the object's renderers (a sprite's or
// graphic's alpha, a mesh renderer's `opacity`).
enum class ClipProperty : uint8_t { kPosition, kRotation, kScale, kOpacity };

// kSmooth eases in and out of every key (zero speed at the keys), kLinear moves at constant
// speed between keys, kStep holds a key's value until the next.
enum class Interpolation : uint8_t { kLinear, kSmooth, kStep };

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  Vec3 value;
};

// One animated property of one object. `path` names the object below the animator's object, as
// Transform::Find reads it ("Hips/Torso/ArmL"); an empty path is the animator's own object.
struct ClipTrack {
  std::string path;
  ClipProperty property = ClipProperty::kRotation;
  Interpolation interpolation = Interpolation::kSmooth;
  std::vector<Keyframe> keys;  // in time order; before the first and after the last they hold

  Vec3 Sample(float time) const;
  // The same value as Sample(time); `cursor` remembers the key the last call stood on, so
  // playback that moves forward a little each frame finds its keys without a search.
  Vec3 Sample(float time, size_t& cursor) const;

 private:
  Vec3 Between(size_t next, float time) const;
};

// A call by name (GameObject::SendMessage on the animator's object) when playback passes `time`.
struct ClipEvent {
  float time = 0;
  std::string operation;
  std::string arg;
};

// A keyframed clip: data, never code. A looping clip wraps its time; a clip played once holds its
// last pose. Events fire once each time playback passes them, so once per loop.
struct AnimationClip {
  std::string name;
  float length = 1;  // seconds; the wrap point of a loop
  bool loop = true;
  std::vector<ClipTrack> tracks;
  std::vector<ClipEvent> events;

  // The time inside the clip for `elapsed` seconds of playback.
  float LocalTime(float elapsed) const;
  // Events passed when playback moves from `fromElapsed` (excluded) to `toElapsed` (included),
  // in order, across as many loops as that spans. At the very start (fromElapsed < 0) an event
  // at time 0 counts.
  std::vector<const ClipEvent*> EventsBetween(float fromElapsed, float toElapsed) const;
};

using AnimationClipPtr = std::shared_ptr<const AnimationClip>;

}  // namespace sg
