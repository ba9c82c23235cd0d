#pragma once

#include <gtest/gtest.h>

#include <string>

#include "common/casual/game_state_manager.h"
#include "games/stairs_shooter/bullet.h"
#include "games/stairs_shooter/character.h"
#include "games/stairs_shooter/main_menu_gui.h"
#include "games/stairs_shooter/player_status_handler.h"
#include "games/stairs_shooter/scenes/effect_templates.h"
#include "games/stairs_shooter/stairs_shooter_game.h"
#include "platform/host/host_activity.h"
#include "platform/prefs/pref_store.h"
#include "shell/service.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// The real "chiji" scene in an engine of its own, with the game's start-up registrations.
class ChijiFixture : public EngineFixture {
 protected:
  ChijiFixture() : EngineFixture(StairsShooterScenes()) {
    Service::ClearRewards();
    RegisterStairsShooter();
  }
  ~ChijiFixture() override { Service::ClearRewards(); }

  RecordingHost& host() { return dynamic_cast<RecordingHost&>(engine().host().activity()); }
  void OpenChiji() {
    engine().LoadSceneNow(engine().BuildIndexOf("chiji"));
    Frame();
  }
  // Presses play and lets the first enemy slide in.
  void Play() {
    stairs::MainMenuGUI::instance->OnPlayButtonClick();
    Frames(60);
  }
  stairs::Status status() const { return stairs::PlayerStatusHandler::Current(); }
  stairs::Character& enemy() const { return *stairs::Character::enemy; }
  stairs::Character& player() const { return *stairs::Character::player; }
  casual::GameState state() const { return casual::GameStateManager::instance->state(); }
  int coins() const { return PlayerPrefs::GetInt("SPECIALPOINTS", 0); }

  // A bullet of the current volley, as the volley routine launches it, held still in view
  // beside the staircase, where it touches nothing: only what the test reports ends it.
  stairs::Bullet& LaunchBullet();
  // Starts a volley of `shots` the way the gun does: the status, and the shots announced.
  void StartVolley(int shots);
  // Waits out the climb that follows a completed volley and the next enemy's arrival.
  void WaitForAim(double limitSeconds = 5);
};

}  // namespace sg::testing
