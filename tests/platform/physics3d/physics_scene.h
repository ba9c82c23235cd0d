/*
 * Makes scene setup a matter of one-line calls and turns callbacks into strings that a test can
 * count. A builder gives an object its name, place and collider; passing it to Body makes it
 * dynamic or kinematic, and without that it stays static. With an EventLog added, what the object
 * hears can be read back once time has passed.
 */
#pragma once

#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/physics3d/box_collider.h"
#include "platform/physics3d/capsule_collider.h"
#include "platform/physics3d/character_controller.h"
#include "platform/physics3d/collision.h"
#include "platform/physics3d/physics.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/physics3d/sphere_collider.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// Builders for small physics scenes, and a component that writes down what it hears.
class PhysicsSceneTest : public EngineFixture {
 protected:
  // The parent is set before the position, so the position is in world space for children too. The
  // size goes to the collider and leaves the scale alone, so local offsets keep their world
  // length.
  static GameObject* Box(const std::string& name, Vec3 position, Vec3 size,
                         GameObject* parent = nullptr) {
    GameObject* go = GameObject::Create(name, parent);
    go->transform().SetPosition(position);
    go->AddComponent<BoxCollider>()->SetSize(size);
    return go;
  }
  static GameObject* Sphere(const std::string& name, Vec3 position, float radius) {
    GameObject* go = GameObject::Create(name);
    go->transform().SetPosition(position);
    go->AddComponent<SphereCollider>()->SetRadius(radius);
    return go;
  }
  static GameObject* TriggerBox(const std::string& name, Vec3 position, Vec3 size) {
    GameObject* go = Box(name, position, size);
    go->GetComponent<BoxCollider>()->SetIsTrigger(true);
    return go;
  }
  // Adds a new Rigidbody on each call, so call it once per object.
  static Rigidbody* Body(GameObject* go, bool kinematic = false) {
    auto* body = go->AddComponent<Rigidbody>();
    body->SetIsKinematic(kinematic);
    return body;
  }
  // A 40 × 1 × 40 floor whose top is at y = 0.
  static GameObject* Floor() { return Box("Floor", {0, -0.5f, 0}, {40, 1, 40}); }
};

// Records contact callbacks as "<event> <other object's name>".
class EventLog : public Component {
 public:
  void OnCollisionEnter(const Collision& c) override { Note("enter", c); }
  void OnCollisionStay(const Collision& c) override { Note("stay", c); }
  void OnCollisionExit(const Collision& c) override { Note("exit", c); }
  void OnTriggerEnter(Collider& other) override { lines.push_back("tenter " + other.name()); }
  void OnTriggerStay(Collider& other) override { lines.push_back("tstay " + other.name()); }
  void OnTriggerExit(Collider& other) override { lines.push_back("texit " + other.name()); }
  void OnControllerColliderHit(const ControllerColliderHit& hit) override {
    lines.push_back("hit " + hit.collider->name());
  }

  // Compares whole lines, so "enter Floor" does not count "tenter Floor", the trigger event.
  int Count(const std::string& line) const {
    int n = 0;
    for (const auto& l : lines)
      n += l == line ? 1 : 0;
    return n;
  }

  std::vector<std::string> lines;
  // Filled by contact callbacks only. Trigger and controller events add a line but no entry here,
  // so indices match those of lines only while none occur.
  std::vector<Collision> collisions;

 private:
  void Note(const char* what, const Collision& c) {
    lines.push_back(std::string(what) + " " + c.gameObject->name());
    collisions.push_back(c);
  }
};

}  // namespace sg::testing
