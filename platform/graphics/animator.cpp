/*
 * Plays clips on an object and those below it: each Update advances playback, fires the events
 * passed, takes at most one transition and writes the resulting pose. Clips are bound to shared
 * channels, one per path and property, and a channel that the playing clip does not move returns
 * to its rest value. A blend starts either from the state being left (fadeFrom_) or from a pose
 * read off the objects (poseSnapshot_); both kinds run on fadeElapsed_ and fadeDuration_. Channels
 * remember their last write, so a pose that stands still costs no writes to the objects.
 */
#include "platform/graphics/animator.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <cstring>

#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/time/time.h"

namespace sg {

namespace {

template <class Map>
auto Lookup(const Map& map, std::string_view name, typename Map::mapped_type fallback) {
  auto it = map.find(name);
  return it != map.end() ? it->second : fallback;
}

// Opacity travels in x, as in a clip's keys. A mesh renderer is asked before a sprite renderer,
// and an object with neither counts as opaque.
Vec3 ReadProperty(GameObject& go, ClipProperty property) {
  Transform& t = go.transform();
  switch (property) {
    case ClipProperty::kPosition:
      return t.localPosition();
    case ClipProperty::kRotation:
      return t.localEulerAngles();
    case ClipProperty::kScale:
      return t.localScale();
    case ClipProperty::kOpacity:
      if (auto* mesh = go.GetComponent<MeshRenderer>())
        return {mesh->opacity, 0, 0};
      if (auto* sprite = go.GetComponent<SpriteRenderer>())
        return {sprite->color.a, 0, 0};
      return {1, 0, 0};
  }
  return {};
}

}  // namespace

// The count rises on each call, whether or not a transition ever consumes the trigger, and
// ResetTrigger leaves it alone.
void Animator::SetTrigger(std::string_view name) {
  Store(triggers_, name, true);
  Store(triggerCounts_, name, triggerCount(name) + 1);
}

void Animator::ResetTrigger(std::string_view name) {
  Store(triggers_, name, false);
}

bool Animator::GetTrigger(std::string_view name) const {
  return Lookup(triggers_, name, false);
}

// Clears the entry in place: erasing it would leave the pointers that Flag keeps in condition
// slots dangling.
bool Animator::ConsumeTrigger(std::string_view name) {
  auto it = triggers_.find(name);
  if (it == triggers_.end() || !it->second)
    return false;
  it->second = false;
  return true;
}

bool Animator::GetBool(std::string_view name) const {
  return Lookup(bools_, name, false);
}

int Animator::GetInteger(std::string_view name) const {
  return Lookup(ints_, name, 0);
}

float Animator::GetFloat(std::string_view name) const {
  return Lookup(floats_, name, 0.0f);
}

int Animator::triggerCount(std::string_view name) const {
  return Lookup(triggerCounts_, name, 0);
}

// Starts afresh with the new controller's first state. Channels are kept, so their rest values
// stay those read when each was first bound.
void Animator::SetController(ControllerPtr controller) {
  controller_ = std::move(controller);
  // PrepareTransitions compares only this address, and a new controller may get the address of a
  // freed one, so it is cleared by hand.
  leavingFor_ = nullptr;
  bindings_.clear();
  // Holds pointers into bindings_, so the two must be emptied together.
  lastBound_ = {};
  state_ = -1;
  fadeFrom_ = -1;
  current_.clear();
  elapsed_ = 0;
  if (controller_ && !controller_->states.empty())
    Enter(0, 0, 0);
}

void Animator::AddClip(AnimationClipPtr clip) {
  if (!clip)
    return;
  // The controller may be shared with other animators, so the state is added to a copy. The copy
  // shares the clips, so bindings keyed by clip address stay good.
  auto own = controller_ ? std::make_shared<AnimatorController>(*controller_)
                         : std::make_shared<AnimatorController>();
  own->states.push_back({clip->name, clip, 1});
  controller_ = std::move(own);
  leavingFor_ = nullptr;
  // Indices stay valid: states are only appended. A name played before its clip was added
  // starts playing it now.
  if (state_ < 0 && !current_.empty() && controller_->states.back().name == current_)
    state_ = int(controller_->states.size()) - 1;
}

// The clip has no tracks: playing it counts time for exit times and normalizedTime, and lets
// channels already bound go to rest.
void Animator::AddClip(std::string name, float lengthSeconds) {
  auto clip = std::make_shared<AnimationClip>();
  clip->name = std::move(name);
  clip->length = lengthSeconds;
  clip->loop = false;
  AddClip(AnimationClipPtr(std::move(clip)));
}

const AnimatorState* Animator::StateAt(int index) const {
  if (!controller_ || index < 0 || index >= int(controller_->states.size()))
    return nullptr;
  return &controller_->states[size_t(index)];
}

// A fade needs a current state to leave; without one the switch is immediate. A fade begun during
// another starts from the state current at that moment, and the older source drops out.
void Animator::Enter(int index, float elapsed, float fadeSeconds) {
  const AnimatorState* next = StateAt(index);
  if (fadeSeconds > 0 && StateAt(state_) != nullptr) {
    fadeFrom_ = state_;
    fadeFromElapsed_ = elapsed_;
    fadeElapsed_ = 0;
    fadeDuration_ = fadeSeconds;
  } else {
    fadeFrom_ = -1;
  }
  poseSnapshot_.clear();
  state_ = index;
  current_ = next ? next->name : std::string();
  elapsed_ = elapsed;
  // Starting from -1 makes events at time 0 count; entering at 0.5 s also fires those up to 0.5 s.
  // This comes last because an event may switch the state again.
  if (next)
    FireEvents(*next, -1, elapsed);
}

// Asking again for the current name changes nothing, so it can be called each frame without
// restarting the clip.
void Animator::Play(std::string_view name) {
  if (current_ == name)
    return;
  CrossFade(name, 0);
}

void Animator::CrossFade(std::string_view name, float seconds) {
  const AnimatorState* s = controller_ ? controller_->FindStateOrClip(name) : nullptr;
  // An unknown name becomes current with no state behind it. Transitions can still leave it by
  // name, and a later AddClip of that name gives it a state.
  if (s == nullptr) {
    state_ = -1;
    fadeFrom_ = -1;
    current_ = std::string(name);
    elapsed_ = 0;
    return;
  }
  // With a fade time, the state already playing goes on undisturbed; with 0 seconds it starts
  // again from the beginning.
  if (s->name == current_ && seconds > 0)
    return;
  Enter(int(s - controller_->states.data()), 0, seconds);
}

// Switches at once, then blends from what the objects show now instead of from a clip, so a pose
// set by other code carries over smoothly.
void Animator::CrossFadeFromPose(std::string_view name, float seconds) {
  CrossFade(name, 0);
  if (seconds <= 0 || StateAt(state_) == nullptr)
    return;
  // Binding comes before the snapshot because it may add channels, and these need their present
  // values recorded too.
  if (const AnimatorState* s = StateAt(state_); s->clip)
    Bind(*s->clip);
  poseSnapshot_.clear();
  // One entry per channel, in channel order, since Evaluate pairs them by index.
  for (const Channel& c : channels_)
    poseSnapshot_.push_back(c.target ? ReadProperty(*c.target, c.property) : c.rest);
  fadeElapsed_ = 0;
  fadeDuration_ = seconds;
  for (Channel& c : channels_)
    c.hasWritten = false;  // the objects were moved behind the animator's back
}

// Restarts even the state already playing. The start is a share of the clip's length: 0.25 of a 2
// s clip enters at 0.5 s.
void Animator::PlayFrom(std::string_view name, float normalizedTime) {
  const AnimatorState* s = controller_ ? controller_->FindStateOrClip(name) : nullptr;
  if (s == nullptr) {
    // Play returns early when the name is already current, so the time is reset separately.
    Play(name);
    elapsed_ = 0;
    return;
  }
  const float length = s->clip ? s->clip->length : 0;
  Enter(int(s - controller_->states.data()), normalizedTime * length, 0);
}

float Animator::ClipLength(std::string_view name) const {
  const AnimatorState* s = controller_ ? controller_->FindStateOrClip(name) : nullptr;
  return s && s->clip ? s->clip->length : 0.0f;
}

// Not wrapped: 5 s into a 2 s loop gives 2.5, so an exit time above 1 waits for later loops.
float Animator::normalizedTime() const {
  const AnimatorState* s = StateAt(state_);
  return s && s->clip && s->clip->length > 0 ? elapsed_ / s->clip->length : 0.0f;
}

float Animator::ParameterValue(std::string_view name) const {
  auto f = floats_.find(name);
  if (f != floats_.end())
    return f->second;
  return float(GetInteger(name));
}

// The slot keeps the address of the map's value, which spares later lookups. This relies on
// entries that stay in place as others are added and are not erased.
template <class Map>
bool Animator::Flag(Map& map, ConditionSlot& slot, const std::string& name) {
  // An unset flag reads false, so storing false for it changes nothing a caller can see.
  if (slot.value == nullptr)
    slot.value = &map.try_emplace(name, false).first->second;
  return *static_cast<const bool*>(slot.value);
}

// A cached float stays right because floats win over integers. A cached integer is trusted only
// while the number of floats is unchanged: found with 3 floats known, it is looked up again once
// there are 4, as the new one may bear its name.
float Animator::Number(ConditionSlot& slot, const std::string& name) {
  // As ParameterValue: a float of that name, else an integer, else 0.
  if (slot.value != nullptr && (slot.isFloat || slot.floatsAtLookup == floats_.size()))
    return slot.isFloat ? *static_cast<const float*>(slot.value)
                        : float(*static_cast<const int*>(slot.value));
  slot = {};
  if (auto f = floats_.find(name); f != floats_.end()) {
    slot = {&f->second, true, 0};
    return f->second;
  }
  // An unset integer reads 0 (as above), so storing 0 for it changes nothing a caller can see.
  auto i = ints_.try_emplace(name, 0).first;
  slot = {&i->second, false, floats_.size()};
  return float(i->second);
}

// Conditions are joined by "and", so an empty list holds. Triggers are only read here;
// TakeTransitions clears them once the transition is really taken.
bool Animator::ConditionsHold(size_t index) {
  using Mode = AnimatorCondition::Mode;
  const AnimatorTransition& t = controller_->transitions[index];
  // Sized by PrepareTransitions to match the conditions, so that must have run for this
  // controller.
  std::vector<ConditionSlot>& slots = slots_[index];
  for (size_t i = 0; i < t.conditions.size(); ++i) {
    const AnimatorCondition& c = t.conditions[i];
    ConditionSlot& slot = slots[i];
    bool holds = false;
    switch (c.mode) {
      case Mode::kTrigger:
        holds = Flag(triggers_, slot, c.parameter);
        break;
      case Mode::kIf:
        holds = Flag(bools_, slot, c.parameter);
        break;
      case Mode::kIfNot:
        holds = !Flag(bools_, slot, c.parameter);
        break;
      case Mode::kGreater:
        holds = Number(slot, c.parameter) > c.threshold;
        break;
      case Mode::kLess:
        holds = Number(slot, c.parameter) < c.threshold;
        break;
      // Integers are compared as floats, which is exact for magnitudes up to 16777216.
      case Mode::kEquals:
        holds = Number(slot, c.parameter) == c.threshold;
        break;
      case Mode::kNotEqual:
        holds = Number(slot, c.parameter) != c.threshold;
        break;
    }
    if (!holds)
      return false;
  }
  return true;
}

// Needs a controller and a valid state index. The reference holds until the lists are rebuilt for
// another controller.
const std::vector<int>& Animator::LeavingState(int state) {
  PrepareTransitions();
  return leaving_[size_t(state)];
}

// Builds, once per controller, the list of transitions that can leave each state, and empty
// condition slots to go with them. Lists keep the controller's order, which decides which
// transition wins.
void Animator::PrepareTransitions() {
  if (leavingFor_ != controller_.get()) {
    leavingFor_ = controller_.get();
    leaving_.assign(controller_->states.size(), {});
    slots_.assign(controller_->transitions.size(), {});
    for (size_t k = 0; k < slots_.size(); ++k)
      slots_[k].resize(controller_->transitions[k].conditions.size());
    for (size_t s = 0; s < leaving_.size(); ++s) {
      const std::string& name = controller_->states[s].name;
      for (size_t k = 0; k < controller_->transitions.size(); ++k) {
        const AnimatorTransition& t = controller_->transitions[k];
        // An empty `from` means any state except the target: such a transition to "Hit" is listed
        // under "Idle" but not under "Hit", so it cannot keep restarting its own target.
        if (t.from.empty() ? t.to != name : t.from == name)
          leaving_[s].push_back(int(k));
      }
    }
  }
}

// Takes the first transition, in the controller's order, that passes all the tests.
void Animator::TakeTransitions() {
  if (!controller_ || controller_->transitions.empty())
    return;
  // A playing state's name is current_, so its list holds exactly the transitions that leave
  // it; a name with no state compares names.
  static const std::vector<int> kNone;
  const bool listed = StateAt(state_) != nullptr;
  PrepareTransitions();
  const std::vector<int>& leaving = listed ? leaving_[size_t(state_)] : kNone;
  const size_t count = listed ? leaving.size() : controller_->transitions.size();
  for (size_t i = 0; i < count; ++i) {
    const size_t index = listed ? size_t(leaving[i]) : i;
    const AnimatorTransition& t = controller_->transitions[index];
    if (!listed && !(t.from.empty() ? t.to != current_ : t.from == current_))
      continue;
    if (!ConditionsHold(index))
      continue;
    // Tested before any trigger is consumed, so a trigger set early stays set until the exit time
    // comes.
    if (t.hasExitTime && normalizedTime() < t.exitTime)
      continue;
    const AnimatorState* to = controller_->FindState(t.to);
    if (to == nullptr)
      continue;
    // Triggers are used up before Enter, because the events it fires may set them anew.
    for (const AnimatorCondition& c : t.conditions) {
      if (c.mode == AnimatorCondition::Mode::kTrigger)
        ConsumeTrigger(c.parameter);
    }
    Enter(int(to - controller_->states.data()), 0, t.duration);
    // Those events may also replace the controller, so neither `t` nor the lists may be read after
    // Enter.
    return;
  }
}

void Animator::FireEvents(const AnimatorState& state, float from, float to) {
  if (!state.clip || state.clip->events.empty())
    return;
  // Copies: an event may switch the controller and with it the clip.
  std::vector<ClipEvent> due;
  for (const ClipEvent* e : state.clip->EventsBetween(from, to))
    due.push_back(*e);
  for (const ClipEvent& e : due) {
    // An operation may destroy this animator; the remaining events are then dropped.
    if (isDestroyed())
      return;
    gameObject().SendMessage(e.operation, e.arg);
  }
}

// Clips that move the same property of the same path share a channel, which is what lets a fade
// blend them. The rest value is whatever the object has when the channel is first made.
int Animator::ChannelFor(const std::string& path, ClipProperty property) {
  for (size_t i = 0; i < channels_.size(); ++i) {
    if (channels_[i].property == property && channels_[i].path == path)
      return int(i);
  }
  Channel c;
  c.path = path;
  c.property = property;
  GameObject* target = path.empty() ? &gameObject() : nullptr;
  if (target == nullptr) {
    if (Transform* t = transform().Find(path))
      target = &t->gameObject();
  }
  // A path that finds nothing still gets a channel, without a target, so a binding keeps one
  // channel index for each track.
  c.target = target;
  c.root = target == &gameObject();
  c.rest = target ? ReadProperty(*target, property) : Vec3{};
  channels_.push_back(std::move(c));
  return int(channels_.size()) - 1;
}

Animator::Binding& Animator::Bind(const AnimationClip& clip) {
  // The clips of this frame are mostly those of the last (map nodes never move).
  for (const auto& [bound, binding] : lastBound_) {
    if (bound == &clip)
      return *binding;
  }
  // Built on first use. The channel, inner value and cursor lists all run parallel to the clip's
  // tracks.
  auto [it, fresh] = bindings_.try_emplace(&clip);
  Binding& b = it->second;
  if (fresh) {
    for (const ClipTrack& track : clip.tracks) {
      b.channels.push_back(ChannelFor(track.path, track.property));
      b.inner.push_back(ConstantInside(track));
    }
    b.cursors.assign(clip.tracks.size(), 0);
  }
  // Two remembered entries cover both clips of a fade.
  lastBound_[1] = lastBound_[0];
  lastBound_[0] = {&clip, &b};
  return b;
}

std::optional<Vec3> Animator::ConstantInside(const ClipTrack& track) {
  // Every key the same value: Sample gives a key's value at and beyond the ends and the blend
  // a + (a - a) * t inside, which is a itself except that a zero comes out as +0 (a stepped
  // track holds the key's own bits, so there the zeros must match too).
  if (track.keys.empty())
    return std::nullopt;
  const Vec3 a = track.keys.front().value;
  // Bits are compared because == takes -0 and +0 as equal.
  const auto bits = [](Vec3 v) {
    std::array<uint32_t, 3> out;
    std::memcpy(out.data(), &v, sizeof out);
    return out;
  };
  for (const Keyframe& k : track.keys) {
    const Vec3 v = k.value;
    // Infinities and NaN are left out: a - a is then NaN, so the blend would not give the key
    // back.
    if (!std::isfinite(v.x) || !std::isfinite(v.y) || !std::isfinite(v.z) || !(v == a))
      return std::nullopt;
    if (track.interpolation == Interpolation::kStep && bits(v) != bits(a))
      return std::nullopt;
  }
  if (track.interpolation == Interpolation::kStep)
    return a;
  const auto plus = [](float f) { return f == 0 ? 0.0f : f; };
  return Vec3{plus(a.x), plus(a.y), plus(a.z)};
}

// Turns the binding round, from channel to track, with -1 where the clip has no track: tracks on
// channels 2 and 0 of three give {1, -1, 0}. It is rebuilt when other clips have added channels
// since.
const std::vector<int>& Animator::TracksByChannel(Binding& b) {
  if (b.trackOf.size() < channels_.size()) {
    b.trackOf.resize(channels_.size(), -1);
    for (size_t k = 0; k < b.channels.size(); ++k)
      b.trackOf[size_t(b.channels[k])] = int(k);
  }
  return b.trackOf;
}

void Animator::Write(Channel& c, Vec3 from, Vec3 to, float weight) {
  if (!Writable(c))
    return;
  if (c.property == ClipProperty::kRotation) {
    // At either end of the blend the side without influence is set equal to the other, so its
    // changes do not defeat the comparison with the last write below.
    if (weight >= 1) {
      from = to;
      weight = 1;
    } else if (weight <= 0) {
      to = from;
      weight = 0;
    }
    if (c.hasWritten && weight == c.madeWeight && from == c.madeFrom && to == c.madeTo)
      return;
    c.madeFrom = from;
    c.madeTo = to;
    c.madeWeight = weight;
    WriteRotation(c, weight >= 1   ? Quat::Euler(to)
                     : weight <= 0 ? Quat::Euler(from)
                                   : Quat::Slerp(Quat::Euler(from), Quat::Euler(to), weight));
    return;
  }
  WriteValue(c, Vec3::Lerp(from, to, std::clamp(weight, 0.0f, 1.0f)));
}

// Records from, to and weight just as Write does at full weight, so a channel can pass between the
// two without a needless or a missed write. The caller checks Writable first.
void Animator::WriteAlone(Channel& c, Vec3 value) {
  if (c.property == ClipProperty::kRotation) {
    if (c.hasWritten && c.madeWeight == 1 && value == c.madeFrom && value == c.madeTo)
      return;
    c.madeFrom = c.madeTo = value;
    c.madeWeight = 1;
    WriteRotation(c, Quat::Euler(value));
    return;
  }
  // The same arithmetic as the blend at full weight, so the same bits (-0 comes out as +0).
  WriteValue(c, Vec3::Lerp(value, value, 1.0f));
}

// A second filter after the one on angles, since different Euler angles can give the same
// rotation.
void Animator::WriteRotation(Channel& c, Quat q) {
  const Vec3 key{q.x, q.y, q.z};
  if (c.hasWritten && key == c.written && q.w == c.writtenW)
    return;
  c.written = key;
  c.writtenW = q.w;
  c.hasWritten = true;
  c.target->transform().SetLocalRotation(q);
}

// Compares with the last value written, not with what the object holds now. Code that moves the
// object by other means must clear hasWritten, as CrossFadeFromPose does, or an unchanged value is
// not written again.
void Animator::WriteValue(Channel& c, Vec3 value) {
  if (c.hasWritten && value == c.written)
    return;
  c.written = value;
  c.hasWritten = true;
  GameObject* go = c.target.get();
  Transform& t = go->transform();
  switch (c.property) {
    case ClipProperty::kPosition:
      t.SetLocalPosition(value);
      break;
    case ClipProperty::kScale:
      t.SetLocalScale(value);
      break;
    case ClipProperty::kOpacity:
      for (MeshRenderer* m : go->GetComponentsInChildren<MeshRenderer>(true))
        m->opacity = value.x;
      for (SpriteRenderer* s : go->GetComponentsInChildren<SpriteRenderer>(true))
        s->color.a = value.x;
      break;
    // Rotations go through WriteRotation and do not reach this switch.
    case ClipProperty::kRotation:
      break;
  }
}

void Animator::Evaluate() {
  const AnimatorState* now = StateAt(state_);
  const AnimatorState* before = StateAt(fadeFrom_);
  const AnimationClip* toClip = now && now->clip ? now->clip.get() : nullptr;
  const AnimationClip* fromClip = before && before->clip ? before->clip.get() : nullptr;
  // With channels but no clip the work goes on, because the channels must be brought back to rest.
  if (toClip == nullptr && fromClip == nullptr && channels_.empty())
    return;
  const bool fromPose = !poseSnapshot_.empty();
  // The new state's share: 0.1 s into a 0.4 s fade gives 0.25. The division is sound because a
  // fade is started only with a duration above 0.
  const float weight =
      before || fromPose ? std::clamp(fadeElapsed_ / fadeDuration_, 0.0f, 1.0f) : 1.0f;
  // Two states may share a clip and so its cursors; Sample then searches more often but returns
  // the same values.
  Binding* toBound = toClip ? &Bind(*toClip) : nullptr;
  Binding* fromBound = fromClip ? &Bind(*fromClip) : nullptr;
  if (before == nullptr && !fromPose) {
    // One state alone (the usual case): sample only what will be written, in channel order.
    const float t = toClip ? toClip->LocalTime(elapsed_) : 0;
    const std::vector<int>* trackOf = toBound ? &TracksByChannel(*toBound) : nullptr;
    for (size_t i = 0; i < channels_.size(); ++i) {
      Channel& c = channels_[i];
      if (!Writable(c))
        continue;
      const int k = trackOf ? (*trackOf)[i] : -1;
      if (k < 0) {
        WriteAlone(c, c.rest);
        continue;
      }
      const ClipTrack& track = toClip->tracks[size_t(k)];
      if (const std::optional<Vec3>& inside = toBound->inner[size_t(k)]) {
        // A track that holds one value needs no search for its keys.
        WriteAlone(c, t <= track.keys.front().time  ? track.keys.front().value
                      : t >= track.keys.back().time ? track.keys.back().value
                                                    : *inside);
        continue;
      }
      WriteAlone(c, track.Sample(t, toBound->cursors[size_t(k)]));
    }
    return;
  }
  // Sized after binding, which may add channels; kept between frames to spare allocations.
  std::vector<Vec3>& from = scratchFrom_;
  std::vector<Vec3>& to = scratchTo_;
  from.resize(channels_.size());
  to.resize(channels_.size());
  // A channel that one of the clips does not move keeps its rest value on that side, so the fade
  // leads it to or from rest.
  for (size_t i = 0; i < channels_.size(); ++i)
    from[i] = to[i] = channels_[i].rest;
  if (toClip) {
    const float t = toClip->LocalTime(elapsed_);
    for (size_t k = 0; k < toClip->tracks.size(); ++k)
      to[size_t(toBound->channels[k])] = toClip->tracks[k].Sample(t, toBound->cursors[k]);
  }
  if (fromClip) {
    const float t = fromClip->LocalTime(fadeFromElapsed_);
    for (size_t k = 0; k < fromClip->tracks.size(); ++k)
      from[size_t(fromBound->channels[k])] = fromClip->tracks[k].Sample(t, fromBound->cursors[k]);
  } else if (fromPose) {
    for (size_t i = 0; i < poseSnapshot_.size() && i < from.size(); ++i)
      from[i] = poseSnapshot_[i];
  } else {
    // The state being left has no clip and so no pose to blend from; the new pose applies at once.
    from = to;
  }
  for (size_t i = 0; i < channels_.size(); ++i)
    Write(channels_[i], from[i], to[i], weight);
}

// One tally shared by all animators.
Animator::Stats& Animator::stats() {
  static Stats s;
  return s;
}

void Animator::Update() {
  const auto start = std::chrono::steady_clock::now();
  // Counting in a destructor covers the early return as well.
  struct Timer {
    std::chrono::steady_clock::time_point start;
    ~Timer() {
      Stats& s = stats();
      s.seconds += std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
      ++s.updates;
    }
  } timer{start};
  // The animator's speed stretches fades too: at speed 2 a 0.4 s fade lasts 0.2 s of game time. A
  // state's own speed affects only its clip.
  const float dt = Time::deltaTime() * speed;
  const AnimatorState* now = StateAt(state_);
  const float before = elapsed_;
  // Time counts even without a state, so a clip added later under the current name joins at the
  // time already reached.
  elapsed_ += dt * (now ? now->speed : 1.0f);
  // `now` must not be used after this, because an event may swap the controller that owns it.
  if (now)
    FireEvents(*now, before, elapsed_);
  if (isDestroyed())
    return;
  if (const AnimatorState* fading = StateAt(fadeFrom_)) {
    // The clip being left keeps playing while it fades out.
    fadeFromElapsed_ += dt * fading->speed;
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeDuration_)
      fadeFrom_ = -1;
  }
  // Dropping the snapshot ends this kind of fade and lets Evaluate return to its cheaper path for
  // one state.
  if (!poseSnapshot_.empty()) {
    fadeElapsed_ += dt;
    if (fadeElapsed_ >= fadeDuration_)
      poseSnapshot_.clear();
  }
  // Done before Evaluate, so a state entered in this frame already shapes the pose written in it.
  TakeTransitions();
  Evaluate();
}

}  // namespace sg
