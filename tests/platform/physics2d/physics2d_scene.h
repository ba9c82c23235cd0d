/*
 * Gives physics tests a fixture that drives the engine step by step, builders for objects, bodies
 * and colliders, and components that record contacts or run a given function. Contact recorders
 * attached through Log append to the fixture's shared log_, each event stamped with step_, which
 * Steps advances before it runs a frame. Tests then read the log through Count and EventsOf.
 * Frames run without Steps leave step_ unchanged, so their events carry the number of the last
 * counted step.
 */
#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/capsule_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/collision2d.h"
#include "platform/physics2d/edge_collider2d.h"
#include "platform/physics2d/physics2d.h"
#include "platform/physics2d/polygon_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// One contact callback as a component saw it.
struct ContactEvent {
  std::string receiver;  // name of the receiving object
  std::string kind;      // "CollisionEnter", "TriggerStay", ...
  std::string other;     // name of the other collider's object
  // May dangle once a test has destroyed the object, so use it for comparison only; the names
  // above are copies and stay readable.
  const Collider2D* otherCollider = nullptr;
  int step = 0;
  // Normal and point keep their defaults for triggers and for collisions that report no contacts.
  Vec2 normal;  // first contact's normal (collisions with contacts)
  Vec2 point;
  int contactCount = 0;
  // Empty for trigger events, which fill only the fields up to step.
  std::string otherObject;  // Collision2D::gameObject's name
};

// Records every contact callback of its object into a shared log.
class ContactLog : public Component {
 public:
  // Keeps references, so the log and the counter must stay valid as long as callbacks can arrive.
  // The counter is read anew at each event.
  ContactLog(std::vector<ContactEvent>& log, const int& step) : log_(log), step_(step) {}

  void OnCollisionEnter2D(const Collision2D& c) override { Collision("CollisionEnter", c); }
  void OnCollisionStay2D(const Collision2D& c) override { Collision("CollisionStay", c); }
  void OnCollisionExit2D(const Collision2D& c) override { Collision("CollisionExit", c); }
  void OnTriggerEnter2D(Collider2D& other) override { Trigger("TriggerEnter", other); }
  void OnTriggerStay2D(Collider2D& other) override { Trigger("TriggerStay", other); }
  void OnTriggerExit2D(Collider2D& other) override { Trigger("TriggerExit", other); }

  // Optional hook, called after the event is in the log. The Collision2D pointer is null for
  // triggers and otherwise points at the callback's own argument, so don't keep it.
  std::function<void(const std::string& kind, const Collision2D*)> onEvent;

 private:
  void Collision(const std::string& kind, const Collision2D& c) {
    ContactEvent e{gameObject().name(), kind, c.collider->gameObject().name(), c.collider, step_};
    e.contactCount = c.contactCount();
    if (c.contactCount() > 0) {
      e.normal = c.GetContact(0).normal;
      e.point = c.GetContact(0).point;
    }
    e.otherObject = c.gameObject->name();
    log_.push_back(e);
    // Runs last, when all names and contact data are copied, so a hook that destroys the other
    // object can't spoil the logged event.
    if (onEvent)
      onEvent(kind, &c);
  }
  void Trigger(const std::string& kind, Collider2D& other) {
    log_.push_back({gameObject().name(), kind, other.gameObject().name(), &other, step_});
    if (onEvent)
      onEvent(kind, nullptr);
  }

  std::vector<ContactEvent>& log_;
  const int& step_;
};

// An engine stepping exactly one fixed step (0.02 s) per frame, with builders for small scenes.
class Physics2DTest : public EngineFixture {
 protected:
  Physics2DTest() { engine().RunFrame(0.0); }  // the first frame never steps

  void Steps(int n) {
    for (int i = 0; i < n; ++i) {
      // Counted before the frame runs, so events of the first step carry 1. Events raised between
      // steps, for example by SetActive, carry the number of the step before them.
      ++step_;
      engine().RunFrame(0.02);
    }
  }

  GameObject* Object(const std::string& name, Vec2 at, GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition({at.x, at.y, 0});
    return go;
  }
  Rigidbody2D* Body(GameObject* go, RigidbodyType2D type = RigidbodyType2D::kDynamic) {
    auto* rb = go->AddComponent<Rigidbody2D>();
    rb->SetBodyType(type);
    return rb;
  }
  BoxCollider2D* Box(GameObject* go, Vec2 size, bool trigger = false) {
    auto* box = go->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    box->SetIsTrigger(trigger);
    return box;
  }
  CircleCollider2D* Circle(GameObject* go, float radius, bool trigger = false) {
    auto* c = go->AddComponent<CircleCollider2D>();
    c->SetRadius(radius);
    c->SetIsTrigger(trigger);
    return c;
  }
  // A static wall: a box without a body.
  GameObject* Wall(const std::string& name, Vec2 at, Vec2 size) {
    GameObject* go = Object(name, at);
    Box(go, size);
    return go;
  }
  ContactLog* Log(GameObject* go) { return go->AddComponent<ContactLog>(log_, step_); }

  // Counts over the whole log, not just the latest step, and matches by name: objects that share a
  // name are counted together.
  int Count(const std::string& receiver, const std::string& kind) const {
    int n = 0;
    for (const auto& e : log_)
      n += e.receiver == receiver && e.kind == kind;
    return n;
  }
  std::vector<ContactEvent> EventsOf(const std::string& receiver) const {
    std::vector<ContactEvent> out;
    for (const auto& e : log_) {
      if (e.receiver == receiver)
        out.push_back(e);
    }
    return out;
  }

  std::vector<ContactEvent> log_;
  int step_ = 0;
};

// Runs `act` in every FixedUpdate.
class FixedAction : public Component {
 public:
  explicit FixedAction(std::function<void(GameObject&)> act) : act_(std::move(act)) {}
  void FixedUpdate() override { act_(gameObject()); }

 private:
  std::function<void(GameObject&)> act_;
};

// Runs `act` in every Update (once per frame, not per step).
class FrameAction : public Component {
 public:
  // Under Steps each frame holds one fixed step, so this runs as often as FixedAction; the two
  // differ only when a test calls RunFrame with other times.
  explicit FrameAction(std::function<void(GameObject&)> act) : act_(std::move(act)) {}
  void Update() override { act_(gameObject()); }

 private:
  std::function<void(GameObject&)> act_;
};

}  // namespace sg::testing
