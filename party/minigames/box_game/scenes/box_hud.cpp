/*
 * Builds the on-screen layer of the button box game: a score band, a pop-up template with its
 * anchor, and a punch button in a player's corner. The functions share no state of their own; each
 * wires what it makes into an object passed in. The controller must already have its match when
 * the band is built, because the band is made from it.
 */
#include "party/minigames/box_game/scenes/box_hud.h"

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_match.h"
#include "party/framework/party_slots.h"
#include "party/framework/scenes/match_screen.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/scenes/player_corner.h"
#include "party/framework/tournament/floating_points.h"
#include "party/minigames/box_game/box_game_controller.h"
#include "party/minigames/box_game/box_punch_button.h"
#include "party/minigames/box_game/box_stage.h"
#include "party/minigames/box_game/boxplayer.h"
#include "party/minigames/box_game/random_sound.h"
#include "party/minigames/common/hud_safe_framing.h"
#include "party/minigames/common/world_anchor.h"
#include "platform/core/game_object.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/joystick.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::box_scene {

namespace {

// Indexed by colour slot, so the order must follow the slots, and a slot outside 0 to 3 would read
// past the end.
constexpr const char* kActionKeys[] = {"L-Shift / Space", "R-Ctrl / Enter", "B", "Num 0"};

}  // namespace

void BuildBoxHud(GameObject* canvas, BoxGameController& controller, HudSafeCamera& framing) {
  GameObject* band = party_ui::BuildScoreBand(
      canvas, *controller.match, controller.ColorText,
      {"BoxTitle", "按钮大战 · 盒子打开时出拳", "Button Box · punch while it flickers", 900});
  framing.hud.emplace_back(band->GetComponent<RectTransform>());
}

void BuildPopUps(GameObject* canvas, const BoxStage& stage, BoxGameController& controller) {
  GameObject* place = ui::MakeRect(canvas, "BoxPopUps", ui::Box::Centre({0, 0}, {10, 10}));
  auto* anchor = place->AddComponent<WorldAnchor>();
  // The box reaches half its size above its centre, so 0.55 puts the pop-ups just over the top
  // edge: with a boxSize of 2 they sit 1.1 above the centre, 0.1 clear of the crate.
  anchor->point = {stage.boxCentre + Vec2{0, stage.boxSize * 0.55f}, 0};
  controller.PopUpParent = place;
  controller.PopUp = Prefab("BoxPopUp", [](GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    rt->sizeDelta = {300, 120};
    Text* text = ui::MakeText(&root, "Text", ui::Box::Fill(), "+1", 96, theme::kPaper);
    text->bold = true;
    text->outlineColor = theme::kInk;
    // A cheer or a pop with each value the box gives.
    root.AddComponent<RandomSound>()->clips = {GameClips::Get(clip_names::kCheer),
                                               GameClips::Get(clip_names::kConfettiPop)};
    auto* rise = root.AddComponent<FloatingPoints>();
    rise->rise = 140;
    rise->lifetime = 0.9f;
  });
}

void MakeCornerButton(const PlayerCorner& corner, int slot, Boxplayer& character) {
  // One button instead of a stick: the ring catches the touch, the knob is not needed.
  if (corner.joystick)
    corner.joystick->SetEnabled(false);
  if (corner.knob)
    corner.knob->gameObject().SetActive(false);
  // The key hint is optional, but a child called "Keys" must carry a Text, since the result is
  // used without a check.
  if (Transform* keys = corner.root->transform().Find("Keys"))
    keys->gameObject().GetComponent<Text>()->text = kActionKeys[slot];
  Text* punch =
      party_ui::Label(corner.root, "PunchLabel", ui::Box::Fill(), "拳", "PUNCH", 54, theme::kPaper);
  punch->bold = true;
  punch->outlineColor = PartySlots::Colour(slot);
  // The label fills the whole corner, so it must let touches through to the ring underneath.
  punch->raycastTarget = false;

  auto* button = corner.root->AddComponent<Button>();
  auto* control = corner.root->AddComponent<BoxPunchButton>();
  // The same slot chose the key hint and the outline, so what the corner shows matches the player
  // it serves.
  control->player = slot;
  control->character = &character;
  control->button = button;
}

}  // namespace sg::box_scene
