/*
 * Runs one match from set-up to result screen, driven by named timers, the per-frame Update and
 * reports from the gameplay. Start turns the stored player count and bot choice into a slot table,
 * then builds roster_, the record of who took part that outlives destroyed objects. Reports fill
 * Names, ColorCount or TeamCount, and GameOver has Decide turn them into a MatchResult. Both
 * GameOver and CrossFinish finish in EndWith, where ended_ lets the first result stand. IsGameOver
 * closes the reports, while ended_ closes EndWith itself.
 */
#include "party/framework/party_match.h"

#include <algorithm>

#include "party/framework/clock_text.h"
#include "party/framework/match_scoring.h"
#include "party/framework/menu_controller.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_participant.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"
#include "shell/ads/show_ads.h"
#include "shell/scene_names.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {
constexpr float kStartAnimationDelay = 0.5f;
constexpr float kStartGameDelay = 1.2f;
// Seconds between UpdateTimer calls, about 60 a second.
constexpr float kClockRate = 0.01667f;
constexpr float kWarningSeconds = 2;
constexpr float kButtonsDelay = 2;
constexpr float kTableDelay = 3;

// An object waiting to be destroyed already counts as gone, so a participant leaves the match
// without waiting for its reference to become empty.
bool Gone(const Ref<GameObject>& object) {
  return !object || object->isDestroyPending();
}

}  // namespace

// Binds the names that timers and buttons call. The strings passed to Invoke, InvokeRepeating and
// CancelInvoke below must match these exactly, so renaming a method means changing both.
// "IGameOver" is a second name for GameOver.
PartyMatch::PartyMatch() {
  Expose("StartAnimation", [this] { StartAnimation(); });
  Expose("StartGame", [this] { StartGame(); });
  Expose("StartCoundownTimer", [this] { StartCoundownTimer(); });
  Expose("UpdateTimer", [this] { UpdateTimer(); });
  ExposeWithArg("AddName", [this](std::string_view name) { AddName(name); });
  Expose("GameOver", [this] { GameOver(); });
  Expose("IGameOver", [this] { GameOver(); });
  Expose("GetButtons", [this] { GetButtons(); });
  Expose("GetCount", [this] { GetCount(); });
  Expose("RestartButton", [this] { RestartButton(); });
  Expose("MainMenuButton", [this] { MainMenuButton(); });
}

// The slot table must exist before EnableParticipants reads it, and participants are switched on
// before the tag search gathers them. Names are copied into roster_ here so that a participant can
// still be placed after its object is destroyed.
void PartyMatch::Start() {
  PlayerNumers = PlayerPrefs::GetInt(party_keys::kPlayerNumers, 0);
  NeedBot = PlayerPrefs::GetInt(party_keys::kNeedBot, 0);
  slots_ = SlotTable::For(PlayerNumers, NeedBot, rules.slots);
  EnableParticipants();

  ActivePlayers.clear();
  roster_.clear();
  for (GameObject* participant : GameObject::FindGameObjectsWithTag(PartySlots::kParticipantTag)) {
    ActivePlayers.emplace_back(participant);
    roster_.push_back({participant, participant->name()});
  }
  Players = ActivePlayers;

  if (!ads)
    ads = ShowAds::OnMainCamera();
  if (!Source) {
    Source = gameObject().GetComponent<AudioSource>();
    if (!Source)
      Source = gameObject().AddComponent<AudioSource>();
  }
  Invoke("StartAnimation", kStartAnimationDelay);
  Invoke("StartGame", kStartGameDelay);
}

