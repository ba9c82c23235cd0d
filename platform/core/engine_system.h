#pragma once

namespace sg {

// A facility that takes part in the frame loop (physics, user-interface events, audio, drawing).
// Systems are created on first use through the SystemRegistry (system_registry.h) and called in
// creation order.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  // After input and host callbacks, before Start and Update (pointer events reach widgets here).
  virtual void BeforeUpdate() {}
  // After each FixedUpdate pass, with the fixed step (physics steps and contact events).
  virtual void FixedStep(float dt) { (void)dt; }
  // After LateUpdate (animation state, tweens, audio voices).
  virtual void AfterLateUpdate() {}
  // Draw what the player sees (window or screenshot runs only).
  virtual void Render() {}
  virtual void BeforeSceneUnload() {}
  virtual void AfterSceneLoad() {}
  // The engine is about to destroy every object and then the systems: game code must not be
  // called back from the teardown (the physics would otherwise report contacts ending).
  virtual void BeforeShutdown() {}
};

}  // namespace sg
