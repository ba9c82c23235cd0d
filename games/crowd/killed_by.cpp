/*
 * Writes the given name into the panel's label, if one is set.
 */
#include "games/crowd/killed_by.h"

#include "platform/ui/text.h"

namespace sg {

void KilledBy::Show(const std::string& by) {
  if (Killedname)
    Killedname->text = by;
}

}  // namespace sg
