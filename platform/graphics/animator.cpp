#include "platform/graphics/animator.h"

#include "platform/time/time.h"

namespace sg {

void Animator::SetTrigger(std::string_view name) {
  triggers_[std::string(name)] = true;
  triggerCounts_[std::string(name)]++;
}

void Animator::ResetTrigger(std::string_view name) {
  triggers_[std::string(name)] = false;
}

bool Animator::GetTrigger(std::string_view name) const {
  auto it = triggers_.find(name);
  return it != triggers_.end() && it->second;
}

bool Animator::ConsumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second)
    return false;
  it->second = false;
  return true;
}

bool Animator::GetBool(std::string_view name) const {
  auto it = bools_.find(name);
  return it != bools_.end() && it->second;
}

int Animator::GetInteger(std::string_view name) const {
  auto it = ints_.find(name);
  return it != ints_.end() ? it->second : 0;
}

float Animator::GetFloat(std::string_view name) const {
  auto it = floats_.find(name);
  return it != floats_.end() ? it->second : 0.0f;
}

void Animator::Play(std::string_view clip) {
  if (current_ == clip)
    return;
  current_ = std::string(clip);
  clipTime_ = 0;
}

float Animator::ClipLength(std::string_view clip) const {
  auto it = clips_.find(clip);
  return it != clips_.end() ? it->second : 0.0f;
}

int Animator::triggerCount(std::string_view name) const {
  auto it = triggerCounts_.find(name);
  return it != triggerCounts_.end() ? it->second : 0;
}

void Animator::Update() {
  clipTime_ += Time::deltaTime() * speed;
}

}  // namespace sg
