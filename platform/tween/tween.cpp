/*
 * Animates objects through a Tweener component, added on first use, that holds one Track per
 * property. Each Tween call records the present value as the start, so a tween replaced midway
 * carries on from where the object is. Update then advances every track, writes the eased value
 * and drops the finished ones.
 */
#include "platform/tween/tween.h"

#include <algorithm>

#include "platform/core/game_object.h"
#include "platform/time/time.h"
#include "platform/tween/object_alpha.h"

namespace sg {

namespace {

Tweener& TweenerOf(GameObject& object) {
  if (auto* t = object.GetComponent<Tweener>())
    return *t;
  return *object.AddComponent<Tweener>();
}

Tweener::Track MakeTrack(Tweener::Property p, float duration, bool realtime, Ease ease) {
  Tweener::Track t{};
  t.property = p;
  t.duration = duration;
  t.realtime = realtime;
  t.ease = ease;
  return t;
}

}  // namespace

float Tween::Apply(Ease ease, float t) {
  t = std::clamp(t, 0.0f, 1.0f);
  switch (ease) {
    case Ease::kLinear:
      return t;
    case Ease::kInOutQuad:
      // Two parabolas that meet at 0.5: 0.25 gives 0.125 and 0.75 gives 0.875.
      return t < 0.5f ? 2 * t * t : 1 - 2 * (1 - t) * (1 - t);
    case Ease::kOutQuad:
      return 1 - (1 - t) * (1 - t);
    case Ease::kOutBack: {
      // u runs from -1 to 0, which gives exactly the ends 0 and 1 but overshoots between them: t =
      // 0.5 gives about 1.088.
      const float c1 = 1.70158f, c3 = c1 + 1, u = t - 1;
      return 1 + c3 * u * u * u + c1 * u * u;
    }
  }
  return t;
}

void Tween::MoveTo(GameObject& o, Vec3 p, float d, bool rt, Ease e) {
  auto t = MakeTrack(Tweener::Property::kPosition, d, rt, e);
  t.from = o.transform().position();
  t.to = p;
  TweenerOf(o).Add(t);
}

void Tween::MoveLocalTo(GameObject& o, Vec3 p, float d, bool rt, Ease e) {
  auto t = MakeTrack(Tweener::Property::kLocalPosition, d, rt, e);
  t.from = o.transform().localPosition();
  t.to = p;
  TweenerOf(o).Add(t);
}

void Tween::RotateTo(GameObject& o, Quat q, float d, bool rt, Ease e) {
  auto t = MakeTrack(Tweener::Property::kRotation, d, rt, e);
  t.fromRot = o.transform().rotation();
  t.toRot = q;
  TweenerOf(o).Add(t);
}

void Tween::ScaleTo(GameObject& o, Vec3 s, float d, bool rt, Ease e) {
  auto t = MakeTrack(Tweener::Property::kScale, d, rt, e);
  t.from = o.transform().localScale();
  t.to = s;
  TweenerOf(o).Add(t);
}

void Tween::FadeTo(GameObject& o, float alpha, float d, bool rt, Ease e) {
  auto t = MakeTrack(Tweener::Property::kAlpha, d, rt, e);
  // Opacity travels in x; the other two components are unused.
  t.from = {ObjectAlpha(o), 0, 0};
  t.to = {alpha, 0, 0};
  TweenerOf(o).Add(t);
}

void Tween::Kill(GameObject& o) {
  if (auto* t = o.GetComponent<Tweener>())
    t->Kill();
}

bool Tween::IsTweening(const GameObject& o) {
  const auto* t = o.GetComponent<Tweener>();
  // The component stays after its tweens end, so its presence alone proves nothing.
  return t != nullptr && t->busy();
}

void Tweener::Add(Track track) {
  // World and local position count as different properties, so a tween of one does not replace the
  // other.
  std::erase_if(tracks_, [&](const Track& t) { return t.property == track.property; });
  tracks_.push_back(track);
}

void Tweener::Update() {
  Transform& tr = transform();
  for (Track& t : tracks_) {
    t.elapsed += t.realtime ? Time::unscaledDeltaTime() : Time::deltaTime();
    // A duration of zero or less goes straight to the end value on the next Update, without a
    // division by zero.
    const float k = Tween::Apply(t.ease, t.duration > 0 ? t.elapsed / t.duration : 1.0f);
    switch (t.property) {
      case Property::kPosition:
        tr.SetPosition(Vec3::Lerp(t.from, t.to, k));
        break;
      case Property::kLocalPosition:
        tr.SetLocalPosition(Vec3::Lerp(t.from, t.to, k));
        break;
      case Property::kRotation:
        tr.SetRotation(Quat::Slerp(t.fromRot, t.toRot, k));
        break;
      case Property::kScale:
        tr.SetLocalScale(Vec3::Lerp(t.from, t.to, k));
        break;
      case Property::kAlpha:
        SetObjectAlpha(gameObject(), t.from.x + (t.to.x - t.from.x) * k);
        break;
    }
  }
  // Removal follows the write, so the end value is always applied: 0.51 s into a 0.5 s tween,
  // Apply clamps the share to 1.
  std::erase_if(tracks_, [](const Track& t) { return t.elapsed >= t.duration; });
}

}  // namespace sg
