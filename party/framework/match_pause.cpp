#include "party/framework/match_pause.h"

#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "platform/input/input.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "platform/time/time.h"
#include "platform/ui/modal_panel.h"
#include "shell/settings/options_intro.h"

namespace sg {

MatchPause::MatchPause() {
  Expose("Pause", [this] { Pause(); });
  Expose("Resume", [this] { Resume(); });
  Expose("RestartMatch", [this] { RestartMatch(); });
  Expose("ToMenu", [this] { ToMenu(); });
  Expose("AskTable", [this] { AskTable(); });
  Expose("CancelTable", [this] { CancelTable(); });
  Expose("ToTable", [this] { ToTable(); });
}

void MatchPause::Awake() {
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
  if (!gameObject().GetComponent<EscapeAction>()) {
    gameObject().AddComponent<EscapeAction>()->action = [this] {
      if (!canPause())
        return false;
      Pause();
      return true;
    };
  }
}

bool MatchPause::canPause() const {
  return match && match->IsStart && !match->IsGameOver;
}

void MatchPause::Update() {
  if (!Input::GetKeyDown("GamepadStart"))
    return;
  if (paused_)
    Resume();
  else if (canPause())
    Pause();
}

void MatchPause::Pause() {
  if (paused_ || !canPause())
    return;
  paused_ = true;
  timeScale_ = Time::timeScale();
  Time::SetTimeScale(0);
  const bool tournament = match->inTournament();
  if (FreeButtons)
    FreeButtons->SetActive(!tournament);
  if (TournamentButtons)
    TournamentButtons->SetActive(tournament);
  if (ConfirmTable)
    ConfirmTable->SetActive(false);
  if (PausePanel)
    PausePanel->SetActive(true);
  Haptics::Selection();
}

void MatchPause::Resume() {
  if (!paused_)
    return;
  paused_ = false;
  Time::SetTimeScale(timeScale_);
  if (ConfirmTable)
    ConfirmTable->SetActive(false);
  if (PausePanel)
    PausePanel->SetActive(false);
}

void MatchPause::Leave() {
  paused_ = false;
  Time::SetTimeScale(1);
}

void MatchPause::RestartMatch() {
  if (!paused_ || !match || match->inTournament())
    return;
  Leave();
  match->RestartButton();
}

void MatchPause::ToMenu() {
  if (!paused_ || !match || match->inTournament())
    return;
  Leave();
  match->MainMenuButton();
}

void MatchPause::AskTable() {
  if (paused_ && ConfirmTable)
    ConfirmTable->SetActive(true);
}

void MatchPause::CancelTable() {
  if (ConfirmTable)
    ConfirmTable->SetActive(false);
}

void MatchPause::ToTable() {
  if (!paused_ || !match || !match->inTournament())
    return;
  // The table adds what this match wrote: nothing, so the standings stay as they were.
  for (int slot = 0; slot < PartySlots::kCount; ++slot)
    PlayerPrefs::SetInt(party_keys::kNewCount[slot], 0);
  Leave();
  match->GetCount();
}

}  // namespace sg
