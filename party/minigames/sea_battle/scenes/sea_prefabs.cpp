/*
 * Defines the objects that come and go during a match: ships, cannonballs, the effects of a hit or
 * a miss, and the score pop-up. Each function returns a Prefab whose builder function fills an
 * empty root with sprites, physics and scripts. The ball's prefab holds the splash, blast, wreck
 * and pop-up prefabs, so a cannon needs only that one. Sizes of ships, wrecks and balls come from
 * the layout, which keeps the pictures in step with the colliders.
 */
#include "party/minigames/sea_battle/scenes/sea_prefabs.h"

#include <string>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/framework/tournament/floating_points.h"
#include "party/minigames/common/world_anchor.h"
#include "party/minigames/sea_battle/cannon_ball_script.h"
#include "party/minigames/sea_battle/scenes/sea_sprites.h"
#include "party/minigames/sea_battle/sea_fade.h"
#include "party/minigames/sea_battle/sea_layout.h"
#include "party/minigames/sea_battle/sea_tags.h"
#include "party/minigames/sea_battle/shark_script.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/physics2d/box_collider2d.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg::sea_scene {

namespace {

constexpr Color kHullDark = Color::Rgb8(90, 60, 40);
constexpr Color kDeck = Color::Rgb8(196, 150, 100);
constexpr Color kSail = Color::Rgb8(252, 250, 240);

// Seen from above, bow towards local +x: a pointed hull in the colour with a dark rim, the deck,
// the mast and a white sail with a stripe in the colour.
void ShipLook(GameObject& root, Color colour, Vec2 hull) {
  // The wake reaches from 0.8 to 0.3 hull lengths behind the centre. Its front lies hidden under
  // the stern, and one order step below the rim keeps it there.
  AddSprite(&root, "Wake", {-hull.x * 0.55f, 0}, 0, {hull.x * 0.5f, hull.y * 0.5f},
            Color::White().WithAlpha(0.45f), Sprite::Rounded(0.5f), order::kShip - 1);
  // The extra 0.1 in each direction leaves a dark edge 0.05 wide round the hull.
  AddSprite(&root, "Rim", {0, 0}, 0, {hull.x + 0.1f, hull.y + 0.1f}, kHullDark,
            Sprite::Rounded(0.5f), order::kShip);
  // The turn of -90 brings the sprite's +y round to +x, the way the ship sails.
  AddSprite(&root, "Bow", {hull.x * 0.42f, 0}, -90, {hull.y * 0.9f, hull.y * 0.9f}, colour,
            Sprite::Triangle(), order::kShip + 1);
  AddSprite(&root, "Hull", {-hull.x * 0.05f, 0}, 0, {hull.x * 0.86f, hull.y}, colour,
            Sprite::Rounded(0.45f), order::kShip + 1);
  AddSprite(&root, "Deck", {-hull.x * 0.05f, 0}, 0, {hull.x * 0.62f, hull.y * 0.56f}, kDeck,
            Sprite::Rounded(0.4f), order::kShip + 2);
  // The sail is 1.3 hull widths across, so it stands out 0.15 of a width on either side. The
  // stripe has the same span and lies on top of it.
  AddSprite(&root, "Sail", {0, 0}, 0, {hull.y * 0.34f, hull.y * 1.3f}, kSail, Sprite::Rounded(0.4f),
            order::kShip + 3);
  // This is order 9, the highest of the ship, and the ball's shadow starts at 10, so a ball is
  // drawn over the whole ship.
  AddSprite(&root, "Stripe", {0, 0}, 0, {hull.y * 0.12f, hull.y * 1.3f}, colour,
            Sprite::Rounded(0.5f), order::kShip + 4);
}

}  // namespace

// The slot is copied into the builder function but the layout is held by reference, so the layout
// must outlive any use of the prefab. The name comes from the same table as a cannon's BolletName,
// so a ship and the balls of its colour share one name.
Prefab ShipTemplate(int slot, const SeaLayout& layout) {
  const std::string name(sea_tags::kShipNames[size_t(slot)]);
  return Prefab(name, [slot, &layout](GameObject& root) {
    root.SetLayer(LayerMask::NameToLayer(sea_tags::kShipLayer));
    ShipLook(root, PartySlots::Colour(slot), layout.hullSize);
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetMass(layout.shipMass);
    body->SetDrag(layout.shipDrag);
    // Damps the spin that an off-centre hit gives the hull.
    body->SetAngularDrag(5);
    // The collider covers the bare hull size; rim, sail and wake reach beyond it and are only
    // drawn.
    root.AddComponent<BoxCollider2D>()->SetSize(layout.hullSize);
    auto* route = root.AddComponent<SharkScript>();
    route->IsShip = true;
    route->rb = body;
  });
}

