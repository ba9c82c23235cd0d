/*
 * Forwards the static scene calls to the one registered loader, so game code needs no reference to
 * the engine. The loader is held as a bare, unowned pointer: it must be registered before the
 * first call and outlive its registration.
 */
#include "platform/scene/scene_manager.h"

#include "platform/log/check.h"
#include "platform/log/log.h"
#include "platform/scene/scene_loader.h"

namespace sg {

namespace {
SceneLoader* g_loader = nullptr;
}  // namespace

SceneLoader& SceneLoader::Current() {
  SG_CHECK(g_loader != nullptr, "no engine is running");
  return *g_loader;
}

// Null unregisters the loader; after that Current() fails its check.
void SceneLoader::SetCurrent(SceneLoader* loader) {
  g_loader = loader;
}

void SceneManager::LoadScene(std::string_view name) {
  SceneLoader& loader = SceneLoader::Current();
  const int index = loader.BuildIndexOf(name);
  // Stops here so that an unknown name never reaches RequestLoad as -1.
  if (index < 0) {
    Log::Info("scene \"" + std::string(name) + "\" is not in the build list");
    return;
  }
  loader.RequestLoad(index);
}
void SceneManager::LoadScene(int buildIndex) {
  SceneLoader::Current().RequestLoad(buildIndex);
}
const std::string& SceneManager::activeSceneName() {
  return SceneLoader::Current().activeSceneName();
}
int SceneManager::activeSceneIndex() {
  return SceneLoader::Current().activeSceneIndex();
}
int SceneManager::sceneCountInBuildSettings() {
  return int(SceneLoader::Current().buildList().size());
}
int SceneManager::BuildIndexOf(std::string_view name) {
  return SceneLoader::Current().BuildIndexOf(name);
}

}  // namespace sg
