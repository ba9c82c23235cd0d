/*
 * Shared engine of the tournament tables: it reads the series state, times the reveal of points,
 * drives each slot's figure and labels, and ends in the next game or the final banner. A subclass
 * calls ReadSeries and then starts RevealSequence, which hands each group to RevealGroup and
 * finally calls EndTournament. That override is expected to store the totals and call FinishStep,
 * which either loads a scene or crowns the leaders and later shows the menu button. References to
 * scene objects are mostly tested first, so a table may lack some of them.
 */
#include "party/framework/tournament/tournament_table.h"

#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/framework/tournament/table_rules.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/prefs/pref_store.h"
#include "platform/random/random.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "shell/scene_names.h"

namespace sg {

namespace {

constexpr float kFirstReveal = 0.2f;
constexpr float kRevealInterval = 2;
constexpr float kStepDelay = 2.5f;
constexpr float kMenuButtonDelay = 2;

bool English() {
  return PlayerPrefs::GetString("Language") == "English";
}

}  // namespace

// FinishStep's Invoke finds ShowMenuButton by its string name, so the spelling here and there must
// agree.
TournamentTable::TournamentTable() {
  Expose("MainMenuButton", [this] { MainMenuButton(); });
  Expose("ShowMenuButton", [this] { ShowMenuButton(); });
  Expose("EndTournament", [this] { EndTournament(); });
}

void TournamentTable::Awake() {
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
}

void TournamentTable::Start() {
  SetActive(ButtonMenu, false);
  SetActive(ChampionBanner, false);
}

void TournamentTable::ReadSeries(int seriesLength) {
  // The stored count is that of the matches before this one: a stored 0 makes this the table after
  // match 1.
  TournamentLevelCount = PlayerPrefs::GetInt(party_keys::kTournamentLevelCount) + 1;
  std::string* names[] = {&Level2name, &Level3name, &Level4name, &Level5name};
  // Names start at game 2, so game 2 uses key 0 and game 5 uses key 3.
  for (int game = 2; game <= 5; ++game)
    *names[game - 2] = PlayerPrefs::GetString(party_keys::kLevelName[game - 2]);
  PlayerNumers = PlayerPrefs::GetInt(party_keys::kPlayerNumers);

  if (ProgressText) {
    const std::string n = std::to_string(TournamentLevelCount);
    const std::string of = std::to_string(seriesLength);
    const std::string english = "Match " + n + " of " + of;
    ProgressText->text = English() ? english : "第 " + n + " 场 / 共 " + of + " 场 · " + english;
  }
  ShowNextGame(seriesLength);
}

void TournamentTable::ShowNextGame(int seriesLength) {
  if (!NextGameText)
    return;
  // In a series of three, the table after match 1 announces game 2, and the one after match 3
  // hides the label.
  const bool last = TournamentLevelCount >= seriesLength;
  NextGameText->gameObject().SetActive(!last);
  if (last)
    return;
  const std::string title = PartyMiniGames::Title(LevelName(TournamentLevelCount + 1), English());
  NextGameText->text = English() ? "Next: " + title : "下一场：" + title;
}

const std::string& TournamentTable::LevelName(int game) const {
  // Static because the function returns a reference, which must outlive the call for numbers
  // outside 2 to 5.
  static const std::string kNone;
  switch (game) {
    case 2:
      return Level2name;
    case 3:
      return Level3name;
    case 4:
      return Level4name;
    case 5:
      return Level5name;
    default:
      return kNone;
  }
}

// The groups are taken by value so that the coroutine owns them across its waits; a reference to
// the caller's temporary would dangle. Two groups are revealed at about 0.2 s and 2.2 s, and
// EndTournament follows at about 4.7 s.
Routine TournamentTable::RevealSequence(std::vector<std::vector<int>> groups) {
  co_await WaitForSeconds(kFirstReveal);
  for (size_t i = 0; i < groups.size(); ++i) {
    if (i > 0)
      co_await WaitForSeconds(kRevealInterval);
    RevealGroup(groups[i]);
  }
  co_await WaitForSeconds(kStepDelay);
  EndTournament();
}

void TournamentTable::PlaySound(const ClipPtr& clip) {
  if (Source && clip)
    Source->PlayOneShot(clip);
}

void TournamentTable::HideCover(int slot) {
  SetActive(BlackLight[slot], false);
}

void TournamentTable::ShowTotal(int slot, int total) {
  if (CountText[slot])
    CountText[slot]->text = std::to_string(total);
}

void TournamentTable::ShowGain(int slot, int points, int total) {
  SetActive(Stars[slot], true);
  SetActive(PlusObj[slot], true);
  if (CountText[slot] && PlusCountText) {
    GameObject* label = PlusCountText.Instantiate(&CountText[slot]->gameObject());
    if (Text* text = label != nullptr ? label->GetComponentInChildren<Text>() : nullptr)
      text->text = "+" + std::to_string(points);
  }
  ShowTotal(slot, total);
  // Range leaves out its upper bound, so this picks WinDance1 to WinDance5.
  if (Anim[slot])
    Anim[slot]->Play("WinDance" + std::to_string(Random::Range(1, 6)));
}

void TournamentTable::ShowLoss(int slot) {
  if (Anim[slot])
    Anim[slot]->Play("SadAnimation" + std::to_string(Random::Range(1, 4)));
}

void TournamentTable::FinishStep(const TournamentStep& step, const std::vector<int>& leaders) {
  // Runs ahead of the branch so that the results are cleared on the final table too.
  for (std::string_view key : party_keys::kNewCount)
    PlayerPrefs::SetInt(key, 0);
  if (!step.final) {
    // Saved before the scene changes, since the next table's ReadSeries builds its match number
    // from this key.
    PlayerPrefs::SetInt(party_keys::kTournamentLevelCount, step.storeCount);
    SceneManager::LoadScene(LevelName(step.nextGame));
    return;
  }
  PlaySound(WinnerSound);
  Crown(leaders);
  Invoke("ShowMenuButton", kMenuButtonDelay);
}

// Joins the colours in the order of the leaders; an empty English string marks the first name,
// which gets no separator. Slots 0 and 2 give two names and a count of 2, hence "win!".
ChampionNames TournamentTable::Champions(const std::vector<int>& leaders) const {
  ChampionNames names;
  for (int slot : leaders) {
    if (!names.english.empty()) {
      names.chinese += "、";
      names.english += " & ";
    }
    names.chinese += PartySlots::ChineseColourName(slot);
    names.english += PartySlots::ColourName(slot);
  }
  names.count = int(leaders.size());
  return names;
}

void TournamentTable::Crown(const std::vector<int>& leaders) {
  for (int slot : leaders) {
    if (Anim[slot])
      Anim[slot]->Play("Winner");
    SetActive(Confetti[slot], true);
  }
  if (ChampionText && !leaders.empty()) {
    const ChampionNames names = Champions(leaders);
    const std::string english = names.english + (names.count == 1 ? " wins!" : " win!");
    ChampionText->text = English() ? english : names.chinese + " 夺冠！ " + english;
  }
  // With no leaders the banner stays hidden and its text is left alone.
  SetActive(ChampionBanner, !leaders.empty());
}

void TournamentTable::ShowMenuButton() {
  SetActive(ButtonMenu, true);
}

void TournamentTable::MainMenuButton() {
  PlaySound(ButtonSound);
  SceneManager::LoadScene(scenes::kPartyMenu);
}

}  // namespace sg
