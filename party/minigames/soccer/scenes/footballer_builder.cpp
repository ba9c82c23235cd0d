/*
 * Assembles footballers and the ball from bodies, colliders, stacked sprites and scripts, sized
 * from the same pitch data. The ball's layer ties the two builders together: the ball is placed on
 * it, and each footballer's sensor searches it. Gravity is off for both, since the pitch is seen
 * from above, and drag slows them instead.
 */
#include "party/minigames/soccer/scenes/footballer_builder.h"

#include <memory>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "party/framework/party_slots.h"
#include "party/minigames/common/sense.h"
#include "party/minigames/soccer/ball_script.h"
#include "party/minigames/soccer/pitch_data.h"
#include "party/minigames/soccer/scenes/pitch_sprites.h"
#include "party/minigames/soccer/soccer_game_controller.h"
#include "party/minigames/soccer/soccer_player.h"
#include "party/minigames/soccer/soccer_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/core/layers.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/physics_material2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg::soccer_scene {

namespace {

constexpr float kPlayerMass = 2;
// Far above the ball's 0.9, so an unpushed footballer loses speed over six times as quickly while
// the ball rolls on.
constexpr float kPlayerDrag = 6;
constexpr float kBallMass = 1;
constexpr float kBallDrag = 0.9f;
// The longest line on the pitch, corner to corner, is about 14.6, so the ball is in reach from any
// spot.
constexpr float kSenseRadius = 40;  // the whole pitch
constexpr Color kShadow = Color::Rgb8(0, 0, 0, 60);
constexpr Color kSkin = Color::Rgb8(250, 214, 170);

// Made on the first call and shared from then on, so every collider given it points to the same
// constant material.
std::shared_ptr<const PhysicsMaterial2D> BallMaterial() {
  static const auto material =
      std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{0.2f, 0.7f});
  return material;
}

std::shared_ptr<const PhysicsMaterial2D> PlayerMaterial() {
  static const auto material =
      std::make_shared<const PhysicsMaterial2D>(PhysicsMaterial2D{0.1f, 0.1f});
  return material;
}

}  // namespace

// `slot` must be 0 to 3. It indexes the kick-off points without a range check, and entry 4 there
// belongs to the ball.
SoccerPlayer* BuildFootballer(GameObject& parent, int slot, const PitchData& pitch, bool human) {
  GameObject* go = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*go, slot);
  go->transform().SetPosition({pitch.kickOff[size_t(slot)], 0});
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(kPlayerMass);
  rb->SetDrag(kPlayerDrag);
  // Otherwise off-centre knocks would spin the body and swing its sprites round with it, the
  // offset shadow included.
  rb->SetFreezeRotation(true);
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->SetRadius(pitch.playerRadius);
  circle->SetSharedMaterial(PlayerMaterial());

  const float r = pitch.playerRadius;
  const Color colour = PartySlots::Colour(slot);
  AddScaledSprite(go, "Shadow", {0.05f, -0.06f}, 0, {2 * r + 0.06f, 2 * r + 0.06f}, kShadow,
                  Sprite::Circle(), order::kShadow);
  if (human) {
    // Wider than the shirt and one order below it, so only a rim shows: at r = 0.38, a disc of
    // 0.88 behind one of 0.76 leaves 0.06 all round.
    AddScaledSprite(go, "Ring", {0, 0}, 0, {2 * r + 0.12f, 2 * r + 0.12f}, Color::White(),
                    Sprite::Circle(), order::kPlayer);
  }
  AddScaledSprite(go, "Shirt", {0, 0}, 0, {2 * r, 2 * r}, colour, Sprite::Circle(),
                  order::kPlayer + 1);
  AddScaledSprite(go, "Head", {0, 0}, 0, {r, r}, kSkin, Sprite::Circle(), order::kPlayer + 2);

  auto* sense = go->AddComponent<Sense>();
  sense->checkRadius = kSenseRadius;
  sense->CheckLayers = LayerMask::Bit(soccer_tags::BallLayer());

  auto* player = go->AddComponent<SoccerPlayer>();
  player->rb = rb;
  player->CheckTarget = sense;
  player->MoveSpeed = pitch.playerSpeed;
  player->player = slot;
  // Axis names count from one, so slot 0 reads "Horizontal1" and "Vertical1".
  player->HorizontalAxys = "Horizontal" + std::to_string(slot + 1);
  player->VertivcalAxys = "Vertical" + std::to_string(slot + 1);
  player->Source = go->AddComponent<AudioSource>();
  player->Source->SetVolume(0.3f);
  player->Step1 = GameClips::Get(clip_names::kLandLight);
  player->Step2 = GameClips::Get(clip_names::kLandSoft);
  player->Ball1 = GameClips::Get(clip_names::kHit);
  player->Ball2 = GameClips::Get(clip_names::kPunch);
  // Switched off last, once every part is wired, so that enabling it later brings up a complete
  // footballer.
  go->SetActive(false);
  return player;
}

BallScript* BuildBall(const PitchData& pitch, SoccerGameController& controller) {
  GameObject* go = GameObject::Create("Ball");
  go->SetTag(std::string(soccer_tags::kBall));
  go->SetLayer(soccer_tags::BallLayer());
  go->transform().SetPosition({pitch.kickOff[4], 0});
  auto* rb = go->AddComponent<Rigidbody2D>();
  rb->SetGravityScale(0);
  rb->SetMass(kBallMass);
  rb->SetDrag(kBallDrag);
  // The ball's rotation is not frozen as a footballer's is, so this damps the spin that glancing
  // contacts give it.
  rb->SetAngularDrag(1);
  auto* circle = go->AddComponent<CircleCollider2D>();
  circle->SetRadius(pitch.ballRadius);
  circle->SetSharedMaterial(BallMaterial());
  const float d = pitch.ballRadius * 2;
  AddScaledSprite(go, "Shadow", {0.04f, -0.05f}, 0, {d, d}, kShadow, Sprite::Circle(),
                  order::kShadow);
  AddScaledSprite(go, "Leather", {0, 0}, 0, {d, d}, Color::White(), Sprite::Circle(), order::kBall);
  // Sits one order above the leather, or the larger white disc could cover it; at a radius of 0.22
  // it is 0.176 across.
  AddScaledSprite(go, "Patch", {0, 0}, 0, {d * 0.4f, d * 0.4f}, Color::Rgb8(30, 30, 36),
                  Sprite::Circle(), order::kBall + 1);
  go->AddComponent<AudioSource>()->SetVolume(0.6f);
  auto* ball = go->AddComponent<BallScript>();
  ball->rb = rb;
  ball->SGC = &controller;
  return ball;
}

}  // namespace sg::soccer_scene
