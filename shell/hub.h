#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"
#include "platform/time/routine.h"

namespace sg {

class Service;
class GameObject;

// The loading scene's component: asks the host for the hub layout, waits 3 s of real time and
// loads the hub of the stored layout type.
class LodingScene : public Component {
 public:
  Ref<Service> service;
  void Start() override;

 private:
  Routine WaitThenLoadHub();
};

// The hub component (one per hub scene, on "Main Camera" next to the host bridge): the seven game
// buttons and the Party gate.
class LoadScene : public Component {
 public:
  LoadScene();
  Ref<GameObject> Game5Lock;  // the lock overlay over the Party button
  Ref<Service> service;

  void Start() override;
  void Update() override;

  void Human();
  void Hero();
  void Fans();
  void City();
  void Party();
  void Rugby();
  void Games();
  void IsLock();

 private:
  bool Gated() const;
};

// A smaller hub component with the same start-up and only the Human handler.
class GameMainScene : public Component {
 public:
  GameMainScene();
  void Start() override;
  void Human();
};

// Makes its object pulse: down to 0.9 over 0.3 s, back to 1 over 0.2 s, forever.
class LogoBehaviour : public Component {
 public:
  void Start() override;

 private:
  Routine Pulse();
};

}  // namespace sg
