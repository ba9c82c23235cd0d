/*
 * The label is rebuilt from the static count in Global every frame, so a fall needs no notice to
 * it.
 */
#include "games/arena_brawler/kill_texting.h"

#include <string>

#include "games/arena_brawler/global.h"
#include "platform/ui/text.h"

namespace sg {

void KillTexting::Update() {
  if (text)
    text->text = "淘汰 : " + std::to_string(Global::KillsNumber);
}

}  // namespace sg
