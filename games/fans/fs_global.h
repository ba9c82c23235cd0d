#pragma once

#include <string>
#include <vector>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Text;

// The match's shared state and its live ranking (on the main camera). `OurPlayers` is kept
// sorted: eaten characters first, then by fan count ascending, so the leaders are at the end.
class FSGlobal : public Component {
 public:
  static bool gamestart;  // the match is running
  std::vector<Ref<GameObject>> OurPlayers;
  int count = 0;  // frames since the last sort

  // The three ranking lines of the HUD.
  Ref<Text> FSFirstText;
  Ref<Text> secondText;
  Ref<Text> thirdtext;

  static inline FSGlobal* instance = nullptr;

  void Awake() override;
  void OnDestroy() override;
  void Update() override;

  // Eaten first, then by fan count ascending; equal counts keep their order.
  void SortPlayers();
  // Eaten: destroyed, or (the player) switched off.
  static bool IsEaten(const Ref<GameObject>& character);
  // A character's shown name (its name holder's), or its object name.
  static std::string ShownName(const GameObject& character);

  // Every character of the match with its shown name, in the scene's order; an eaten computer
  // character keeps the name it last showed.
  struct Entrant {
    Ref<GameObject> character;
    std::string name;
  };
  const std::vector<Entrant>& entrants() const { return entrants_; }

 private:
  void RefreshNames();
  std::vector<Entrant> entrants_;
};

}  // namespace sg
