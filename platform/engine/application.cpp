/*
 * Forwards app-wide settings and requests to the current engine, and hands an address to the
 * engine's opener only after checking its scheme and characters. Quitting just raises a flag that
 * Engine::RunFor tests before each frame.
 */
#include "platform/engine/application.h"

#include <algorithm>
#include <string>

#include "platform/engine/engine.h"
#include "platform/log/log.h"

namespace sg {

int Application::targetFrameRate() {
  return Engine::Current().targetFrameRate;
}
void Application::SetTargetFrameRate(int fps) {
  Engine::Current().targetFrameRate = fps;
}
void Application::Quit() {
  Engine::Current().quitRequested = true;
}
// May be asked with no engine running; the answer is then false.
bool Application::autopilot() {
  const Engine* engine = Engine::CurrentOrNull();
  return engine != nullptr && engine->autopilot;
}

bool Application::IsSafeUrl(std::string_view url) {
  auto startsWith = [&](std::string_view p) { return url.substr(0, p.size()) == p; };
  if (!startsWith("https://") && !startsWith("http://"))
    return false;
  // Refuses spaces, control characters and DEL. The cast keeps bytes from 0x80 up, as in UTF-8
  // text, from comparing as negative.
  return std::none_of(url.begin(), url.end(),
                      [](char c) { return static_cast<unsigned char>(c) < 0x21 || c == 0x7f; });
}

void Application::OpenURL(std::string_view url) {
  if (!IsSafeUrl(url)) {
    Log::Info("refused to open address: " + std::string(url));
    return;
  }
  Engine& e = Engine::Current();
  if (e.urlOpener)
    e.urlOpener(url);
}

}  // namespace sg
