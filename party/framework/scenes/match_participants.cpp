/*
 * Builds the players of a match scene from the game's maker functions and registers them with the
 * match. Each slot gets its corner first, since the human maker receives it to read the stick. A
 * maker may return null to leave a place unfilled.
 */
#include "party/framework/scenes/match_participants.h"

#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_scene_builder.h"
#include "platform/core/game_object.h"

namespace sg {

namespace {

// Objects a maker already put under the root are not parented again.
void MakeParticipant(GameObject* object, GameObject& parent, int slot) {
  if (object->transform().parent() != &parent.transform())
    object->transform().SetParent(&parent.transform(), true);
  PartySlots::MakeParticipant(*object, slot);
  object->SetActive(false);
}

}  // namespace

Participants BuildParticipants(MatchScene& scene, const ParticipantMakers& makers) {
  Participants built;
  built.root = GameObject::Create("Players");
  PartyMatch& match = *scene.match;
  for (int slot = 0; slot < PartySlots::kCount; ++slot) {
    built.corners[size_t(slot)] = BuildPlayerCorner(scene.canvas, slot);
    match.PlayerJoystick[size_t(slot)] = built.corners[size_t(slot)].root;
    // Goes on instead of stopping, so all four corners exist even without a human maker.
    if (!makers.human)
      continue;
    GameObject* human = makers.human(*built.root, slot, built.corners[size_t(slot)]);
    if (human == nullptr)
      continue;
    MakeParticipant(human, *built.root, slot);
    built.humans[size_t(slot)] = human;
    match.Player[size_t(slot)] = human;
  }
  // Slot 0 is skipped because SlotTable::For always seats a human there.
  for (int slot = 1; slot < PartySlots::kCount && makers.bot; ++slot) {
    GameObject* bot = makers.bot(*built.root, slot);
    if (bot == nullptr)
      continue;
    // The bot gets the same name as its slot's human, so results count for the colour whichever of
    // them plays.
    MakeParticipant(bot, *built.root, slot);
    built.bots[size_t(slot)] = bot;
    match.AIPlayer[size_t(slot)] = bot;
  }
  return built;
}

}  // namespace sg
