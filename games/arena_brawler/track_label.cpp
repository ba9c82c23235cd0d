/*
 * Keeps a HUD label over a character's head. The object's name decides its role: the player's
 * label looks for its character by tag, while a bot's label draws a name in Start and later hands
 * it to the character. LateUpdate then moves, hides or destroys the label, depending on what has
 * become of TrackObject.
 */
#include "games/arena_brawler/track_label.h"

#include "common/name_list.h"
#include "games/arena_brawler/arena_keys.h"
#include "games/arena_brawler/get_this_name.h"
#include "platform/core/game_object.h"
#include "platform/graphics/camera.h"
#include "platform/random/random.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"

namespace sg {

std::string TrackLabel::DrawName(const std::vector<std::string>& names) {
  if (names.empty())
    return {};
  // The upper bound is exclusive: three names give an index of 0, 1 or 2.
  return names[size_t(Random::Range(0, int(names.size())))];
}

void TrackLabel::Awake() {
  if (gameObject().name() == kPlayerLabel) {
    StartCoroutine(FindPlayer());
    return;
  }
  if (TrackObject && TrackObject->transform().parent() != nullptr &&
      !TrackObject->transform().parent()->gameObject().CompareTag(arena_keys::kPlayerTag))
    StartCoroutine(HandNameOver());
}

void TrackLabel::Start() {
  if (gameObject().name() == kPlayerLabel || !label)
    return;
  // Blank lines of the list are no names.
  static const std::vector<std::string> names = [] {
    // Loaded once, by the first label that needs it, and shared by the later ones.
    std::vector<std::string> all = LoadNameList(arena_keys::kBotNames);
    std::erase(all, std::string());
    return all;
  }();
  label->text = DrawName(names);
}

// Looks only once. If no handler is found, TrackObject stays empty and LateUpdate keeps the label
// hidden.
Routine TrackLabel::FindPlayer() {
  co_await WaitForSecondsRealtime{0.5f};
  const auto handlers = GameObject::FindGameObjectsWithTag(arena_keys::kPlayerNameHandlerTag);
  if (!handlers.empty())
    TrackObject = handlers.back();
}

Routine TrackLabel::HandNameOver() {
  // Awake starts this routine before Start has drawn the name, so the wait lets `label->text` fill
  // first. Both references are checked afterwards, since either object may be gone by then.
  co_await WaitForSecondsRealtime{1};
  if (!TrackObject || !label)
    co_return;
  if (auto* name = TrackObject->GetComponent<GetThisName>())
    name->ThisName = label->text;
}

void TrackLabel::LateUpdate() {
  if (!TrackObject) {
    // The player's label waits for its character; any other has lost its own.
    if (gameObject().name() != kPlayerLabel)
      Destroy(&gameObject());
    else if (label)
      label->SetEnabled(false);
    return;
  }
  Transform* character = TrackObject->transform().parent();
  if (character != nullptr && !character->gameObject().activeInHierarchy()) {
    Destroy(&gameObject());
    return;
  }
  Camera* view = camera ? camera.get() : Camera::main();
  auto* rect = gameObject().GetComponent<RectTransform>();
  if (view == nullptr || rect == nullptr)
    return;
  // Viewport coordinates run from 0 to 1 across the view, and z is the distance in front of the
  // camera. The z test matters because a point behind the camera can still project into that
  // range.
  const Vec3 p = view->WorldToViewportPoint(TrackObject->transform().position());
  // Only inside the camera's view: the HUD's bands above and below it are not the arena.
  const bool seen = p.z > 0 && p.x >= 0 && p.x <= 1 && p.y >= 0 && p.y <= 1;
  if (label)
    label->SetEnabled(seen);
  // Both anchors sit at the same point, a fraction of the parent's size: (0.5, 0.75) is halfway
  // across and three quarters up, and the default Offset adds 40 units above that.
  rect->anchorMin = rect->anchorMax = {p.x, p.y};
  rect->anchoredPosition = Offset;
}

}  // namespace sg
