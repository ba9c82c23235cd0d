/*
 * Picks a countdown clip by number, from code or from a text argument.
 */
#include "shell/audio/coun_sounds.h"

#include <charconv>

namespace sg {

CounSounds::CounSounds() {
  ExposeWithArg("PlaySound", [this](std::string_view arg) {
    int id = 0;
    // Text that does not begin with a number, or overflows an int, plays nothing.
    if (std::from_chars(arg.data(), arg.data() + arg.size(), id).ec == std::errc{})
      PlaySound(id);
  });
}

void CounSounds::PlaySound(int id) {
  if (AudioSource* source = audioSource.get())
    source->PlayOneShot(id > 3 ? go : ready);
}

}  // namespace sg
