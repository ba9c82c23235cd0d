/*
 * Runs the race around the runners: it scrolls the camera, takes out those left behind or stuck,
 * and hands the result to the match. Start lists the runners, and MoveCamera sets the scrolling
 * going after a delay. Outside a tournament the race ends in Update, with a finisher or when at
 * most one runner is left. In a tournament the runners report their endings by name, and
 * TournamentCount closes the race once enough are counted.
 */
#include "party/minigames/stickman_run/run_game_controller.h"

#include <algorithm>

#include "party/framework/match_result.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/minigames/stickman_run/background_scroll.h"
#include "party/minigames/stickman_run/player_script.h"
#include "party/minigames/stickman_run/run_standings.h"
#include "party/minigames/stickman_run/run_tags.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/graphics/camera.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"

namespace sg {

namespace {

constexpr float kMoveCameraDelay = 1.7f;
constexpr float kRunSpeeds[2] = {3.5f, 3};
constexpr float kStopSpeeds[2] = {-0.5f, 0};

// A destroyed object can still be reachable for a while, so one waiting for destruction already
// counts as gone.
bool Gone(const Ref<GameObject>& runner) {
  return !runner || runner->isDestroyPending();
}

PlayerScript* RunnerOf(const Ref<GameObject>& runner) {
  if (Gone(runner))
    return nullptr;
  PlayerScript* script = runner->GetComponent<PlayerScript>();
  return script != nullptr && !script->isOut() ? script : nullptr;
}

}  // namespace

RunGameController::RunGameController() {
  ExposeWithArg("AddNameWinner", [this](std::string_view name) { AddNameWinner(name); });
  ExposeWithArg("AddNameLuser", [this](std::string_view name) { AddNameLuser(name); });
  Expose("FinishGame", [this] { FinishGame(); });
  Expose("MoveCamera", [this] { MoveCamera(); });
  Expose("IGameOver", [this] { IGameOver(); });
  Expose("GetFinish", [this] { GetFinish(); });
  Expose("TournamentCount", [this] { TournamentCount(); });
}

bool RunGameController::inTournament() const {
  return PlayerPrefs::GetInt(party_keys::kIsCups, 0) == 1;
}

void RunGameController::Start() {
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
  if (match) {
    PlayerNumers = match->PlayerNumers;
    NeedBot = match->NeedBot;
    match->onStartGame = [this] { StartRace(); };
  }
  transform().SetPosition(StartPos);
  AnimList.assign(Anim.begin(), Anim.end());
  for (const Ref<Animator>& anim : Anim) {
    if (anim)
      anim->Play(run_tags::kStayAnim);
  }
  ActivePlayers.clear();
  // The list is taken once, here, and sets the number a tournament waits for, so the runners must
  // exist by now. ActivePlayers keeps them all, while Players shrinks as they go.
  for (GameObject* runner : GameObject::FindGameObjectsWithTag(PartySlots::kParticipantTag))
    ActivePlayers.emplace_back(runner);
  TournamentPlayerNumers = int(ActivePlayers.size());
  Players = ActivePlayers;
  ListNumber = int(Players.size());
  for (const Ref<GameObject>& runner : ActivePlayers) {
    const int slot = PartySlots::SlotOfName(runner->name());
    // Starts from the runner's own position, so progress is measured from where it stands.
    if (PartySlots::IsValid(slot))
      progress_[size_t(slot)].bestX = runner->transform().position().x;
  }
  Invoke("MoveCamera", kMoveCameraDelay);
}

void RunGameController::StartRace() {
  if (StartLaval)
    StartLaval->SetActive(false);
  for (const Ref<Animator>& anim : Anim) {
    if (anim)
      anim->Play(run_tags::kRunAnimation);
  }
}

void RunGameController::MoveCamera() {
  // The delayed call may come after the race has ended, and must not start the scroll again.
  if (IsGameOver)
    return;
  IsStart = true;
  for (size_t i = 0; i < FP.size(); ++i) {
    if (FP[i])
      FP[i]->Speed = kRunSpeeds[i];
  }
}

void RunGameController::StopBackground() {
  for (size_t i = 0; i < FP.size(); ++i) {
    if (FP[i])
      FP[i]->Speed = kStopSpeeds[i];
  }
}

void RunGameController::ScrollCamera() {
  Vec3 position = transform().position();
  if (position.x >= EndPos.x)
    return;
  float step = Movespeed * Time::deltaTime();
  // Keep the leader in view: a dash must not carry a runner off the screen ahead.
  if (const Camera* view = gameObject().GetComponent<Camera>()) {
    const float halfWidth = view->orthographicSize * view->aspect();
    for (const Ref<GameObject>& runner : Players) {
      if (Gone(runner))
        continue;
      const float beyond = runner->transform().position().x - (position.x + halfWidth - LeadMargin);
      // The camera takes the larger of its steady step and what the leader needs. At x 20 with a
      // half width of 9 and a LeadMargin of 1, the limit is 28, so a runner at 28.5 forces a step
      // of at least 0.5.
      step = std::max(step, beyond);
    }
  }
  position.x += step;
  // Snaps to EndPos exactly; the test at the top then returns early in later frames.
  if (position.x >= EndPos.x) {
    position = EndPos;
    StopBackground();
  }
  transform().SetPosition(position);
}

void RunGameController::DropRemoved() {
  std::erase_if(Players, Gone);
  ListNumber = int(Players.size());
}

void RunGameController::Update() {
  if (IsStart) {
    ScrollCamera();
    DropRemoved();
    // Zero is possible too, when the last runners go in the same frame; IGameOver makes that a
    // tie.
    if (ListNumber <= 1 && !IsGameOver) {
      StopBackground();
      IsStart = false;
      ++TournamentPlayerCount;  // the survivor is accounted for
      IsGameOver = true;
      IGameOver();
    }
  }
  // FinishGame clears IsStart, so a finish is judged here and not as a last survivor above.
  // IsGameOver keeps it to one call.
  if (!names.empty() && !IsGameOver) {
    IsGameOver = true;
    GetFinish();
  }
  TakeOutStragglers();
}

void RunGameController::TakeOutStragglers() {
  if (!match || !match->IsStart || match->IsGameOver || resultMade_)
    return;
  const Camera* view = gameObject().GetComponent<Camera>();
  const Vec3 centre = transform().position();
  const float halfHeight = view != nullptr ? view->orthographicSize : 5;
  const float halfWidth = view != nullptr ? halfHeight * view->aspect() : 9;
  const float dt = Time::deltaTime();
  for (const Ref<GameObject>& runner : ActivePlayers) {
    PlayerScript* script = RunnerOf(runner);
    if (script == nullptr || !script->IsSMove)
      continue;
    const Vec3 at = runner->transform().position();
    // There is no test on the right: being ahead of the view doesn't put a runner out.
    const bool outOfView = at.x < centre.x - halfWidth - LeftBehindMargin ||
                           at.y < centre.y - halfHeight - LeftBehindMargin ||
                           at.y > centre.y + halfHeight + LeftBehindMargin;
    bool stuck = false;
    const int slot = PartySlots::SlotOfName(runner->name());
    if (PartySlots::IsValid(slot)) {
      Progress& p = progress_[size_t(slot)];
      // Small gains don't stop the clock. With a bestX of 10 and a StuckDistance of 0.5, a runner
      // at 10.4 still collects time, and one at 10.5 starts afresh.
      if (at.x >= p.bestX + StuckDistance) {
        p.bestX = at.x;
        p.since = 0;
      } else {
        p.since += dt;
        stuck = p.since >= StuckSeconds;
      }
    }
    // Die leaves ActivePlayers unchanged, so it can be called inside this loop.
    if (outOfView || stuck)
      script->Die(nullptr, false);
  }
}

void RunGameController::FixedUpdate() {
  TournamentCount();
}

void RunGameController::AddNameWinner(std::string_view name) {
  // A name counts once; a repeat would raise the count and close the tournament too early.
  if (std::find(NamesWinner.begin(), NamesWinner.end(), name) != NamesWinner.end())
    return;
  NamesWinner.emplace_back(name);
  ++TournamentPlayerCount;
}

void RunGameController::AddNameLuser(std::string_view name) {
  if (std::find(NamesLuser.begin(), NamesLuser.end(), name) != NamesLuser.end())
    return;
  NamesLuser.emplace_back(name);
  // Runs parallel to NamesLuser: entry i is the frame in which loser i died, so both must grow
  // together.
  deathFrames_.push_back(Time::frameCount());
  ++TournamentPlayerCount;
}

void RunGameController::NoteDeath(std::string_view name) {
  if (std::find(deaths_.begin(), deaths_.end(), name) == deaths_.end())
    deaths_.emplace_back(name);
}

void RunGameController::FinishGame() {
  IsStart = false;
  names.push_back(FinishName);
}

void RunGameController::StopRunner(GameObject& runner) {
  const int slot = PartySlots::SlotOfName(runner.name());
  if (PartySlots::IsValid(slot) && Anim[size_t(slot)])
    Anim[size_t(slot)]->Play(run_tags::kStayAnim);
  if (PlayerScript* script = runner.GetComponent<PlayerScript>())
    script->IsSMove = false;
}

// Lists names from best to worst: the winner, the finishers, those still running, then the dead.
// `add` skips names already listed, so the earliest and best place counts.
std::vector<std::string> RunGameController::PlaceOrder(int winnerSlot) const {
  std::vector<std::string> order;
  auto add = [&order](std::string_view name) {
    if (!name.empty() && std::find(order.begin(), order.end(), name) == order.end())
      order.emplace_back(name);
  };
  if (PartySlots::IsValid(winnerSlot))
    add(PartySlots::ParticipantName(winnerSlot));
  for (const std::string& name : names)
    add(name);
  for (const Ref<GameObject>& runner : ActivePlayers) {
    if (RunnerOf(runner) != nullptr)
      add(runner->name());
  }
  // Read backwards, so the runner that died last places ahead of those that died before it.
  for (auto it = deaths_.rbegin(); it != deaths_.rend(); ++it)
    add(*it);
  return order;
}

void RunGameController::EndOutside(int winnerSlot, bool tie) {
  MatchResult result;
  // An invalid slot becomes a tie, which also keeps it from being used as an index below.
  result.tie = tie || !PartySlots::IsValid(winnerSlot);
  if (!result.tie)
    result.winners[size_t(winnerSlot)] = true;
  bool* flags[] = {&IsRedWin, &IsBlueWin, &IsGreenWin, &IsYellowWin};
  if (!result.tie)
    *flags[winnerSlot] = true;
  for (const Ref<GameObject>& runner : ActivePlayers) {
    if (!Gone(runner))
      StopRunner(*runner);
  }
  if (!match)
    return;
  // The names go in before EndWith, best place first; a tie puts no winner at the front.
  for (const std::string& name : PlaceOrder(result.tie ? -1 : winnerSlot))
    match->AddName(name);
  match->EndWith(result);
}

void RunGameController::IGameOver() {
  if (inTournament())
    return;
  DropRemoved();
  if (Players.size() == 1)
    EndOutside(PartySlots::SlotOfName(Players.front()->name()), false);
  else
    EndOutside(-1, true);
}

void RunGameController::GetFinish() {
  if (inTournament())
    return;
  DropRemoved();
  // Two runners that finish before this check leave two names, which makes a tie.
  if (names.size() == 1)
    EndOutside(PartySlots::SlotOfName(names.front()), false);
  else
    EndOutside(-1, true);
}

void RunGameController::TournamentCount() {
  // Without the zero test an empty race would end at once, since 0 already reaches 0.
  if (!inTournament() || resultMade_ || TournamentPlayerNumers == 0)
    return;
  // Reaching or passing the count: runners that die together can take it past the number.
  if (TournamentPlayerCount < TournamentPlayerNumers)
    return;
  resultMade_ = true;
  IsGameOver = true;
  IsStart = false;
  RunRecord record;
  record.finishers = NamesWinner;
  record.dead = NamesLuser;
  record.deathFrames = deathFrames_;
  for (const Ref<GameObject>& runner : ActivePlayers) {
    // Takes the first runner still in the race, in list order.
    if (RunnerOf(runner) != nullptr) {
      record.survivor = runner->name();
      break;
    }
  }
  const MatchResult result = RunStandings::Tournament(record);
  bool* flags[] = {&IsRedWin, &IsBlueWin, &IsGreenWin, &IsYellowWin};
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    if (result.winners[size_t(slot)])
      *flags[slot] = true;
  }
  for (const Ref<GameObject>& runner : ActivePlayers) {
    if (!Gone(runner))
      StopRunner(*runner);
  }
  if (!match)
    return;
  // If several slots have won, the highest one leads the order.
  int winner = -1;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    if (result.winners[size_t(slot)])
      winner = slot;
  }
  for (const std::string& name : PlaceOrder(winner))
    match->AddName(name);
  match->EndWith(result);
}

}  // namespace sg
