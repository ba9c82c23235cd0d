#pragma once

#include "common/game_pause.h"

namespace sg {

class PartyMatch;

// The pause of a running party match, on the match's object. Outside a tournament the panel
// offers resume, restart and the party menu; inside one resume, and going on to the table with
// the standings so far (this match adds no points) after a confirmation.
class MatchPause : public GamePause {
 public:
  MatchPause();

  Ref<PartyMatch> match;
  Ref<GameObject> FreeButtons;        // restart and menu, outside a tournament
  Ref<GameObject> TournamentButtons;  // "to the table", inside one
  Ref<GameObject> ConfirmTable;       // the confirmation before the table

  void Awake() override;

  // Named operations (the panel's buttons).
  void RestartMatch();
  void ToMenu();
  void AskTable();
  void CancelTable();
  void ToTable();

  // A match that can be paused: started and not over.
  bool canPause() const override;

 protected:
  void OnPaused() override;
  void OnResumed() override;
};

}  // namespace sg
