/*
 * Shows a shared static count in the Text on its own object, rewritten every frame.
 */
#include "games/fans/elimination_text_behaviour.h"

#include <string>

#include "platform/core/game_object.h"
#include "platform/ui/text.h"

namespace sg {

int EliminationTextBehaviour::elimination = 0;

void EliminationTextBehaviour::Start() {
  // The static outlives a scene load, so each new counter starts it from zero.
  elimination = 0;
}

void EliminationTextBehaviour::Update() {
  if (auto* text = gameObject().GetComponent<Text>())
    text->text = "击 败 : " + std::to_string(elimination);
}

}  // namespace sg
