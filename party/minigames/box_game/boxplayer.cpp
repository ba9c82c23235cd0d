/*
 * A punch enters through PressButton or AiButton and passes the checks in Punch, which only starts
 * the animation; the score comes later, when the fist's trigger enters the button and
 * OnTriggerEnter2D reports to the controller. Update watches the punch count and starts the stun,
 * and MoveOn, scheduled by name, ends it. IsMove combines the match's last word with the stun.
 */
#include "party/minigames/box_game/boxplayer.h"

#include "party/minigames/box_game/box_game_controller.h"
#include "party/minigames/box_game/box_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/physics2d/collider2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "shell/settings/options_intro.h"

namespace sg {

Boxplayer::Boxplayer() {
  Expose("PressButton", [this] { PressButton(); });
  Expose("AiButton", [this] { AiButton(); });
  Expose("MoveOn", [this] { MoveOn(); });
  Expose("ButtonTransform", [this] { ButtonTransform(); });
}

void Boxplayer::Start() {
  IsMove = true;
  RandomCount = Random::Range(1.0f, 3.7f);
  if (Dizzy)
    Dizzy->SetActive(false);
}

void Boxplayer::Update() {
  if (!IsMove)
    return;
  const float dt = Time::deltaTime();
  Timer += dt;
  WaitTimer += dt;
  // Punches at 5.0, 5.5, 6.0 and 6.5 s after a long pause: the first sets the count to 0, the
  // others raise it to 3, and 3 > 2 stuns here.
  if (PunchCount > kPunchesBeforeDizzy) {
    BecomeDizzy();
    return;
  }
  if (IsAIPlayer) {
    AiTimer += dt;
    if (AiTimer >= RandomCount) {
      AiButton();
      AiTimer = 0;
    }
  }
}

// With IsAIPlayer set, presses from the corner button do nothing; only AiButton gets through.
void Boxplayer::PressButton() {
  if (!IsAIPlayer)
    Punch();
}

void Boxplayer::AiButton() {
  if (IsAIPlayer)
    Punch();
}

void Boxplayer::Punch() {
  if (!IsMove || Timer <= kMinPunchGap)
    return;
  if (Anim)
    Anim->PlayFrom(box_tags::kHandAnimation, 0);
  Play(Random::Range(0, 2) == 0 ? KickSound1 : KickSound2);
  if (PunchCount <= kPunchesBeforeDizzy) {
    if (WaitTimer <= kFastPunch)
      ++PunchCount;
    else
      PunchCount = 0;
  }
  WaitTimer = 0;
  Timer = 0;
  // The shortest interval, 0.3 s, is above kMinPunchGap, so the gap check does not swallow a bot's
  // punch.
  if (IsAIPlayer)
    RandomCount = Random::Range(0.3f, 3.7f);
}

void Boxplayer::BecomeDizzy() {
  // Update returns early while this is false, so the punch and bot timers stand still during the
  // stun.
  IsMove = false;
  dizzy_ = true;
  if (Dizzy)
    Dizzy->SetActive(true);
  if (Anim)
    Anim->CrossFade(box_tags::kDizzy, 0.1f);
  Play(HurtSound);
  Invoke("MoveOn", kDizzySeconds);
}

void Boxplayer::MoveOn() {
  dizzy_ = false;
  PunchCount = 0;
  // A character stunned when the match ended stays still.
  IsMove = allowed_;
  if (Dizzy)
    Dizzy->SetActive(false);
  if (Anim)
    Anim->CrossFade(box_tags::kIdle, 0.15f);
}

void Boxplayer::SetMove(bool move) {
  // Remembered even during a stun, so that MoveOn can apply the latest word.
  allowed_ = move;
  IsMove = move && !dizzy_;
}

void Boxplayer::OnTriggerEnter2D(Collider2D& other) {
  if (!other.gameObject().CompareTag(box_tags::kButton))
    return;
  if (Controller && Controller->IsOpen()) {
    Controller->Hit(MyCount);
    Play(Random::Range(0, 2) == 0 ? ButtonSound1 : ButtonSound2);
  }
  Haptics::Vibrate();
  if (ButtonObject)
    ButtonObject->transform().SetLocalPosition(Transform2);
  // A second hit within 0.2 s replaces the pending release, so the cap stays down for the full
  // time after the latest hit.
  CancelInvoke("ButtonTransform");
  Invoke("ButtonTransform", kButtonPressSeconds);
}

void Boxplayer::ButtonTransform() {
  if (ButtonObject)
    ButtonObject->transform().SetLocalPosition(Transform1);
}

void Boxplayer::Play(const ClipPtr& clip) {
  if (Source && clip)
    Source->PlayOneShot(clip);
}

}  // namespace sg