// As with the ships, the layout is held by reference and must stay alive while the prefab is in
// use.
Prefab CannonBallTemplate(const SeaLayout& layout) {
  return Prefab("CannonBall", [&layout](GameObject& root) {
    root.SetLayer(LayerMask::NameToLayer(sea_tags::kBallLayer));
    // Sprites take a full width and the collider a radius, so both derive from ballRadius and the
    // drawn ball matches the one that collides.
    const float d = 2 * layout.ballRadius;
    AddSprite(&root, "Shadow", {0.05f, -0.06f}, 0, {d, d}, Color::Rgb8(0, 40, 80, 70),
              Sprite::Circle(), order::kBall);
    AddSprite(&root, "Ball", {0, 0}, 0, {d, d}, Color::Rgb8(40, 40, 48), Sprite::Circle(),
              order::kBall + 1);
    AddSprite(&root, "Shine", {-d * 0.15f, d * 0.15f}, 0, {d * 0.3f, d * 0.3f},
              Color::Rgb8(150, 150, 165), Sprite::Circle(), order::kBall + 2);
    auto* body = root.AddComponent<Rigidbody2D>();
    body->SetGravityScale(0);
    body->SetMass(layout.ballMass);
    body->SetDrag(layout.ballDrag);
    root.AddComponent<CircleCollider2D>()->SetRadius(layout.ballRadius);
    auto* ball = root.AddComponent<CannonBallScript>();
    ball->rb = body;
    ball->ForcePower = layout.ballImpulse;
    // These four are the ball's possible endings, handed over as prefabs so that the ball's script
    // can create them where they are needed.
    ball->Splash = SplashTemplate();
    ball->BigExplosion = BlastTemplate();
    ball->ShipRuin = WreckTemplate(layout);
    ball->ScoreText = ScorePopUpTemplate();
  });
}

Prefab SplashTemplate() {
  return Prefab("Splash", [](GameObject& root) {
    AddSprite(&root, "Ring", {0, 0}, 0, {0.7f, 0.7f}, Color::White(), Sprite::Ring(0.15f),
              order::kSplash);
    AddSprite(&root, "Drop", {0, 0}, 0, {0.3f, 0.3f}, Color::Rgb8(200, 240, 255), Sprite::Circle(),
              order::kSplash + 1);
    root.AddComponent<SeaFade>()->lifetime = 0.7f;
    auto* source = root.AddComponent<AudioSource>();
    source->clip = GameClips::Get(clip_names::kSplash);
    // The effect brings its own sound, so the code that creates a splash has none to start.
    source->playOnAwake = true;
  });
}

Prefab BlastTemplate() {
  return Prefab("BigExplosion", [](GameObject& root) {
    // Order 20 puts the blast above ships, balls and cannons alike.
    AddSprite(&root, "Fire", {0, 0}, 0, {1.3f, 1.3f}, Color::Rgb8(255, 150, 40), Sprite::Star(),
              order::kBlast);
    AddSprite(&root, "Core", {0, 0}, 0, {0.7f, 0.7f}, Color::Rgb8(255, 236, 140), Sprite::Circle(),
              order::kBlast + 1);
    auto* fade = root.AddComponent<SeaFade>();
    fade->lifetime = 0.6f;
    fade->grow = 1.8f;
    auto* source = root.AddComponent<AudioSource>();
    source->clip = GameClips::Get(clip_names::kExplosion);
    source->playOnAwake = true;
  });
}

Prefab WreckTemplate(const SeaLayout& layout) {
  return Prefab("ShipRuin", [&layout](GameObject& root) {
    const Vec2 hull = layout.hullSize;
    // The two halves are tilted 12 and -15 degrees and set a quarter hull length either side of
    // the centre, so the hull looks broken in the middle.
    AddSprite(&root, "Stern", {-hull.x * 0.25f, 0}, 12, {hull.x * 0.45f, hull.y * 0.8f},
              Color::Rgb8(80, 60, 50), Sprite::Rounded(0.3f), order::kWreck);
    AddSprite(&root, "Bow", {hull.x * 0.25f, 0.05f}, -15, {hull.x * 0.4f, hull.y * 0.7f},
              Color::Rgb8(70, 52, 44), Sprite::Rounded(0.3f), order::kWreck);
    auto* fade = root.AddComponent<SeaFade>();
    // One second longer than the blast's 0.6 s, and drawn beneath it, so the wreck is still there
    // when the fire has gone.
    fade->lifetime = 1.6f;
    fade->grow = 0.7f;
  });
}

Prefab ScorePopUpTemplate() {
  return Prefab("ScorePopUp", [](GameObject& root) {
    auto* rt = root.AddComponent<RectTransform>();
    // Canvas units, not world units: the pop-up belongs under the HUD canvas, which the controller
    // offers as PopUpParent.
    rt->sizeDelta = {200, 90};
    root.AddComponent<WorldAnchor>();
    // The label starts as "+1"; a lost point needs its text changed after the pop-up is created.
    Text* text = ui::MakeText(&root, "Text", ui::Box::Fill(), "+1", 64, theme::kPaper);
    text->bold = true;
    text->outlineColor = theme::kInk;
    auto* rise = root.AddComponent<FloatingPoints>();
    rise->rise = 90;
    rise->lifetime = 0.9f;
  });
}

}  // namespace sg::sea_scene
