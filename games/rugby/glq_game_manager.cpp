/*
 * Runs the match: the clock, the scores and the life of the field. FirstStep places the player's
 * runner and the ball, points the camera at the runner and schedules CreateTeams for the bots. A
 * try goes through PlayerTry or BotTry to StartReset, which slows time and starts a single Reset
 * coroutine; that clears the field and calls FirstStep again. The clock runs only while the
 * canvas's startGame is set, and after gameOver no more bots are created and the reset lays out no
 * new field.
 */
#include "games/rugby/glq_game_manager.h"

#include <cstdio>

#include "games/rugby/ai_controller.h"
#include "games/rugby/canvas_script.h"
#include "games/rugby/character_animations.h"
#include "games/rugby/data.h"
#include "games/rugby/glq_camera_controller.h"
#include "games/rugby/rugby_keys.h"
#include "games/rugby/win_camera.h"
#include "platform/core/game_object.h"
#include "platform/log/log.h"
#include "platform/physics3d/rigidbody.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/service.h"

namespace sg {

namespace {

// Steering speeds of new bots: 2, 3 or 4 units/s.
float DrawSpeed() {
  return float(Random::Range(2, 5));
}

}  // namespace

GLQGameManager::GLQGameManager() {
  // CreateTeams and CreatePlayerTeamB are also scheduled and cancelled by these strings through
  // Invoke and CancelInvoke, so the spellings must agree.
  Expose("FirstStep", [this] { FirstStep(); });
  Expose("CreateTeams", [this] { CreateTeams(); });
  Expose("CreatePlayerTeamB", [this] { CreatePlayerTeamB(); });
}

void GLQGameManager::Awake() {
  instance = this;
}

void GLQGameManager::Start() {
  cScript = CanvasScript::instance;
  Time::SetTimeScale(rugby_keys::kMatchTimeScale);
  player = GameObject::FindWithTag(rugby_keys::kPlayerTag);
  timer = FormatClock(timeLeft);
}

void GLQGameManager::Update() {
  if (cScript && cScript->startGame)
    TimeCounter();
  // Runs every frame, so a blue bot that was switched off comes back at the next update, even
  // after the clock has run out.
  ResetPosition(TeamAgroup);
  if (gameOver && !isShowAds) {
    // Set whether or not a service is found, so the request is tried only once per match.
    isShowAds = true;
    if (Service* bridge = service ? service.get() : Service::instance.get())
      bridge->CallShowAds();
  }
}

std::string GLQGameManager::FormatClock(float seconds) {
  // Fractions are cut off and negative times become 0: 65.9 gives "01 : 05", and the last second
  // of play already reads "00 : 00".
  const int whole = seconds > 0 ? int(seconds) : 0;
  char text[16];
  std::snprintf(text, sizeof text, "%02d : %02d", whole / 60, whole % 60);
  return text;
}

void GLQGameManager::TimeCounter() {
  if (gameOver)
    return;
  timeLeft -= Time::deltaTime();
  if (timeLeft < 0) {
    gameOver = true;
    timer = FormatClock(0);
    return;
  }
  timer = FormatClock(timeLeft);
}

void GLQGameManager::FirstStep() {
  if (playerTemplate) {
    GameObject* runner = playerTemplate.Instantiate(kPlayerStart, Quat::Euler(0, 90, 0), nullptr);
    // Needed for every new field, because CleaningAll destroyed the runner the camera followed
    // before.
    if (GameObject* cameraObject = GameObject::FindWithTag("MainCamera")) {
      if (auto* follow = cameraObject->GetComponent<GLQCameraController>()) {
        follow->SetEnabled(true);
        follow->target = runner;
      }
    }
  }
  if (ballTemplate)
    ballTemplate.Instantiate(kBallStart, Quat::Euler(90, 0, 0), nullptr);
  // The bots come slightly later than the runner and the ball. CleaningAll cancels this pending
  // call, so a field being cleared does not receive its teams late.
  Invoke("CreateTeams", kTeamsDelay);
}

void GLQGameManager::CreateTeams() {
  // The clock may have run out during the wait.
  if (gameOver)
    return;
  CreatingPlayers(teamASpawnPos, true, teamAPlayerTemplate, "TeamA");
  CreatingPlayers(teamBSpawnPos, false, teamBPlayerTemplate, "TeamB");
  AnnounceField();
}

void GLQGameManager::CreatingPlayers(const std::vector<SpawnPoint>& points, bool isTeamA,
                                     const Prefab& prefab, const std::string& prefix) {
  if (!prefab)
    return;
  GameObject* group = isTeamA ? TeamAgroup.get() : TeamBgroup.get();
  for (size_t i = 0; i < points.size(); ++i) {
    GameObject* bot = prefab.Instantiate(points[i].position, points[i].rotation, group);
    bot->SetName(prefix + std::to_string(i));
    if (auto* data = bot->GetComponent<Data>())
      data->isTeamA = isTeamA;
    if (auto* steering = bot->GetComponent<AIController>())
      steering->speed = DrawSpeed();
    (isTeamA ? teamA : teamB).emplace_back(bot);
  }
}

void GLQGameManager::CreatePlayerTeamB() {
  // With fewer than two points n - 2 would wrap round to a huge index, as size_t has no negative
  // values.
  if (gameOver || !teamBPlayerTemplate || teamBSpawnPos.size() < 2)
    return;
  const size_t n = teamBSpawnPos.size();
  // numB starts at 1 and grows with each reinforcement, so the entries alternate between the two
  // rear points: with six points the indices are 4, 5, 4 and so on.
  const SpawnPoint& at = teamBSpawnPos[numB % 2 == 1 ? n - 2 : n - 1];
  GameObject* bot = teamBPlayerTemplate.Instantiate(at.position, at.rotation, TeamBgroup.get());
  if (auto* data = bot->GetComponent<Data>())
    data->isTeamA = false;
  if (auto* steering = bot->GetComponent<AIController>())
    steering->speed = DrawSpeed();
  teamB.emplace_back(bot);
  ++numB;
}

void GLQGameManager::ScheduleReinforcement() {
  Invoke("CreatePlayerTeamB", kReinforcementDelay);
}

void GLQGameManager::ResetPosition(GameObject* group) {
  if (group == nullptr || teamASpawnPos.size() < 2)
    return;
  const size_t n = teamASpawnPos.size();
  for (Transform* child : group->transform().children()) {
    GameObject& bot = child->gameObject();
    // Only bots that are switched off are brought back; one already due for destruction is left
    // alone.
    if (bot.activeSelf() || bot.isDestroyPending())
      continue;
    bot.SetActive(true);
    if (auto* body = bot.GetComponent<Rigidbody>())
      body->SetIsKinematic(true);
    if (auto* anims = bot.GetComponent<CharacterAnimations>())
      anims->currentState = CharacterAnimations::WithBallRunning;
    // Place and facing are drawn separately from the last two points, so a bot may stand at one
    // and face as the other says. With six points each draw gives index 4 or 5.
    const SpawnPoint& place = teamASpawnPos[n - 2 + size_t(Random::Range(0, 2))];
    const SpawnPoint& turn = teamASpawnPos[n - 2 + size_t(Random::Range(0, 2))];
    bot.transform().SetPosition(place.position);
    bot.transform().SetRotation(turn.rotation);
  }
}

void GLQGameManager::CleaningAll() {
  for (std::vector<Ref<GameObject>>* side : {&teamA, &teamB}) {
    // A red bot knocked away earlier may already be destroyed, so each reference is tested first.
    // Clearing the list lets CreateTeams start from an empty side.
    for (const Ref<GameObject>& bot : *side) {
      if (bot)
        Destroy(bot.get());
    }
    side->clear();
  }
  for (GameObject* runner : GameObject::FindGameObjectsWithTag(rugby_keys::kPlayerTag))
    Destroy(runner);
  // A ball lying loose goes too: a new field has exactly one ball.
  for (GameObject* ball : GameObject::FindGameObjectsWithTag(rugby_keys::kBallTag))
    Destroy(ball);
  // A replacement due for a bot of the old field would be one red runner too many.
  CancelInvoke("CreatePlayerTeamB");
  CancelInvoke("CreateTeams");
}

void GLQGameManager::PlayerTry(GameObject& scorer) {
  ++teamAScore;
  AnnounceTry(scorer);
  StartReset(scorer);
}

void GLQGameManager::BotTry(bool teamA, GameObject& scorer) {
  // AddScore stays set until Reset clears it, so further bot contacts in between leave the score
  // alone but still show their scorer.
  if (!AddScore) {
    ++(teamA ? teamAScore : teamBScore);
    AddScore = true;
    AnnounceTry(scorer);
  }
  StartReset(scorer);
}

void GLQGameManager::AnnounceTry(const GameObject& scorer) {
  Log::Event("rugby try " + std::to_string(teamAScore) + ":" + std::to_string(teamBScore) + " by " +
             scorer.name());
}

void GLQGameManager::StartReset(GameObject& scorer) {
  if (WinCamera* win = WinCamera::instance.get())
    win->ShowTry(scorer);
  Time::SetTimeScale(rugby_keys::kTryTimeScale);
  // One reset at a time: a second contact with the end zone during the slow motion only shows
  // the scorer again.
  if (resetting_)
    return;
  resetting_ = true;
  StartCoroutine(Reset());
}

Routine GLQGameManager::Reset() {
  // The wait is in scaled time, so it lasts longer on a real clock: at a scale of 0.5, for
  // instance, 0.5 s would take 1 s.
  co_await WaitForSeconds{kResetWait};
  // The flag, the time scale and the win camera are restored before the gameOver test, so a try
  // just before the final whistle does not leave the result screen in slow motion.
  resetting_ = false;
  Time::SetTimeScale(rugby_keys::kMatchTimeScale);
  if (WinCamera* win = WinCamera::instance.get())
    win->Hide();
  AddScore = false;
  // After the final whistle the result screen has cleared the field; nothing comes back.
  if (gameOver)
    co_return;
  // Clearing has to come first: it destroys runners and balls by tag and would take the newly
  // placed ones too.
  CleaningAll();
  FirstStep();
}

void GLQGameManager::AnnounceField() {
  int balls = 0;
  for (GameObject* ball : GameObject::FindGameObjectsWithTag(rugby_keys::kBallTag))
    balls += ball->isDestroyPending() ? 0 : 1;
  int blue = 0, red = 0;
  for (const Ref<GameObject>& bot : teamA)
    blue += bot ? 1 : 0;
  for (const Ref<GameObject>& bot : teamB)
    red += bot ? 1 : 0;
  Log::Event("rugby field balls=" + std::to_string(balls) + " blue=" + std::to_string(blue) +
             " red=" + std::to_string(red));
}

}  // namespace sg
