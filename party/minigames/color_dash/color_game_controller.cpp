/*
 * Spawns boxes while the match runs and passes banked tiles on to it. `Start` chains onto the
 * match's start and end callbacks, `FixedUpdate` advances both timers, `Update` turns a due timer
 * into a spawn, and `SpawnWaves` takes the chosen point out of `Points`. The way back is
 * `BoxTaken`, called by a player or by the box's expiry, which lowers the count and returns the
 * point. The box's name is the only link to its point, so it must not change while the box is on
 * the floor.
 */
#include "party/minigames/color_dash/color_game_controller.h"

#include <algorithm>

#include "party/framework/party_match.h"
#include "party/minigames/common/box_life_time.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/random/random.h"
#include "platform/time/time.h"
#include "platform/ui/text.h"

namespace sg {

ColorGameController::ColorGameController() {
  Expose("FirstSpawn", [this] { FirstSpawn(); });
  Expose("SpawnWaves", [this] { SpawnWaves(); });
  Expose("AddPoint", [this] { AddPoint(); });
}

void ColorGameController::Start() {
  if (!Source)
    Source = gameObject().GetComponent<AudioSource>();
  // A working copy: spawning removes entries from it, while `SpawnPosition` stays whole so that
  // `AddPoint` can find a point again.
  Points = SpawnPosition;
  if (!match)
    return;
  // The handler already set is captured and called first, so both run. Assigning `onStartGame`
  // later without chaining would lose the first spawn.
  auto previousStart = match->onStartGame;
  match->onStartGame = [this, previousStart] {
    if (previousStart)
      previousStart();
    Invoke("FirstSpawn", kFirstSpawnDelay);
  };
  auto previousEnd = match->onGameOver;
  match->onGameOver = [this, previousEnd](const MatchResult& result) {
    // Nobody slides on after the final whistle.
    for (const Ref<GameObject>& player : match->ActivePlayers) {
      if (player) {
        if (auto* body = player->GetComponent<Rigidbody2D>())
          body->SetVelocity({});
      }
    }
    ShowScores();
    if (Text* label = clock.get()) {
      label->color = label->color.WithAlpha(0);
      label->outlineColor = label->outlineColor.WithAlpha(0);
    }
    if (previousEnd)
      previousEnd(result);
  };
}

bool ColorGameController::running() const {
  return match && match->IsStart && !match->IsGameOver;
}

void ColorGameController::FixedUpdate() {
  if (running()) {
    ColorTimer += Time::fixedDeltaTime();
    RocketTimer += Time::fixedDeltaTime();
  }
  ShowScores();
}

void ColorGameController::ShowScores() {
  if (!match)
    return;
  for (size_t slot = 0; slot < ColorText.size(); ++slot) {
    if (ColorText[slot])
      ColorText[slot]->text = std::to_string(match->ColorCount[slot]);
  }
}

void ColorGameController::Update() {
  if (!running())
    return;
  // A timer keeps growing while its count is at the limit, so with two colour boxes down and 9 s
  // on the timer, taking one brings a new one on the next frame. The timer restarts even if
  // nothing could be placed, which delays the next try by a full interval.
  if (ColorTimer >= kColorInterval && ColorBoxCount < kMaxColorBoxes) {
    ColorTimer = 0;
    currentBox = ColorBox;
    if (SpawnWaves())
      ++ColorBoxCount;
  } else if (RocketTimer >= kRocketInterval && RocketBoxCount < kMaxRocketBoxes) {
    RocketTimer = 0;
    currentBox = RocketBox;
    if (SpawnWaves())
      ++RocketBoxCount;
  }
}

void ColorGameController::FirstSpawn() {
  // The match may have ended during the delay since `Invoke`.
  if (!running())
    return;
  currentBox = ColorBox;
  if (SpawnWaves())
    ++ColorBoxCount;
}

bool ColorGameController::SpawnWaves() {
  // Points whose objects are gone cannot hold a box.
  std::erase_if(Points, [](const Ref<GameObject>& point) { return !point; });
  if (Points.empty() || !currentBox)
    return false;
  const size_t pick = size_t(Random::Range(0, int(Points.size())));
  const Ref<GameObject> point = Points[pick];
  GameObject* box =
      currentBox.Instantiate(point->transform().position(), point->transform().rotation());
  if (box == nullptr)
    return false;
  box->SetName(point->name());
  PointName = point->name();
  Points.erase(Points.begin() + std::ptrdiff_t(pick));
  if (auto* life = box->GetComponent<BoxLifeTime>()) {
    life->onExpired = [this](const BoxLifeTime& expired) {
      BoxTaken(expired.gameObject(), expired.isRocketBox);
    };
  }
  if (Source && SpawnSound)
    Source->PlayOneShot(SpawnSound);
  return true;
}

// Does nothing if the point is already free: a second entry would let two boxes lie on one point.
void ColorGameController::AddPoint() {
  const bool free = std::any_of(Points.begin(), Points.end(), [this](const Ref<GameObject>& p) {
    return p && p->name() == AddName;
  });
  if (free)
    return;
  for (const Ref<GameObject>& point : SpawnPosition) {
    if (point && point->name() == AddName)
      Points.push_back(point);
  }
}

void ColorGameController::BoxTaken(const GameObject& box, bool rocketBox) {
  int& count = rocketBox ? RocketBoxCount : ColorBoxCount;
  count = std::max(0, count - 1);
  AddName = box.name();
  AddPoint();
}

void ColorGameController::AddScore(int slot, int tiles) {
  if (match)
    match->AddScore(slot, tiles);
}

}  // namespace sg
