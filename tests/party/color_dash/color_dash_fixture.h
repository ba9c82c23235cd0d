#pragma once

#include <array>
#include <string>

#include "party/framework/party_match.h"
#include "party/minigames/color_dash/color_game_controller.h"
#include "party/minigames/color_dash/color_player.h"
#include "platform/core/game_object.h"
#include "support/engine_fixture.h"

namespace sg::testing {

// "ColorDash" loaded from the app's build list with the set-up keys. Without the autopilot the
// humans stand still until a test presses their keys or places them.
class ColorDashFixture : public EngineFixture {
 protected:
  ColorDashFixture();

  void StartMatch(int humans, int needBot, bool tournament, bool autopilot = false);
  // Runs until `t` seconds after the scene started.
  void RunTo(double t);
  double now() const;

  PartyMatch& match();
  ColorGameController& game();
  GameObject* Player(int slot);
  ColorPlayer& Painter(int slot);
  Vec2 PositionOf(int slot);
  // Puts a player's body at `at` at once (the next step's contacts see it there).
  void Place(int slot, Vec2 at);
  // The tile whose centre is nearest `at`.
  GameObject* TileAt(Vec2 at);
  // A box of the scene's template, standing at `at` (not through the spawner).
  GameObject* DropBox(Vec2 at, bool rocket = false);
  int Tagged(std::string_view tag);
  // No box comes by itself: the spawner has no free point left.
  void EmptySpawner();

  double start = 0;
};

}  // namespace sg::testing
