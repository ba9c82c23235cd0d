/*
 * Loads a scene into a temporary engine and copies its interface rectangles, colours and shown
 * buttons into maps keyed by object path. The result holds its own copies, so it outlives the
 * engine.
 */
#include "devices/present/scene_layout.h"

#include "app/build_list/build_list.h"
#include "platform/core/game_object.h"
#include "platform/engine/engine.h"
#include "platform/ui/button.h"
#include "platform/ui/image.h"
#include "platform/ui/text.h"

namespace sg::testing {

namespace {

std::string PathOf(const GameObject& go) {
  std::string path = go.name();
  // Walks up to the root, putting each parent's name in front: Label, Human/Label,
  // Canvas/Human/Label.
  for (const Transform* t = go.transform().parent(); t != nullptr; t = t->parent())
    path = t->gameObject().name() + "/" + path;
  return path;
}

}  // namespace

SceneLayout LayoutOfScene(std::string_view sceneName, int width, int height) {
  return LayoutOfScene(AppBuildList(), sceneName, width, height);
}

SceneLayout LayoutOfScene(std::vector<SceneDefinition> buildList, std::string_view sceneName,
                          int width, int height) {
  EngineConfig config;
  config.scenes = std::move(buildList);
  Engine engine(std::move(config));
  RegisterGames();
  // Both sides must be positive to replace the default, and they are set before the scene loads.
  if (width > 0 && height > 0) {
    engine.screen().width = width;
    engine.screen().height = height;
  }
  engine.LoadSceneNow(engine.BuildIndexOf(sceneName));
  SceneLayout layout;
  // Read back after loading, since a landscape scene turns the sides.
  layout.screenWidth = engine.screen().width;
  layout.screenHeight = engine.screen().height;
  engine.world().ForEachObject(true, [&](GameObject& go) {
    if (const auto* rt = go.GetComponent<RectTransform>()) {
      const std::string path = PathOf(go);
      // Objects sharing a path overwrite each other, so the last one visited wins.
      layout.rects[path] = rt->screenRect();
      if (const auto* image = go.GetComponent<Image>())
        layout.colors[path] = image->color;
      // Runs after the image check, so a text's colour wins on an object with both.
      if (const auto* text = go.GetComponent<Text>())
        layout.colors[path] = text->color;
      if (go.GetComponent<Button>() != nullptr && go.activeInHierarchy())
        layout.activeButtons.insert(path);
    }
    return false;
  });
  return layout;
}

}  // namespace sg::testing
