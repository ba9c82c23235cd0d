#pragma once

#include <array>
#include <vector>

#include "platform/audio/audio_clip.h"
#include "platform/core/component.h"
#include "platform/core/prefab.h"
#include "platform/core/ref.h"

namespace sg {

class Animator;
class AudioSource;
class GameObject;
class PartyMatch;
class Text;

// The button box's controller, on "Main Camera" after its PartyMatch (which runs the lifecycle
// of a score game: set-up, start at 0.5 s and 1.2 s, the 40 s clock, the result and the
// tournament points). This class is the mystery box: while the match runs and the box is open
// it shows a new face every 0.2 s (1, 2, 3, 5 or the bomb, −5); the first fist to reach a
// button takes the value shown for its colour, lights the colour's lamp and closes the box for
// 0.8 s. The box starts closed and opens with the match; once the match is over it stays
// closed, so nothing scores after the end.
class BoxGameController : public Component {
 public:
  BoxGameController();

  Ref<PartyMatch> match;

  float PressTimer = 0;  // since the face last changed
  std::array<Ref<GameObject>, 4> BoxLight;
  bool PressButton = true;  // the box is closed
  int PressCount = 0;       // the colour that hit
  ClipPtr CoinSound, BombSound;
  std::array<Ref<GameObject>, 5> Img;  // faces 1, 2, 3, 5 and the bomb
  Prefab PopUp;                        // a text child named "Text"; cloned under `PopUpParent`
  Ref<GameObject> PopUpParent;         // where the pop-ups appear: over the box
  int BlockCount = 0;                  // the value shown
  bool IsBomb = false;
  Ref<Animator> Anim;  // the box's "MisteryBoxAnimation"
  std::array<Ref<Text>, 4> ColorText;
  std::array<int, 4> ColorCount{};  // the scores, copied from the match every frame
  int RedValue = 0, BlueValue = 0, GreenValue = 0, YellowValue = 0;
  Ref<AudioSource> Source;
  // Each colour's button, lamp and floor: hidden for a colour that does not take part.
  std::array<Ref<GameObject>, 4> Stations;

  void Start() override;
  void Update() override;
  void FixedUpdate() override;

  bool IsOpen() const;
  // A fist reached the button of `slot`. Hits reported by the same physics step are settled
  // together in the next Update: one of them, drawn with equal odds, is the first hit, so the
  // order in which the physics reports contacts favours no colour.
  void Hit(int slot);
  // A fist reached a button while the box is open: `PressCount` scores `BlockCount`.
  void BoxButton();
  // Opens the box again (0.8 s after a score) unless the match is over.
  void BoxPlay();

  // The faces in `Img` order and their values.
  static constexpr std::array<int, 5> kFaceValues = {1, 2, 3, 5, -5};
  static constexpr int kBombFace = 4;
  static constexpr float kFaceSeconds = 0.2f;
  static constexpr float kClosedSeconds = 0.8f;
  // The pop-up's text for a value: "+3", and the bomb's plain "-5".
  static std::string PopUpText(int value);

 private:
  void ShowFace(int face);
  void SettleHits();
  bool running() const;

  std::vector<int> hits_;  // slots whose fists reached their buttons since the last Update
};

}  // namespace sg
