/*
 * Shows or hides the help panel with a sound and haptic feedback; the panel, the audio source and
 * the clips are each optional, and an unset one skips just its own step.
 */
#include "party/framework/help_panel.h"

#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "shell/settings/options_intro.h"

namespace sg {

HelpPanel::HelpPanel() {
  Expose("OpenHelp", [this] { OpenHelp(); });
  Expose("CloseHelp", [this] { CloseHelp(); });
}

void HelpPanel::OpenHelp() {
  if (panel)
    panel->SetActive(true);
  if (Source && ButtonSound)
    Source->PlayOneShot(ButtonSound);
  Haptics::Selection();
}

void HelpPanel::CloseHelp() {
  if (panel)
    panel->SetActive(false);
  if (Source && ButtonBack)
    Source->PlayOneShot(ButtonBack);
  Haptics::Selection();
}

}  // namespace sg
