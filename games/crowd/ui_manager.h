#pragma once

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class KilledBy;
class Service;
class TimeOut;

// The crowd scene's four panels, one showing at a time, and the buttons that leave them.
class UIManager : public Component {
 public:
  UIManager();

  Ref<GameObject> menuPanel;
  Ref<GameObject> ingamePanel;
  Ref<GameObject> timeOutPanel;
  Ref<GameObject> killedByPanel;
  Ref<Service> service;

  // The match ended by the clock or with one group left: the final table.
  void TimeOut();
  // The player's group was eliminated.
  void KilledBy();
  // The menu leaves to the hub; any other panel starts the city again.
  void Back();
  void Restart();
  // Shows `panel` and hides the others.
  void ShowOnly(const Ref<GameObject>& panel);
  bool Showing(const Ref<GameObject>& panel) const;

 private:
  void Advert();
};

}  // namespace sg
