#pragma once

#include <array>
#include <string>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class AudioSource;
class GameObject;
class PartyMatch;
class Text;

// Color dash on top of the party match: the box spawner and the score labels. The match itself
// (set-up, the 60 s clock, the highest score winning, tournament points, the result screen) is
// the PartyMatch on the same object, which the players' banked tiles are reported to.
//
// Boxes: the first colour box 2 s after the start; then, every frame while the match runs, a
// colour box once 4.3 s have passed since the last one and at most one is on the floor, else a
// rocket box once 3.5 s have passed and at most two are on the floor. Each goes to a free spawn
// point drawn at random and takes the point's name; the point is free again when the box is
// taken or expires. A box is counted only once it is placed, so a due box that finds every
// point taken leaves the counts as they were.
class ColorGameController : public Component {
 public:
  static constexpr float kFirstSpawnDelay = 2;  // after the start
  static constexpr float kColorInterval = 4.3f;
  static constexpr float kRocketInterval = 3.5f;
  static constexpr int kMaxColorBoxes = 2;
  static constexpr int kMaxRocketBoxes = 3;

  ColorGameController();

  Ref<PartyMatch> match;
  std::string PointName;                // the spawn point just used
  std::string AddName;                  // the spawn point to free
  std::vector<Ref<GameObject>> Points;  // free spawn points
  Prefab currentBox;                    // the template about to be placed
  float ColorTimer = 0;
  float RocketTimer = 0;
  int ColorBoxCount = 0;
  int RocketBoxCount = 0;
  std::array<Ref<Text>, 4> ColorText;          // score labels by colour slot
  std::vector<Ref<GameObject>> SpawnPosition;  // every spawn point, each uniquely named
  Prefab ColorBox;
  Prefab RocketBox;
  ClipPtr SpawnSound;
  Ref<AudioSource> Source;
  // The clock label, faded out on the result screen, whose title takes its place (it keeps its
  // place in the HUD, so the camera does not reframe).
  Ref<Text> clock;

  void Start() override;
  void FixedUpdate() override;
  void Update() override;

  // Named operations.
  void FirstSpawn();
  // Places `currentBox` at a free point; false (nothing placed) when every point is taken.
  bool SpawnWaves();
  void AddPoint();

  // A player took `box`, or it expired: its count drops (never below 0) and its point is free.
  void BoxTaken(const GameObject& box, bool rocketBox);
  // Banked tiles of colour `slot`; ignored once the match is over.
  void AddScore(int slot, int tiles);

  bool running() const;

 private:
  void ShowScores();
};

}  // namespace sg
