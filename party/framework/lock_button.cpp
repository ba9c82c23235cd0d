/*
 * Shows or hides a game button's cover from the stored unlock mark, polled every frame. A press
 * records the parent button in MenuController and asks for the video;
 * MenuController::VideoRewarded later writes the mark, and the next Update here takes the cover
 * away.
 */
#include "party/framework/lock_button.h"

#include "party/framework/menu_controller.h"
#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/button.h"
#include "shell/global_value.h"
#include "shell/service.h"
#include "shell/settings/options_intro.h"

namespace sg {

namespace {
constexpr int kUnlockRequest = 14;
}

LockButton::LockButton() {
  Expose("UnlockItemForVideo", [this] { UnlockItemForVideo(); });
}

void LockButton::Start() {
  // Without a cover, the button is looked for on this object itself.
  GameObject* target = cover ? cover.get() : &gameObject();
  if (auto* button = target->GetComponent<Button>())
    button->Bind(this, "UnlockItemForVideo");
}

std::string LockButton::itemName() const {
  const Transform* parent = transform().parent();
  return parent != nullptr ? parent->gameObject().name() : std::string();
}

bool LockButton::locked() const {
  if (GlobalValue::VideoAppear() != 1)
    return false;
  const std::string name = itemName();
  // The mark counts as valid when the value equals its own key, so another value under that name
  // leaves the button locked.
  return !(PlayerPrefs::HasKey(name) && PlayerPrefs::GetString(name) == name);
}

void LockButton::Update() {
  if (!cover)
    return;
  const bool show = locked();
  if (cover->activeSelf() != show)
    cover->SetActive(show);
  // This object must be the opposite of the cover, so equal states mean it needs switching.
  if (GameObject* under = hiddenWhileLocked.get(); under != nullptr && under->activeSelf() == show)
    under->SetActive(!show);
}

void LockButton::UnlockItemForVideo() {
  // Recorded before the request, since the reward handler reads it to learn which name to mark.
  if (Transform* parent = transform().parent())
    MenuController::itemToUnlock = &parent->gameObject();
  Haptics::Selection();
  if (Service* bridge = Service::instance.get())
    bridge->CallVideo(kUnlockRequest);
}

}  // namespace sg
