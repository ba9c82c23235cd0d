/*
 * Runs the countdown texts as a coroutine started on each enable, so showing the object again
 * replays it from "Ready".
 */
#include "party/framework/start_banner.h"

#include "platform/core/game_object.h"
#include "platform/prefs/pref_store.h"
#include "platform/ui/text.h"
#include "shell/audio/coun_sounds.h"

namespace sg {

void StartBanner::OnEnable() {
  StartCoroutine(Run());
}

Routine StartBanner::Run() {
  // Read afresh on each run; a stored language other than "English", or none, gives the Chinese
  // captions.
  const bool english = PlayerPrefs::GetString("Language") == "English";
  if (label)
    label->text = english ? "Ready..." : "准备… Ready";
  co_await WaitForSeconds(readySeconds);
  if (label)
    label->text = english ? "Go!" : "开始！ Go!";
  if (CounSounds* v = voices.get())
    v->PlaySound(4);
  co_await WaitForSeconds(goSeconds);
  gameObject().SetActive(false);
}

}  // namespace sg