void PartyMatch::EnableParticipants() {
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    if (slots_.IsHuman(slot)) {
      SetActive(Player[slot], true);
      SetActive(PlayerJoystick[slot], true);
    } else if (slots_.IsBot(slot)) {
      // Without a bot object of its own, the slot's human object plays the bot; the flag set below
      // tells its PartyParticipant components so. A slot with neither object is skipped.
      GameObject* bot = AIPlayer[slot] ? AIPlayer[slot].get() : Player[slot].get();
      if (bot == nullptr)
        continue;
      bot->SetActive(true);
      for (PartyParticipant* p : bot->GetComponentsInChildren<PartyParticipant>(true))
        p->IsAIPlayer = true;
      if (onBotEnabled)
        onBotEnabled(slot, *bot);
    }
  }
}

// The onMovement hook replaces the default entirely: when it is set, IsSMove is not touched here.
void PartyMatch::SetMovement(GameObject& participant, bool move) {
  if (onMovement) {
    onMovement(participant, move);
    return;
  }
  for (PartyParticipant* p : participant.GetComponentsInChildren<PartyParticipant>(true))
    p->IsSMove = move;
}

void PartyMatch::StartAnimation() {
  SetActive(TimerAnimation, true);
  if (Source && SoundGo)
    Source->PlayOneShot(SoundGo);
}

void PartyMatch::StartGame() {
  // A match can end before this timer fires; starting it then would switch movement back on behind
  // the result screen.
  if (ended_)
    return;
  IsStart = true;
  for (const Ref<GameObject>& participant : ActivePlayers) {
    if (participant)
      SetMovement(*participant, true);
  }
  if (rules.matchLength > 0)
    StartCoundownTimer();
  if (onStartGame)
    onStartGame();
}

void PartyMatch::StartCoundownTimer() {
  time = rules.matchLength;
  const std::string text = ClockText::Format(time);
  for (const Ref<Text>& label : TimerText) {
    if (label)
      label->text = text;
  }
  clockRunning_ = true;
  InvokeRepeating("UpdateTimer", 0, kClockRate);
}

void PartyMatch::UpdateTimer() {
  if (!IsGameOver)
    time -= Time::deltaTime();
  const std::string text = ClockText::Format(time);
  for (const Ref<Text>& label : TimerText) {
    if (label)
      label->text = text;
  }
}

void PartyMatch::Update() {
  std::erase_if(ActivePlayers, Gone);
  if (clockRunning_ && !IsGameOver) {
    // The guard starts at 2 and drops to 0 here, so the warning sounds once, on the first frame
    // with 2 seconds or less left, and not on every frame after it.
    if (time > 0 && time <= kWarningSeconds && CountDownSoundTimer >= 2) {
      if (Source && TimerSound)
        Source->PlayOneShot(TimerSound);
      CountDownSoundTimer = 0;
    }
    if (time <= 0) {
      time = 0;
      GameOver();
    }
  }
  // Waits for IsStart so that a match is not decided during the start countdown. The count can
  // fall straight from 2 to 0 when the last two leave in the same frame, hence <= 1 rather than ==
  // 1.
  if (rules.kind == MatchKind::kElimination && IsStart && !IsGameOver) {
    DropLeavers();
    if (Players.size() <= 1)
      GameOver();
  }
}

PartyMatch::Entry* PartyMatch::FindEntry(std::string_view name) {
  for (Entry& e : roster_) {
    if (e.name == name)
      return &e;
  }
  return nullptr;
}

// Sets the flag itself before calling AddName, because AddName returns early for a name already
// listed and would then leave the entry in the match.
void PartyMatch::MarkOut(Entry& entry) {
  if (entry.out)
    return;
  entry.out = true;
  AddName(entry.name);
}

// Catches participants that were destroyed without a LeaveMatch report, then rebuilds Players from
// the roster, so changes made to Players elsewhere do not last.
void PartyMatch::DropLeavers() {
  for (Entry& e : roster_) {
    if (!e.out && Gone(e.object))
      MarkOut(e);
  }
  Players.clear();
  for (const Entry& e : roster_) {
    if (!e.out)
      Players.push_back(e.object);
  }
}

