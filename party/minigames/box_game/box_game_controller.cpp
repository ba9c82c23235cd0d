/*
 * The mystery box alternates between open, when it changes faces on a timer, and closed, after a
 * hit has scored. Contacts are only queued by Hit; the next Update settles the queue through
 * SettleHits and BoxButton, which pays out and schedules BoxPlay to reopen the box. PressButton is
 * the state they share, and true means closed. The scores belong to the match; this class copies
 * them out for display.
 */
#include "party/minigames/box_game/box_game_controller.h"

#include <string>

#include "party/framework/party_match.h"
#include "party/minigames/box_game/box_tags.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/animator.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg {

BoxGameController::BoxGameController() {
  // BoxButton schedules the reopening by this name, so the two strings must stay the same.
  Expose("BoxPlay", [this] { BoxPlay(); });
}

void BoxGameController::Start() {
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  for (const Ref<GameObject>& light : BoxLight) {
    if (light)
      light->SetActive(false);
  }
  for (size_t slot = 0; slot < Stations.size(); ++slot) {
    if (Stations[slot] && match)
      Stations[slot]->SetActive(match->slots().TakesPart(int(slot)));
  }
  if (match) {
    // Keeps the handler that is already installed and runs it first; plain assignment would drop
    // it.
    auto previous = match->onStartGame;
    match->onStartGame = [this, previous] {
      if (previous)
        previous();
      BoxPlay();
    };
  }
}

bool BoxGameController::running() const {
  return match && match->IsStart && !match->IsGameOver;
}

bool BoxGameController::IsOpen() const {
  return !PressButton && running();
}

void BoxGameController::Hit(int slot) {
  if (IsOpen())
    hits_.push_back(slot);
}

void BoxGameController::SettleHits() {
  if (hits_.empty())
    return;
  if (IsOpen()) {
    // The upper bound is exclusive: three queued hits draw index 0, 1 or 2.
    PressCount = hits_.size() == 1 ? hits_[0] : hits_[size_t(Random::Range(0, int(hits_.size())))];
    BoxButton();
  }
  // Emptied even when the box is closed, so an old hit cannot score at the next opening.
  hits_.clear();
}

void BoxGameController::Update() {
  // The hits of the last step score against the face they saw, before it changes.
  SettleHits();
  PressTimer += Time::deltaTime();
  if (IsOpen() && PressTimer >= kFaceSeconds) {
    // The same face may be drawn twice in a row, so a change is not certain at each 0.2 s step.
    ShowFace(Random::Range(0, int(kFaceValues.size())));
    PressTimer = 0;
  }
  if (match)
    ColorCount = match->ColorCount;
  RedValue = ColorCount[0];
  BlueValue = ColorCount[1];
  GreenValue = ColorCount[2];
  YellowValue = ColorCount[3];
}

void BoxGameController::FixedUpdate() {
  for (size_t slot = 0; slot < ColorText.size(); ++slot) {
    if (ColorText[slot])
      ColorText[slot]->text = std::to_string(match ? match->ColorCount[slot] : ColorCount[slot]);
  }
}

// `face` must be 0 to 4, as it indexes kFaceValues unchecked. Face 4 shows the bomb and sets
// BlockCount to -5.
void BoxGameController::ShowFace(int face) {
  for (size_t i = 0; i < Img.size(); ++i) {
    if (Img[i])
      Img[i]->SetActive(int(i) == face);
  }
  BlockCount = kFaceValues[size_t(face)];
  IsBomb = face == kBombFace;
}

std::string BoxGameController::PopUpText(int value) {
  return value < 0 ? std::to_string(value) : "+" + std::to_string(value);
}

void BoxGameController::BoxButton() {
  if (!IsOpen() || PressCount < 0 || PressCount >= int(BoxLight.size()))
    return;
  if (Anim)
    Anim->PlayFrom(box_tags::kBoxAnimation, 0);
  if (Source) {
    const ClipPtr& sound = IsBomb ? BombSound : CoinSound;
    if (sound)
      Source->PlayOneShot(sound);
  }
  if (GameObject* popUp = PopUp.Instantiate(PopUpParent.get())) {
    if (Transform* label = popUp->transform().Find("Text")) {
      if (auto* text = label->gameObject().GetComponent<Text>())
        text->text = PopUpText(BlockCount);
    }
  }
  if (BoxLight[size_t(PressCount)])
    BoxLight[size_t(PressCount)]->SetActive(true);
  if (match)
    match->AddScore(PressCount, BlockCount);
  // From here IsOpen is false, so Hit drops what arrives during the next 0.8 s.
  PressButton = true;
  Invoke("BoxPlay", kClosedSeconds);
}

void BoxGameController::BoxPlay() {
  for (const Ref<GameObject>& light : BoxLight) {
    if (light)
      light->SetActive(false);
  }
  // The lamps go out even after the match has ended, but the box then stays closed.
  if (!running())
    return;
  PressButton = false;
  // The next frame shows a new face.
  PressTimer = kFaceSeconds;
}

}  // namespace sg
