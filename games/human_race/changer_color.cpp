/*
 * Lets the player step through the runner colours on a preview figure and ask for a video to
 * unlock the one shown. Left and Right both go through Choose, which paints the figure, stores the
 * index and refreshes the lock overlay. The stored index is the shared state: Buy and the exposed
 * IsUnlock read it back instead of keeping a copy.
 */
#include "games/human_race/changer_color.h"

#include <charconv>
#include <string>

#include "games/human_race/color_unlock.h"
#include "games/human_race/host_lookup.h"
#include "games/human_race/human_keys.h"
#include "platform/audio/audio_source.h"
#include "platform/core/game_object.h"
#include "platform/graphics/mesh_renderer.h"
#include "platform/prefs/pref_store.h"
#include "shell/global_value.h"
#include "shell/service.h"

namespace sg {

Ref<ChangerColor> ChangerColor::instance;

std::vector<MaterialPtr> CollectFigureMaterials(GameObject* body, GameObject* clothing,
                                                GameObject* hair) {
  std::vector<MaterialPtr> out;
  for (GameObject* part : {body, clothing, hair}) {
    if (part == nullptr)
      continue;
    for (MeshRenderer* renderer : part->GetComponentsInChildren<MeshRenderer>()) {
      // Called for its side effect: it gives the renderer its own material instance, which
      // sharedMaterial then refers to. Without it, painting would recolour every object that
      // shares the material.
      renderer->material();
      out.push_back(renderer->sharedMaterial);
    }
  }
  return out;
}

ChangerColor::ChangerColor() {
  Expose("Left", [this] { Left(); });
  Expose("Right", [this] { Right(); });
  Expose("Buy", [this] { Buy(); });
  ExposeWithArg("IsUnlock", [this](std::string_view arg) {
    // An empty argument means the colour chosen now.
    int index = human_keys::ColorIndex();
    if (!arg.empty()) {
      const auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), index);
      // The whole text has to be a number: "3" passes, "3x" is ignored.
      if (ec != std::errc() || end != arg.data() + arg.size())
        return;  // an unparsable answer does nothing
    }
    IsUnlock(index);
  });
}

void ChangerColor::Start() {
  instance = this;
  service = MainCameraService();
  // Must come before Paint, which colours only the materials collected here.
  materials = CollectFigureMaterials(body.get(), clothing.get(), hair.get());
  if (videoBtn)
    videoBtn->SetActive(GlobalValue::VideoAppear() == 1);
  human_keys::UnlockColor(0);
  const int index = human_keys::ColorIndex();
  Paint(index);
  IsUnlock(index);
}

void ChangerColor::Left() {
  const int i = human_keys::ColorIndex() - 1;
  // Wraps around: left of colour 0 is colour 9.
  Choose(i < 0 ? kRunnerColorCount - 1 : i);
}

void ChangerColor::Right() {
  const int current = human_keys::ColorIndex();
  // The comparison also brings a stored index beyond the last colour back to 0.
  Choose(current >= kRunnerColorCount - 1 ? 0 : current + 1);
}

void ChangerColor::Choose(int index) {
  if (buttonAudio)
    buttonAudio->Play();
  Paint(index);
  PlayerPrefs::SetInt(human_keys::kColorIndex, index);
  IsUnlock(index);
}

void ChangerColor::Paint(int index) {
  // An index without a colour leaves the figure as it was.
  if (index < 0 || index >= int(color.size()))
    return;
  for (const MaterialPtr& material : materials) {
    if (material)
      material->SetColor(color[size_t(index)]);
  }
}

void ChangerColor::IsUnlock(int index) {
  if (lockBtn)
    lockBtn->SetActive(!human_keys::IsColorUnlocked(index));
}

void ChangerColor::Buy() {
  // Recorded before the video is requested, so the reward unlocks this colour even if the player
  // has moved on by then.
  ColorUnlock::Request(human_keys::ColorIndex());
  if (service)
    service->CallVideo(kVideoUnlock);
}

}  // namespace sg
