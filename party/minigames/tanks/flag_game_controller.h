#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class PartyMatch;
class SpawnDoor;

// Capture the flag's controller, on "Main Camera" after its PartyMatch (a team match: red and
// yellow, with the extra orange bot, against blue and green with the extra violet bot). With
// bots the match has six tanks: the two extra bots (`ExtraBots`: orange, violet) join whenever
// the set-up asks for bots. At the start every tank is retagged with its side's tag ("PlayerRed",
// "PlayerBlue"), which its projectiles hit and its flag and base answer to.
//
// A tank that touches the enemy flag carries it; bringing it to its own base is a capture and
// ends the match. A hit tank disappears and comes back 8 s later through its door; a hit carrier
// sends the flag home. Captures in the same step count together, so equal captures are a draw;
// a match where nobody captures ends as a draw after `MatchLimit` seconds.
class FlagGameController : public Component {
 public:
  FlagGameController();

  static constexpr int kSpawnSlots = 6;
  static constexpr float kRespawnSeconds = 8;

  Ref<PartyMatch> match;
  int RedGoals = 0, BlueGoals = 0;
  std::array<Ref<GameObject>, 2> Flag;  // [0] the red side's flag, [1] the blue side's
  std::array<Ref<SpawnDoor>, kSpawnSlots> Anim;
  std::array<Ref<GameObject>, kSpawnSlots> SpawnTransform;
  std::array<Ref<GameObject>, kSpawnSlots> LightAnimation;
  std::array<bool, kSpawnSlots> IsActive{};
  std::array<Ref<GameObject>, 2> ExtraBots;  // orange, violet
  float MatchLimit = 240;

  void Awake() override;
  void Start() override;
  void Update() override;
  void LateUpdate() override;

  void ActiveRedFlag();
  void ActiveBlueFlag();
  // A flag has been brought home (after RedGoals or BlueGoals grew): the match ends at the end
  // of this frame, with every capture of the frame counted.
  void GameOver();
  void Active(int spawnSlot);

  // The spawn slot of a tank by its name: red 0, orange 1, yellow 2, blue 3, violet 4, green 5.
  static int SpawnSlotOf(std::string_view name);
  // The side a tank plays for by its name ("PlayerRed" or "PlayerBlue").
  static std::string_view SideTagOf(std::string_view name);
  // Whether the set-up brings the two extra bots.
  static bool WantsExtraBots(int playerNumers, int needBot);

 private:
  void ScheduleRespawns();
  void Retag();
  void PlayDoor(int spawnSlot);

  std::vector<Ref<GameObject>> tanks_;
  bool capturePending_ = false;
  float playTime_ = 0;
};

}  // namespace sg
