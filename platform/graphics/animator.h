#pragma once

#include <map>
#include <string>
#include <string_view>

#include "platform/core/component.h"

namespace sg {

// Animation state that game code sets and reads: parameters (triggers, booleans, integers,
// floats) and named clips with their lengths. In the window the renderer turns the state into
// simple procedural motion (bob, squash, spin, fade) so the player sees that something happens;
// headless runs keep the same state. Triggers stay set until consumed by `ConsumeTrigger` (the
// presentation does that) or reset.
class Animator : public Component {
 public:
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;
  bool ConsumeTrigger(std::string_view name);
  void SetBool(std::string_view name, bool value) { bools_[std::string(name)] = value; }
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value) { ints_[std::string(name)] = value; }
  int GetInteger(std::string_view name) const;
  void SetFloat(std::string_view name, float value) { floats_[std::string(name)] = value; }
  float GetFloat(std::string_view name) const;

  // Named clips. Playing the clip that already plays does nothing.
  void AddClip(std::string name, float lengthSeconds) { clips_[std::move(name)] = lengthSeconds; }
  void Play(std::string_view clip);
  const std::string& currentClip() const { return current_; }
  float ClipLength(std::string_view clip) const;  // 0 for an unknown clip
  float clipTime() const { return clipTime_; }
  int triggerCount(std::string_view name) const;  // how often it was set (for tests and effects)

  // Read-only views for the presentation, which turns the state into motion.
  const std::map<std::string, bool, std::less<>>& bools() const { return bools_; }
  const std::map<std::string, float, std::less<>>& floats() const { return floats_; }
  const std::map<std::string, int, std::less<>>& triggerCounts() const { return triggerCounts_; }

  bool applyRootMotion = false;
  float speed = 1;

  void Update() override;

 private:
  std::map<std::string, bool, std::less<>> triggers_;
  std::map<std::string, int, std::less<>> triggerCounts_;
  std::map<std::string, bool, std::less<>> bools_;
  std::map<std::string, int, std::less<>> ints_;
  std::map<std::string, float, std::less<>> floats_;
  std::map<std::string, float, std::less<>> clips_;
  std::string current_;
  float clipTime_ = 0;
};

}  // namespace sg
