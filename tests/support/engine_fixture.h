#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "platform/core/game_object.h"
#include "platform/engine/engine.h"

namespace sg::testing {

// An engine with a memory store and a recording host, stepping at exactly 60 frames per second.
class EngineFixture : public ::testing::Test {
 protected:
  explicit EngineFixture(std::vector<SceneDefinition> scenes = {}) {
    EngineConfig config;
    config.seed = 7;
    config.scenes = std::move(scenes);
    engine_ = std::make_unique<Engine>(std::move(config));
  }

  Engine& engine() { return *engine_; }
  void Frame() { engine_->RunFrame(1.0 / 60.0); }
  void Frames(int n) {
    for (int i = 0; i < n; ++i)
      Frame();
  }
  // Runs frames until `seconds` of virtual time have passed.
  void RunSeconds(double seconds) { engine_->RunFor(seconds); }

  std::unique_ptr<Engine> engine_;
};

}  // namespace sg::testing
