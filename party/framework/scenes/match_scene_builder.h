#pragma once

#include "party/framework/match_rules.h"
#include "party/framework/tournament/party_mini_games.h"
#include "platform/audio/audio_clip.h"
#include "platform/math/color.h"

namespace sg {

class GameObject;
class PartyMatch;

// What a mini-game tells the match scene builder. Everything else of the set-up is the same for
// every party mini-game.
struct MatchSceneSpec {
  // The rules a game's catalogue row already says: its kind, its tournament table (none: never
  // in a tournament) and the map panel its menu button reopens. The game adds its clock, target
  // score and deviations.
  static MatchSceneSpec ForGame(MiniGame game);

  MatchRules rules;
  Color background = Color::Black();  // the camera's clear colour
  ClipPtr music;                      // the match music ("BGMusic"), looped; null: none
  float musicVolume = 0.5f;
  ClipPtr startSound;  // played by "StartAnimation"; null: the countdown's "ready"
  ClipPtr timerSound;  // the last-seconds warning of timed games; null: the usual one
};

// The parts of a match scene a mini-game builds on.
struct MatchScene {
  GameObject* camera = nullptr;   // "Main Camera": the host bridge, ads, audio, the match
  GameObject* canvas = nullptr;   // "Canvas": the game's own HUD (corners, clocks, titles)
  PartyMatch* match = nullptr;    // on the camera; add the game's controller after it
  GameObject* overlay = nullptr;  // "MatchCanvas", above the HUD: the banners and panels
};

// Builds the set-up every party match scene shares, in the order it needs: landscape, the
// settings object, "Main Camera" with the host bridge (Service), the ad component, an audio
// source and the PartyMatch with `spec`'s rules and sounds; the HUD canvas; the music; and, on
// a canvas drawn above the HUD, the start banner, the result screen with its options panel and
// the pause panel (MatchPause).
//
//   MatchSceneSpec spec = MatchSceneSpec::ForGame(MiniGame::kColorDash);
//   spec.rules.matchLength = 60;
//   MatchScene scene = BuildMatchScene(spec);
//   auto* game = scene.camera->AddComponent<ColorGameController>();
//   game->match = scene.match;
//   BuildParticipants(scene, {...});
//
// The game then adds its world, its controller and its HUD; the overlays already lie on top.
MatchScene BuildMatchScene(const MatchSceneSpec& spec);

}  // namespace sg
