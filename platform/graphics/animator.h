#pragma once

#include <array>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/graphics/animator_controller.h"
#include "platform/math/quat.h"

namespace sg {

class GameObject;

// Plays keyframed clips on the objects below it, as part of the simulation: every Update it
// advances the playing state by the frame time × `speed`, fires the clip's events it passed,
// takes the first transition whose conditions hold, and writes the blended pose into the
// transforms (and opacity) its tracks name. Headless runs move exactly what a window shows.
//
// Parameters (triggers, booleans, integers, floats) are what game code sets and reads. A trigger
// stays set until a transition that asks for it is taken (or `ResetTrigger`, `ConsumeTrigger`).
// Values set earlier in the frame than the animator's own Update count this frame; later ones
// count next frame.
//
// Objects that are not animated return to the pose they had when a clip first moved them (their
// rest pose) once no clip moves them any more. With `applyRootMotion` off, tracks on the
// animator's own object (empty path) never move or turn it: game code owns that transform.
class Animator : public Component {
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  bool ConsumeTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { Store(bools_, boolsSeen_, name, value); }
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value) { Store(ints_, intsSeen_, name, value); }
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { Store(floats_, floatsSeen_, name, value); }
  float GetFloat(std::string_view name) const;
  int triggerCount(std::string_view name) const;  // how often it was set (tests and effects)

  // The states and transitions to play; enters the first state at once.
  void SetController(ControllerPtr controller);
  const ControllerPtr& controller() const { return controller_; }
  // Adds a state named after the clip (this animator gets its own copy of the controller).
  void AddClip(AnimationClipPtr clip);
  // A state with a clip of that length that moves nothing (a named timer game code reads).
  void AddClip(std::string name, float lengthSeconds);

  // Switches to the state (or the state playing the clip) of that name at once. Playing the
  // state that already plays does nothing, even when a once clip has ended. An unknown name
  // becomes the current name with nothing to play. `CrossFade` blends into it over `seconds`.
  void Play(std::string_view name);
  void CrossFade(std::string_view name, float seconds);
  // Blends from the pose the objects hold now (a ragdoll that lies where physics left it) into
  // the state over `seconds`.
  void CrossFadeFromPose(std::string_view name, float seconds);
  // Restarts a state from `normalizedTime` (0 = its start), whatever plays.
  void PlayFrom(std::string_view name, float normalizedTime);

  const std::string& currentClip() const { return current_; }  // the current state's name
  float ClipLength(std::string_view name) const;  // state or clip name; 0 for an unknown one
  float clipTime() const { return elapsed_; }     // seconds of the current state played
  float normalizedTime() const;                   // clipTime / clip length (1 = one pass)
  bool IsInTransition() const { return fadeFrom_ >= 0 || !poseSnapshot_.empty(); }

  bool applyRootMotion = false;
  float speed = 1;

  // Time spent in every animator's Update since the last reset (benchmarks read it).
  struct Stats {
    double seconds = 0;
    int64_t updates = 0;
  };
  static Stats& stats();

  void Update() override;
  // Writes the pose of the current playback without advancing (tests, and after a teleport).
  void Evaluate();