void PartyMatch::AddName(std::string_view name) {
  // A participant reported twice (two hits in one step) leaves once; nothing changes after the
  // end of the match.
  if (IsGameOver || std::find(Names.begin(), Names.end(), name) != Names.end())
    return;
  Names.emplace_back(name);
  // Runs parallel to Names: both must grow together, since Decide uses the same index for the two.
  nameFrames_.push_back(Time::frameCount());
  if (rules.kind == MatchKind::kElimination) {
    if (Entry* e = FindEntry(name))
      e->out = true;
  }
}

void PartyMatch::LeaveMatch(GameObject& participant) {
  for (Entry& e : roster_) {
    // Compares the object, not its name, so the right entry leaves even if two participants share
    // a name.
    if (e.object.get() == &participant) {
      MarkOut(e);
      return;
    }
  }
}

void PartyMatch::AddScore(int slot, int amount) {
  if (IsGameOver || !PartySlots::IsValid(slot))
    return;
  ColorCount[slot] += amount;
  // A target of 0 means no target. The test is >= because an amount above 1 can jump past it: 9
  // plus 2 ends a match to 10.
  if (rules.targetScore > 0 && ColorCount[slot] >= rules.targetScore)
    GameOver();
}

void PartyMatch::AddTeamScore(int team, int amount) {
  if (IsGameOver || team < 0 || team > 1)
    return;
  TeamCount[team] += amount;
  if (rules.targetScore > 0 && TeamCount[team] >= rules.targetScore)
    GameOver();
}

// Outside a tournament the first finisher ends the match at once, with an order holding just that
// slot. In a tournament the name is recorded and GameOver decides whether to wait: with four live
// cars, the first three finishes return early and the fourth produces the result.
void PartyMatch::CrossFinish(std::string_view name) {
  if (IsGameOver)
    return;
  if (inTournament()) {
    if (std::find(Names.begin(), Names.end(), name) != Names.end())
      return;  // a car reported twice finishes once
    AddName(name);
    GameOver();
    return;
  }
  IsGameOver = true;
  EndWith(MatchScoring::FinishingOrder(slots_, {PartySlots::SlotOfName(name)}));
}

// Counted afresh on each call, so a car destroyed during the race lowers the number of finishes
// GameOver waits for.
int PartyMatch::LiveParticipants() const {
  return int(std::count_if(ActivePlayers.begin(), ActivePlayers.end(),
                           [](const Ref<GameObject>& p) { return !Gone(p); }));
}

void PartyMatch::GameOver() {
  if (IsGameOver)
    return;
  // In a tournament the race goes on until every car is in; each finish still gets its advert.
  if (rules.kind == MatchKind::kFinishingOrder && inTournament() &&
      int(Names.size()) < LiveParticipants()) {
    if (ads)
      ads->CallShowAds();
    return;
  }
  IsGameOver = true;
  EndWith(Decide());
}

MatchResult PartyMatch::Decide() const {
  switch (rules.kind) {
    case MatchKind::kScore:
      return MatchScoring::Score(slots_, ColorCount);
    case MatchKind::kTeam:
      return MatchScoring::Team(slots_, TeamCount[0], TeamCount[1]);
    case MatchKind::kFinishingOrder: {
      std::vector<int> order;
      for (const std::string& name : Names)
        order.push_back(PartySlots::SlotOfName(name));
      return MatchScoring::FinishingOrder(slots_, order);
    }
    case MatchKind::kElimination:
      break;
  }
  // Names that left in the same frame form one group. Exits in frames 10, 10 and 15 give two
  // groups, the first with two slots and the second with one.
  std::vector<std::vector<int>> groups;
  for (size_t i = 0; i < Names.size(); ++i) {
    if (i == 0 || nameFrames_[i] != nameFrames_[i - 1])
      groups.emplace_back();
    groups.back().push_back(PartySlots::SlotOfName(Names[i]));
  }
  int survivor = -1;
  int left = 0;
  for (const Entry& e : roster_) {
    if (!e.out) {
      ++left;
      survivor = PartySlots::SlotOfName(e.name);
    }
  }
  // A survivor is passed on only when exactly one entry is left; with none, or with several when
  // the match is ended early, it is -1.
  return MatchScoring::Elimination(slots_, groups, left == 1 ? survivor : -1);
}

