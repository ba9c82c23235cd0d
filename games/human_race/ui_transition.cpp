/*
 * Both exposed events start the fade and hand over to one coroutine, which waits and then loads
 * the scene. Playing on has a colour check and an advert call in front; going back to the menu has
 * neither.
 */
#include "games/human_race/ui_transition.h"

#include <string>

#include "games/human_race/ad_service.h"
#include "games/human_race/host_lookup.h"
#include "games/human_race/human_keys.h"
#include "platform/graphics/animator.h"
#include "platform/scene/scene_manager.h"
#include "platform/ui/text.h"
#include "shell/global_value.h"
#include "shell/scene_names.h"
#include "shell/service.h"

namespace sg {

UI_Transition::UI_Transition() {
  Expose("LoadRandomLevel", [this] { LoadRandomLevel(); });
  ExposeWithArg("LoadLevel", [this](std::string_view) { LoadLevel(0); });
}

void UI_Transition::Start() {
  if (text)
    text->text = "第 " + std::to_string(human_keys::CurrentLevel()) + " 关";
}

void UI_Transition::LoadRandomLevel() {
  // A locked colour ends here with a toast, before the advert, the fade or the load.
  if (!human_keys::IsColorUnlocked(human_keys::ColorIndex())) {
    if (Service* service = MainCameraService())
      service->CallShowToast(kLockedToast);
    return;
  }
  if (AdService* ads = AdService::Find())
    ads->ShowRewardedVideoAll();
  if (anim)
    anim->SetTrigger("Fade");
  StartCoroutine(LoadAfterFade(human_keys::NextSceneName(), true));
}

// The argument has no effect: the menu scene is loaded whatever is passed.
void UI_Transition::LoadLevel(int ignored) {
  (void)ignored;
  if (anim)
    anim->SetTrigger("Fade");
  StartCoroutine(LoadAfterFade(std::string(scenes::kHumanMenu), false));
}

// The scene name is taken by value so that the coroutine owns it across the wait. After the load
// the code uses only its parameter and global lookups, no member of this component.
Routine UI_Transition::LoadAfterFade(std::string scene, bool askCommentFlag) {
  co_await WaitForSeconds{kFadeSeconds};
  SceneManager::LoadScene(scene);
  if (askCommentFlag && GlobalValue::VideoAppear() == 1) {
    if (Service* service = MainCameraService())
      service->CallCommentAppeared();
  }
}

}  // namespace sg