 private:
  struct Channel {
    std::string path;
    ClipProperty property;
    Ref<GameObject> target;
    Vec3 rest;
    Vec3 written;  // last value written (rotations: the quaternion's x, y, z; w in writtenW)
    float writtenW = 1;
    bool hasWritten = false;
    // What the last rotation written was made from (both ends and the weight, with the end
    // that does not count copied from the one that does): the same inputs make the same
    // quaternion, so the Euler conversions are skipped for joints that hold still.
    Vec3 madeFrom, madeTo;
    float madeWeight = -1;
    bool root = false;  // the target is the animator's own object
  };
  // Sets a parameter; the name is copied only the first time (game code sets some every frame).
  template <class Map, class Value>
  static void Store(Map& map, std::string_view name, Value value) {
    if (auto it = map.find(name); it != map.end())
      it->second = value;
    else
      map.emplace(std::string(name), value);
  }
  // Where the names last set were found. Game code sets the same few parameters every frame
  // with the same literals, so a name at the same address is checked against the stored key
  // (map nodes never move and parameters are never removed) instead of searched for.
  template <class Value>
  struct SeenNames {
    struct Seen {
      const char* data = nullptr;
      const std::string* key = nullptr;
      Value* value = nullptr;
    };
    std::array<Seen, 4> seen{};
    size_t next = 0;
  };
  template <class Map, class Value>
  static void Store(Map& map, SeenNames<Value>& names, std::string_view name, Value value) {
    for (const auto& s : names.seen) {
      if (s.data == name.data() && s.key != nullptr && *s.key == name) {
        *s.value = value;
        return;
      }
    }
    auto it = map.find(name);
    if (it != map.end())
      it->second = value;
    else
      it = map.emplace(std::string(name), value).first;
    names.seen[names.next] = {name.data(), &it->first, &it->second};
    names.next = (names.next + 1) % names.seen.size();
  }
  const AnimatorState* StateAt(int index) const;
  void Enter(int index, float elapsed, float fadeSeconds);
  // Where a condition finds its parameter: map nodes never move and parameters are never
  // removed, so after the first look-up it is read through the pointer.
  struct ConditionSlot {
    const void* value = nullptr;
    bool isFloat = false;
    size_t floatsAtLookup = 0;  // an integer stays the answer while no float has been added
  };
  // The conditions of the controller's transition `index`, through the slots.
  bool ConditionsHold(size_t index);
  template <class Map>
  static bool Flag(Map& map, ConditionSlot& slot, const std::string& name);
  float Number(ConditionSlot& slot, const std::string& name);
  void TakeTransitions();
  void FireEvents(const AnimatorState& state, float from, float to);
  // A clip's tracks bound to channels, with each track's key cursor.
  struct Binding {
    std::vector<int> channels;
    std::vector<size_t> cursors;
    std::vector<int> trackOf;  // per channel: the track that moves it, -1 for none
    // Per track: for a track that holds one value, what it samples to between its ends.
    std::vector<std::optional<Vec3>> inner;
  };
  static std::optional<Vec3> ConstantInside(const ClipTrack& track);
  Binding& Bind(const AnimationClip& clip);
  // The transitions that may leave each state, in the controller's order (built on first use
  // for the controller in hand).
  const std::vector<int>& LeavingState(int state);
  void PrepareTransitions();  // the lists above and the condition slots
  int ChannelFor(const std::string& path, ClipProperty property);
  // The tracks by channel, grown to the channels there are now.
  const std::vector<int>& TracksByChannel(Binding& binding);
  // Whether Write would move anything (a target, and no root track without root motion).
  bool Writable(const Channel& c) const {
    if (c.root && !applyRootMotion &&
        (c.property == ClipProperty::kPosition || c.property == ClipProperty::kRotation))
      return false;
    return c.target.get() != nullptr;
  }
  void Write(Channel& channel, Vec3 from, Vec3 to, float weight);
  // Write(channel, value, value, 1), for the channels of a state that plays alone.
  void WriteAlone(Channel& channel, Vec3 value);
  void WriteRotation(Channel& channel, Quat q);
  void WriteValue(Channel& channel, Vec3 value);
  float ParameterValue(std::string_view name) const;

  std::map<std::string, bool, std::less<>> triggers_;
  std::map<std::string, int, std::less<>> triggerCounts_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  SeenNames<bool> boolsSeen_;
  SeenNames<int> intsSeen_;
  SeenNames<float> floatsSeen_;

  ControllerPtr controller_;
  std::string current_;
  int state_ = -1;
  float elapsed_ = 0;
  int fadeFrom_ = -1;  // the state fading out, -1 when none
  float fadeFromElapsed_ = 0;
  float fadeElapsed_ = 0, fadeDuration_ = 0;
  std::vector<Channel> channels_;
  std::vector<Vec3> poseSnapshot_;
  std::vector<Vec3> scratchFrom_,
      scratchTo_;  // the pose faded from by CrossFadeFromPose, per channel
  std::unordered_map<const AnimationClip*, Binding> bindings_;
  std::array<std::pair<const AnimationClip*, Binding*>, 2> lastBound_{};
  const AnimatorController* leavingFor_ = nullptr;
  std::vector<std::vector<int>> leaving_;
  std::vector<std::vector<ConditionSlot>> slots_;  // per transition, per condition
};

}  // namespace sg