// The guard is ended_ and not IsGameOver, because GameOver and CrossFinish have already set
// IsGameOver when they call this. result_ is stored before anything else runs, as ResultEntries
// reads it below.
void PartyMatch::EndWith(const MatchResult& result) {
  if (ended_)
    return;
  ended_ = true;
  IsGameOver = true;
  IsStart = false;
  result_ = result;
  CancelInvoke("UpdateTimer");

  SetActive(GameOverPanel, true);
  if (BGMusic) {
    for (AudioSource* music : BGMusic->GetComponentsInChildren<AudioSource>(true))
      music->Stop();
  }
  SetActive(GameOverTie, result.tie);
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    if (!result.winners[slot])
      continue;
    SetActive(WinObject[slot], true);
    SetWinFlag(slot);
  }
  const bool tournament = inTournament();
  if (tournament) {
    // Written for all four slots, winners or not, and before the delayed GetCount loads the table
    // scene.
    for (int slot = 0; slot < PartySlots::kCount; ++slot)
      PlayerPrefs::SetInt(party_keys::kNewCount[slot], result.points[slot]);
  }
  for (const Ref<GameObject>& participant : ActivePlayers) {
    if (participant)
      SetMovement(*participant, false);
  }
  if (tournament)
    Invoke("GetCount", kTableDelay);
  else
    Invoke("GetButtons", kButtonsDelay);
  if (ads)
    ads->CallShowAds();
  if (rules.resetTimeScale)
    Time::SetTimeScale(1);
  WriteResultLine(SceneManager::activeSceneName(), ResultEntries());
  if (onGameOver)
    onGameOver(result_);
}

void PartyMatch::SetWinFlag(int slot) {
  // The order must follow the slot numbers: 0 red, 1 blue, 2 green, 3 yellow. The slot is not
  // checked here, so callers must pass 0 to 3.
  bool* flags[] = {&IsRedWin, &IsBlueWin, &IsGreenWin, &IsYellowWin};
  *flags[slot] = true;
}

bool PartyMatch::IsWinner(int slot) const {
  const bool flags[] = {IsRedWin, IsBlueWin, IsGreenWin, IsYellowWin};
  // The validity test comes first, so a bad slot gives false instead of reading outside the array.
  return PartySlots::IsValid(slot) && flags[slot];
}

// Reads the store on each call rather than keeping a copy; neverInTournament overrides a running
// tournament.
bool PartyMatch::inTournament() const {
  return !rules.neverInTournament && PlayerPrefs::GetInt(party_keys::kIsCups, 0) == 1;
}

void PartyMatch::GetButtons() {
  SetActive(GameOverButtons, true);
}

void PartyMatch::GetCount() {
  SceneManager::LoadScene(rules.tableScene);
}

void PartyMatch::PlayButtonSound() {
  if (Source && ButtonSound)
    Source->PlayOneShot(ButtonSound);
  Haptics::Selection();
}

void PartyMatch::RestartButton() {
  PlayButtonSound();
  // The set-up and tournament keys stay in the store, so the same match is played again.
  SceneManager::LoadScene(SceneManager::activeSceneIndex());
}

void PartyMatch::MainMenuButton() {
  PlayButtonSound();
  // isOpenMap is static, so the value survives the scene change and the menu can read it. A rule
  // of 0 leaves the earlier value alone.
  if (rules.openMapOnMenu != 0)
    MenuController::isOpenMap = rules.openMapOnMenu;
  if (rules.resetTimeScale)
    Time::SetTimeScale(1);
  SceneManager::LoadScene(scenes::kPartyMenu);
}

}  // namespace sg
