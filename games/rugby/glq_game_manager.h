#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"
#include "platform/math/quat.h"
#include "platform/time/routine.h"

namespace sg {

class CanvasScript;
class Service;

// A start point on the field: where a runner stands and which way it faces.
struct SpawnPoint {
  Vec3 position;
  Quat rotation;
};

// The match: the clock, the scores, the placement of the runners and the ball, and the reset of
// the field after every try.
class GLQGameManager : public Component {
 public:
  static inline Ref<GLQGameManager> instance;

  std::vector<SpawnPoint> teamASpawnPos;
  std::vector<SpawnPoint> teamBSpawnPos;
  Prefab teamAPlayerTemplate;
  Prefab teamBPlayerTemplate;
  Prefab ballTemplate;
  Prefab playerTemplate;
  std::vector<Ref<GameObject>> teamA;
  std::vector<Ref<GameObject>> teamB;
  Ref<GameObject> TeamAgroup;
  Ref<GameObject> TeamBgroup;
  float timeLeft = 90;  // game seconds
  static inline std::string timer;
  bool gameOver = false;
  int teamAScore = 0;
  int teamBScore = 0;
  Ref<CanvasScript> cScript;
  // A bot's try has been counted since the last reset.
  bool AddScore = false;
  Ref<GameObject> player;
  bool isShowAds = false;
  Ref<Service> service;
  int numB = 1;

  // Where the player's runner and the ball start.
  static constexpr Vec3 kPlayerStart{-10, 1.55f, 0};
  static constexpr Vec3 kBallStart{0, 0.2f, 0};
  static constexpr float kTeamsDelay = 0.1f;
  static constexpr float kReinforcementDelay = 2;
  static constexpr float kResetWait = 0.5f;  // game time, at the try's slow motion

  GLQGameManager();
  void Awake() override;
  void Start() override;
  void Update() override;

  void FirstStep();
  void CreateTeams();
  void CleaningAll();
  void CreatingPlayers(const std::vector<SpawnPoint>& points, bool isTeamA, const Prefab& prefab,
                       const std::string& prefix);
  void CreatePlayerTeamB();
  void ResetPosition(GameObject* group);
  void TimeCounter();
  // Whole minutes and seconds, two digits each: "01 : 05".
  static std::string FormatClock(float seconds);

  // A try by the player's runner (counted by its controller) or by a bot (counted once per
  // reset): the win camera shows the scorer and the field is reset.
  void PlayerTry(GameObject& scorer);
  void BotTry(bool teamA, GameObject& scorer);
  // A red bot knocked away by the player is replaced after kReinforcementDelay.
  void ScheduleReinforcement();
  bool resetting() const { return resetting_; }

 private:
  void StartReset(GameObject& scorer);
  Routine Reset();
  // Transcript lines for tests and scripts: each counted try, and each field placed.
  void AnnounceTry(const GameObject& scorer);
  void AnnounceField();
  bool resetting_ = false;
};

}  // namespace sg
