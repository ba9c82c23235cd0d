/*
 * Assembles a character from the shared brawler figure: the participant object carries the
 * kinematic body and the Boxplayer, a turned child carries the figure, and the fist's trigger
 * hangs under the punching hand. Characters that face left get a mirrored punch and use the left
 * hand. FistReach works on a finished character, because it poses its animator and finds the
 * trigger by path.
 */
#include "party/minigames/box_game/scenes/box_character_builder.h"

#include <cctype>
#include <memory>
#include <string>

#include "common/figure/figure_builder.h"
#include "common/figure/figure_clips.h"
#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/ui_kit.h"
#include "party/framework/party_slots.h"
#include "party/minigames/box_game/box_game_controller.h"
#include "party/minigames/box_game/box_stage.h"
#include "party/minigames/box_game/box_tags.h"
#include "party/minigames/box_game/boxplayer.h"
#include "party/minigames/box_game/scenes/box_sprites.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics2d/circle_collider2d.h"
#include "platform/physics2d/rigidbody2d.h"

namespace sg::box_scene {

namespace {

constexpr figure::Silhouette kSilhouette = figure::Silhouette::kBrawler;
// Facing the camera, turned a little towards the box: the figure's punch swings its fist out to
// its side, into the button beside it.
constexpr float kYaw = 165;
// The figure's punch lands at 35 % of the clip.
constexpr float kHitMoment = 0.35f;

// A clip's mirror image: left and right limbs swapped, turns about y and z reversed, sideways
// moves reversed. The characters on the right punch with their left hand.
AnimationClipPtr Mirrored(const AnimationClip& clip) {
  // Works on a copy, because the right-handed characters use the original clip.
  auto mirrored = std::make_shared<AnimationClip>(clip);
  for (ClipTrack& track : mirrored->tracks) {
    // A joint's side is the capital that ends its name ("ArmR", "ShinL").
    std::string& path = track.path;
    // A letter is swapped only when it ends a path part and follows a lower-case letter:
    // "ArmR/ForearmR" becomes "ArmL/ForearmL", while a capital inside or at the start of a name
    // stays. Starting at 1 keeps path[i - 1] in range.
    for (size_t i = 1; i < path.size(); ++i) {
      const bool endsName = i + 1 == path.size() || path[i + 1] == '/';
      if (endsName && std::islower(static_cast<unsigned char>(path[i - 1])) &&
          (path[i] == 'L' || path[i] == 'R'))
        path[i] = path[i] == 'L' ? 'R' : 'L';
    }
    for (Keyframe& key : track.keys) {
      // Mirroring across x keeps the turn about x and flips the other two: (10, 30, -5) becomes
      // (10, -30, 5). Tracks of other properties stay as they are.
      if (track.property == ClipProperty::kRotation)
        key.value = {key.value.x, -key.value.y, -key.value.z};
      else if (track.property == ClipProperty::kPosition)
        key.value.x = -key.value.x;
    }
  }
  return mirrored;
}

ControllerPtr MakePunchController(bool leftHand) {
  // Copies the figure's controller, so the added punch state does not appear in the one it came
  // from.
  auto c = std::make_shared<AnimatorController>(*figure::FigureController(kSilhouette));
  AnimationClipPtr punch = figure::FigureClip(kSilhouette, "Punch");
  if (leftHand)
    punch = Mirrored(*punch);
  c->states.push_back({std::string(box_tags::kHandAnimation), punch, 1.4f});
  AnimatorTransition back;
  back.from = std::string(box_tags::kHandAnimation);
  back.to = std::string(box_tags::kIdle);
  // With an exit time of 1 the punch runs to its end and returns to idle by itself; Boxplayer only
  // has to start it.
  back.hasExitTime = true;
  back.exitTime = 1;
  back.duration = 0.1f;
  c->transitions.push_back(back);
  return c;
}

ControllerPtr PunchController(bool leftHand) {
  // Both controllers are built on the first call and then shared by all characters with the same
  // hand, so a change to one at run time would reach each of them.
  static const ControllerPtr right = MakePunchController(false);
  static const ControllerPtr left = MakePunchController(true);
  return leftHand ? left : right;
}

GameObject* BuildStars(GameObject& character, float height) {
  GameObject* stars = GameObject::Create("Dizzy", &character);
  stars->transform().SetLocalPosition({0, height + 0.25f, -0.5f});
  for (int i = 0; i < 3; ++i) {
    // Gives x = -0.42, 0 and 0.42 for the three stars; the middle one sits 0.12 higher.
    const float x = (float(i) - 1) * 0.42f;
    AddSprite(stars, "Star", {x, i == 1 ? 0.12f : 0}, float(i) * 20, {0.34f, 0.34f},
              Color::Rgb8(255, 214, 40), Sprite::Star(), order::kStars);
  }
  stars->SetActive(false);
  return stars;
}

}  // namespace

Boxplayer* BuildCharacter(GameObject& parent, int slot, const BoxStage& stage,
                          BoxGameController& controller) {
  const BoxStation& station = stage.stations[size_t(slot)];
  GameObject* go = GameObject::Create("", &parent);
  PartySlots::MakeParticipant(*go, slot);
  go->transform().SetPosition({station.feet, 0});
  auto* body = go->AddComponent<Rigidbody2D>();
  body->SetBodyType(RigidbodyType2D::kKinematic);

  GameObject* look = GameObject::Create("Look", go);
  const bool leftHand = station.facing < 0;
  // Opposite yaw for the two sides, 165 and -165 degrees, so the mirrored punch also swings
  // towards the box.
  look->transform().SetLocalEulerAngles({0, leftHand ? -kYaw : kYaw, 0});
  const Color colour = PartySlots::Colour(slot);
  figure::FigureLook style;
  style.silhouette = kSilhouette;
  style.body = colour;
  style.clothing = ui::Shade(colour, 0.35f);
  style.hair = Color::Rgb8(50, 40, 40);
  style.height = stage.figureHeight;
  figure::FigureParts parts = figure::BuildFigure(*look, style, box_tags::kIdle);
  parts.animator->SetController(PunchController(leftHand));

  // FistReach looks this object up by its name and its place under the hand, so renaming or moving
  // it breaks that search.
  GameObject* fist = GameObject::Create("Fist", leftHand ? parts.handL : parts.handR);
  auto* trigger = fist->AddComponent<CircleCollider2D>();
  trigger->SetIsTrigger(true);
  trigger->SetRadius(stage.fistRadius);

  auto* player = go->AddComponent<Boxplayer>();
  player->MyCount = slot;
  player->Anim = parts.animator;
  player->Controller = &controller;
  player->Dizzy = BuildStars(*go, stage.figureHeight);
  player->Source = go->AddComponent<AudioSource>();
  player->KickSound1 = GameClips::Get(clip_names::kPunch);
  player->KickSound2 = GameClips::Get(clip_names::kHit);
  player->ButtonSound1 = GameClips::Get(clip_names::kLapDing);
  player->ButtonSound2 = GameClips::Get(clip_names::kPowerUp);
  player->HurtSound = GameClips::Get(clip_names::kLoseSting);
  go->SetActive(false);
  return player;
}

// Jumps the punch to its hit moment, reads the fist there and returns to idle. The character must
// have its animator, which is used unchecked.
Vec3 FistReach(Boxplayer& character) {
  Animator& anim = *character.Anim;
  anim.PlayFrom(box_tags::kHandAnimation, kHitMoment);
  // Applies the pose at once; the fist's position read below would otherwise still be that of the
  // earlier pose.
  anim.Evaluate();
  // The fallback when neither path is found: the character's own position.
  Vec3 reach = character.transform().position();
  // BuildCharacter makes one fist, under the right or the left hand, so both paths are tried.
  for (const char* path :
       {"Hips/Torso/ArmR/ForearmR/HandR/Fist", "Hips/Torso/ArmL/ForearmL/HandL/Fist"}) {
    if (Transform* fist = anim.transform().Find(path))
      reach = fist->position();
  }
  // Puts the idle pose back, so the character does not begin in the middle of a punch.
  anim.PlayFrom(box_tags::kIdle, 0);
  anim.Evaluate();
  return reach;
}

}  // namespace sg::box_scene
