#include "platform/sdl/sdl_library.h"

#include <dlfcn.h>

#include <mutex>

namespace sg {

#define SG_SDL_DEFINE(name) decltype(&::name) name = nullptr;
SG_SDL_FUNCTIONS(SG_SDL_DEFINE)
#undef SG_SDL_DEFINE

namespace {

// The library the development package links against, by its run-time name.
constexpr const char* kSdlLibrary = "libSDL2-2.0.so.0";

std::string LoadSdlFunctions() {
  // Global, as when the program linked it: libraries SDL opens later see the same symbols.
  void* library = dlopen(kSdlLibrary, RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) {
    const char* why = dlerror();
    return std::string("cannot load ") + kSdlLibrary + ": " + (why != nullptr ? why : "unknown");
  }
  // Never closed: SDL keeps threads and handlers of its own until the process ends.
  std::string missing;
#define SG_SDL_RESOLVE(name)                                         \
  name = reinterpret_cast<decltype(&::name)>(dlsym(library, #name)); \
  if (name == nullptr)                                               \
    missing += missing.empty() ? #name : ", " #name;
  SG_SDL_FUNCTIONS(SG_SDL_RESOLVE)
#undef SG_SDL_RESOLVE
  if (!missing.empty())
    return std::string(kSdlLibrary) + " lacks " + missing;
  return {};
}

}  // namespace

bool OpenSdl(std::string* error) {
  static std::once_flag once;
  static std::string failure;
  std::call_once(once, [] { failure = LoadSdlFunctions(); });
  if (!failure.empty() && error != nullptr)
    *error = failure;
  return failure.empty();
}

}  // namespace sg
