#pragma once

#include "platform/core/component.h"
#include "platform/core/game_object.h"
#include "platform/core/ref.h"

namespace sg {

class PartyMatch;

// The pause of a running party match, on the match's object. Escape (when no other panel is
// open) and a gamepad's Start open `PausePanel` and stop the game clock (time scale 0, so the
// match clock, the physics and the bots all stand still); Escape again resumes. Outside a
// tournament the panel offers resume, restart and the party menu; inside one resume, and going on
// to the table with the standings so far (this match adds no points) after a confirmation.
class MatchPause : public Component {
 public:
  MatchPause();

  Ref<PartyMatch> match;
  Ref<GameObject> PausePanel;
  Ref<GameObject> FreeButtons;        // restart and menu, outside a tournament
  Ref<GameObject> TournamentButtons;  // "to the table", inside one
  Ref<GameObject> ConfirmTable;       // the confirmation before the table

  void Awake() override;
  void Update() override;

  // Named operations (the panel's buttons).
  void Pause();
  void Resume();
  void RestartMatch();
  void ToMenu();
  void AskTable();
  void CancelTable();
  void ToTable();

  bool paused() const { return paused_; }
  // A match that can be paused: started and not over.
  bool canPause() const;

 private:
  void Leave();
  bool paused_ = false;
  float timeScale_ = 1;
};

}  // namespace sg
