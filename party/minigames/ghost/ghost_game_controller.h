#pragma once

#include <array>
#include <string_view>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;
class PartyMatch;
struct SlotTable;

// The ghost game on top of the party match (which runs the set-up, the start at 0.5 s and
// 1.2 s, the last one standing, the result and the tournament points). This class lets the
// first scene ghost in when the match starts, takes the figures the ghosts catch (`AddName`),
// keeps the ghosts that come back from them and stops every ghost when the match is over.
class GhostGameController : public Component {
 public:
  Ref<PartyMatch> match;
  std::vector<Ref<GameObject>> GhostObject;  // ghosts placed in the scene; [0] enters at the start
  std::array<Ref<GameObject>, 4> Player;     // the figures by colour slot
  std::array<Ref<GameObject>, 4> Joystick;   // their sticks
  std::array<Ref<GameObject>, 4> AIPlayer;   // bot figures of slots 1, 2 and 3
  // Each colour's badge beside the yard, with its children "Free" and "Caught"; hidden for the
  // colours not in the match.
  std::array<Ref<GameObject>, 4> Status;

  void Start() override;

  // A figure was caught: its name goes to the match once.
  void AddName(std::string_view name);
  // A ghost that came back from a caught figure; it stops with the others at the end.
  void AddGhost(GameObject& ghost);

  bool over() const;
  const SlotTable& slots() const;
  // Every ghost still in the scene, the scene's first.
  std::vector<GameObject*> Ghosts() const;

 private:
  void LetTheGhostIn();
  void ShowCaught(std::string_view name);
  void StopGhosts();
  std::vector<Ref<GameObject>> comeBack_;
};

}  // namespace sg
