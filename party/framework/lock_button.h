#pragma once

#include <string>

#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class GameObject;

// The lock over a game button of the menu (a child of that button). While rewarded videos are
// offered ("videoAppear" = 1) it covers the button until the store holds the button's name under
// the key of that name; a press on it asks the host for rewarded video request 14. When videos
// are not offered every game is open. It hides its cover rather than its own object, so a host
// answer that arrives later still shows it.
class LockButton : public Component {
 public:
  LockButton();
  Ref<GameObject> cover;  // the shade, the lock icon and the button that asks for the video
  Ref<GameObject> hiddenWhileLocked;  // what the cover's pill would clash with (the 1P-4P chips)

  void Start() override;
  void Update() override;
  void UnlockItemForVideo();

  // The parent game button's object name: the key of its unlock mark.
  std::string itemName() const;
  bool locked() const;
};

}  // namespace sg
