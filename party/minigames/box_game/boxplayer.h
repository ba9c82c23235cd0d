#pragma once

#include "party/framework/party_participant.h"
#include "platform/audio/audio_clip.h"
#include "platform/core/ref.h"
#include "platform/math/vec.h"

namespace sg {

class Animator;
class AudioSource;
class BoxGameController;
class GameObject;

// One character at its big button. A punch plays "HandAnimation", which carries the fist (a
// trigger under the figure's hand) into the button; the fist reaching the button while the box
// is open takes the box's value for this colour. Four punches each within 1 s of the one before
// make the character dizzy for 3 s; a punch 0.15 s or less after the previous one is ignored.
// A bot (`IsAIPlayer`) punches at random intervals and never looks at the box.
//
// The character sets `IsMove` itself when it starts, so punches (and the dizziness count) work
// during the countdown too; the match switches it with the movement flag.
class Boxplayer : public PartyParticipant {
 public:
  Boxplayer();

  Ref<GameObject> Dizzy;  // the stars shown while stunned
  Ref<Animator> Anim;     // the figure's animator, with the "HandAnimation" state
  Ref<AudioSource> Source;
  ClipPtr KickSound1, KickSound2;      // a punch
  ClipPtr ButtonSound1, ButtonSound2;  // a punch that scored
  ClipPtr HurtSound;                   // dizzy

  bool IsMove = false;
  float Timer = 0;      // since the last punch
  float WaitTimer = 0;  // since the last counted punch
  int PunchCount = 0;   // fast punches in a row

  Ref<GameObject> ButtonObject;  // the button's cap, moved to show it pressed
  Vec3 Transform1;               // its rest position (local)
  Vec3 Transform2;               // its pressed position (local)

  int MyCount = 0;  // colour slot
  float AiTimer = 0;
  float RandomCount = 0;  // the bot's current interval
  Ref<BoxGameController> Controller;

  void Start() override;
  void Update() override;
  void OnTriggerEnter2D(Collider2D& other) override;

  void PressButton();      // the human's punch
  void AiButton();         // the bot's punch
  void MoveOn();           // the end of dizziness
  void ButtonTransform();  // the button back to rest

  // The match's movement flag: the character may punch unless it is stunned.
  void SetMove(bool move);
  bool isDizzy() const { return dizzy_; }

  static constexpr float kMinPunchGap = 0.15f;
  static constexpr float kFastPunch = 1;  // s between punches that count towards dizziness
  static constexpr int kPunchesBeforeDizzy = 2;
  static constexpr float kDizzySeconds = 3;
  static constexpr float kButtonPressSeconds = 0.2f;

 private:
  void Punch();
  void BecomeDizzy();
  void Play(const ClipPtr& clip);

  bool dizzy_ = false;
  bool allowed_ = true;  // what the match last said (true until it says otherwise)
};

}  // namespace sg
