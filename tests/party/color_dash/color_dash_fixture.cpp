/*
 * Loads the game's scene with chosen set-up keys and gives tests a clock that reads zero at the
 * load. StartMatch has to come first, because it sets that zero and the accessors dereference
 * objects they look up by name in the loaded scene. Place, DropBox and EmptySpawner then arrange a
 * situation by hand, and RunTo lets the engine play it out.
 */
#include "party/color_dash/color_dash_fixture.h"

#include <limits>

#include "app/build_list/build_list.h"
#include "party/framework/party_keys.h"
#include "party/framework/party_slots.h"
#include "party/minigames/color_dash/color_tags.h"
#include "platform/physics2d/rigidbody2d.h"
#include "platform/prefs/pref_store.h"
#include "platform/time/time.h"

namespace sg::testing {

ColorDashFixture::ColorDashFixture() : EngineFixture(AppBuildList()) {}

void ColorDashFixture::StartMatch(int humans, int needBot, bool tournament, bool autopilot) {
  PlayerPrefs::SetInt(party_keys::kPlayerNumers, humans);
  PlayerPrefs::SetInt(party_keys::kNeedBot, needBot);
  // The key is deleted rather than left alone, so a 1 stored by an earlier tournament match does
  // not carry over.
  if (tournament)
    PlayerPrefs::SetInt(party_keys::kIsCups, 1);
  else
    PlayerPrefs::DeleteKey(party_keys::kIsCups);
  engine().autopilot = autopilot;
  engine().LoadSceneNow(engine().BuildIndexOf(color_tags::kScene));
  // Taken before the first frame, so that frame already counts towards the time RunTo measures.
  start = Time::timeAsDouble();
  Frame();
}

void ColorDashFixture::RunTo(double t) {
  // The target is absolute: at 1.1 s, RunTo(1.3) runs the remaining 0.2 s, and a time already
  // passed runs nothing.
  const double left = start + t - Time::timeAsDouble();
  if (left > 0)
    RunSeconds(left);
}

double ColorDashFixture::now() const {
  return Time::timeAsDouble() - start;
}

PartyMatch& ColorDashFixture::match() {
  return *GameObject::Find("Main Camera")->GetComponent<PartyMatch>();
}

ColorGameController& ColorDashFixture::game() {
  return *GameObject::Find("Main Camera")->GetComponent<ColorGameController>();
}

GameObject* ColorDashFixture::Player(int slot) {
  GameObject* p = GameObject::Find(PartySlots::ParticipantName(slot));
  // An inactive player reads as null, so Painter, PositionOf and Place need a slot that is in the
  // match.
  return p != nullptr && p->activeInHierarchy() ? p : nullptr;
}

ColorPlayer& ColorDashFixture::Painter(int slot) {
  return *Player(slot)->GetComponent<ColorPlayer>();
}

Vec2 ColorDashFixture::PositionOf(int slot) {
  const Vec3 p = Player(slot)->transform().position();
  return {p.x, p.y};
}

void ColorDashFixture::Place(int slot, Vec2 at) {
  auto* body = Player(slot)->GetComponent<Rigidbody2D>();
  body->SetPosition(at);
  // Without this the body would carry its old speed away from the new spot.
  body->SetVelocity({});
}

GameObject* ColorDashFixture::TileAt(Vec2 at) {
  GameObject* best = nullptr;
  float bestDistance = std::numeric_limits<float>::max();
  for (GameObject* tile : GameObject::FindGameObjectsWithTag(color_tags::kColorBlock)) {
    const Vec3 p = tile->transform().position();
    const float d = (Vec2{p.x, p.y} - at).Length();
    // Strictly less, so the first of equally near tiles wins; null comes back only when no tile
    // has the tag.
    if (d < bestDistance) {
      bestDistance = d;
      best = tile;
    }
  }
  return best;
}

GameObject* ColorDashFixture::DropBox(Vec2 at, bool rocket) {
  const Prefab& box = rocket ? game().RocketBox : game().ColorBox;
  return box.Instantiate({at, 0}, Quat::Identity());
}

int ColorDashFixture::Tagged(std::string_view tag) {
  int n = 0;
  // Objects waiting to be destroyed can still turn up here, so they are left out of the count.
  for (GameObject* o : GameObject::FindGameObjectsWithTag(tag))
    n += o->isDestroyPending() ? 0 : 1;
  return n;
}

void ColorDashFixture::EmptySpawner() {
  game().SpawnPosition.clear();
  game().Points.clear();
}

}  // namespace sg::testing
