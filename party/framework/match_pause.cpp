/*
 * Adds the party match's choices to the shared pause. On pausing, the tournament state picks which
 * button group shows, and the operations check that state again, so a restart or menu press is
 * ignored inside a tournament and a table press outside one. The ways out call Leave first and
 * then hand over to the match.
 */
#include "party/framework/match_pause.h"

#include "party/framework/party_keys.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "shell/settings/options_intro.h"

namespace sg {

MatchPause::MatchPause() {
  Expose("RestartMatch", [this] { RestartMatch(); });
  Expose("ToMenu", [this] { ToMenu(); });
  Expose("AskTable", [this] { AskTable(); });
  Expose("CancelTable", [this] { CancelTable(); });
  Expose("ToTable", [this] { ToTable(); });
}

void MatchPause::Awake() {
  // A match set beforehand is kept; otherwise it is taken from the same object, before the base
  // class wakes.
  if (!match)
    match = gameObject().GetComponent<PartyMatch>();
  GamePause::Awake();
}

bool MatchPause::canPause() const {
  return match && match->IsStart && !match->IsGameOver;
}

void MatchPause::OnPaused() {
  const bool tournament = match->inTournament();
  if (FreeButtons)
    FreeButtons->SetActive(!tournament);
  if (TournamentButtons)
    TournamentButtons->SetActive(tournament);
  // A confirmation left open by an earlier pause must not greet the player on the next one.
  if (ConfirmTable)
    ConfirmTable->SetActive(false);
  Haptics::Selection();
}

void MatchPause::OnResumed() {
  if (ConfirmTable)
    ConfirmTable->SetActive(false);
}

void MatchPause::RestartMatch() {
  // The paused check also drops a press that arrives after the game has resumed.
  if (!paused() || !match || match->inTournament())
    return;
  Leave();
  match->RestartButton();
}

void MatchPause::ToMenu() {
  if (!paused() || !match || match->inTournament())
    return;
  Leave();
  match->MainMenuButton();
}

void MatchPause::AskTable() {
  if (paused() && ConfirmTable)
    ConfirmTable->SetActive(true);
}

void MatchPause::CancelTable() {
  if (ConfirmTable)
    ConfirmTable->SetActive(false);
}

void MatchPause::ToTable() {
  if (!paused() || !match || !match->inTournament())
    return;
  // The table adds what this match wrote: nothing, so the standings stay as they were.
  for (int slot = 0; slot < PartySlots::kCount; ++slot)
    PlayerPrefs::SetInt(party_keys::kNewCount[slot], 0);
  // The zeros are stored before the match goes on to the table, so no count from an earlier match
  // is left in those keys.
  Leave();
  match->GetCount();
}

}  // namespace sg
