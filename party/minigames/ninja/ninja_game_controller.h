#pragma once

#include <array>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class AudioSource;
class GameObject;
class NinjaScript;
class PartyMatch;
class RocketBox;
class Text;

// The ninja's controller, on "Main Camera" after its PartyMatch (which runs the lifecycle: set-up,
// start at 0.5 s and 1.2 s, the last one standing, result, tournament points, and the time scale
// set back to 1 at the end and on the way to the menu). This class adds the boxes, the health
// bars of the colours taking part and the match's time limit.
//
// Boxes: while the match runs, every 3.5 s a box appears at a free spawn point, at most three at
// a time. A box is counted when it is placed: with every point taken the timer keeps running and
// the box comes as soon as a point is free again.
class NinjaGameController : public Component {
 public:
  NinjaGameController();

  Ref<PartyMatch> match;
  std::string PointName;                       // the point the last box took
  std::string AddNewName;                      // the point being freed
  std::vector<Ref<GameObject>> Points;         // free spawn points
  std::vector<Ref<GameObject>> SpawnPosition;  // every spawn point
  Prefab RocketBox;                            // the box template
  ClipPtr SpawnSound;
  Ref<AudioSource> Source;
  float RocketTimer = 0;                      // s since the last box
  int RocketBoxCount = 0;                     // boxes on the field
  std::array<Ref<GameObject>, 4> HealthLine;  // per colour slot
  int ListNumber = 0;                         // ninjas still in
  int boxesOpened = 0;                        // this match, by any head

  // After this much match time the ninjas still in go out weakest first (ragdolls can lie still,
  // and a human who never wakes cannot be reached by anything but a throwing star).
  float TimeLimit = 90;
  Ref<Text> ClockLabel;  // the time left

  static constexpr float kSpawnEvery = 3.5f;
  static constexpr int kMaxBoxes = 3;
  static constexpr float kKnockOutGap = 0.4f;  // s between the groups knocked out at time up
  // Solver passes per physics step while the room is loaded: four ragdolls of ten joints each
  // hold together well enough with half the default, at little more than half the cost.
  static constexpr int kSolverIterations = 5;

  void Start() override;
  void OnDestroy() override;
  void FixedUpdate() override;
  void Update() override;

  // A spawn point is free again (`AddPoint` reads `AddNewName`).
  void AddPoint();
  void AddPoint(std::string_view name);
  // A box left the field (collected or expired) and frees its point.
  void BoxGone(std::string_view pointName);
  // A ninja is out: its name goes to the match.
  void AddName(std::string_view name);
  // A box is on the field (from its Start) until it goes: the bots look for boxes here.
  void BoxPlaced(sg::RocketBox& box);
  // The box still on the field nearest to `from` within `within` units, or null.
  GameObject* NearestBox(Vec3 from, float within) const;

  bool running() const;
  float timeLeft() const;

 private:
  bool SpawnBox();
  void UpdateClock();
  void TimeUp();

  float elapsed_ = 0;  // match time since the start
  bool timeUp_ = false;
  int shownSeconds_ = -1;  // the whole seconds the clock label shows
  float nextKnockOut_ = 0;
  std::vector<std::vector<int>> dropOuts_;  // slots out, one group per frame
  uint64_t lastDropFrame_ = UINT64_MAX;
  std::vector<Ref<sg::RocketBox>> boxes_;
  int solverIterationsBefore_ = 0;  // set back when the room goes
};

}  // namespace sg
