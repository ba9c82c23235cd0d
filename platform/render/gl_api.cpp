#include "platform/render/gl_api.h"

#include <dlfcn.h>

#include <mutex>

namespace sg {

#define SG_GL_DEFINE(type, name) type name = nullptr;
SG_GL_FUNCTIONS(SG_GL_DEFINE)
#undef SG_GL_DEFINE

namespace {

// The vendor-neutral GL library the program used to link: it sends each call to the driver of
// the current context, whichever library made that context.
constexpr const char* kGlLibrary = "libOpenGL.so.0";

std::string LoadGlFunctions() {
  void* library = dlopen(kGlLibrary, RTLD_NOW | RTLD_GLOBAL);
  if (library == nullptr) {
    const char* why = dlerror();
    return std::string("cannot load ") + kGlLibrary + ": " + (why != nullptr ? why : "unknown");
  }
  // Never closed: contexts and their driver stay until the process ends.
  std::string missing;
#define SG_GL_RESOLVE(type, name)                       \
  name = reinterpret_cast<type>(dlsym(library, #name)); \
  if (name == nullptr)                                  \
    missing += missing.empty() ? #name : ", " #name;
  SG_GL_FUNCTIONS(SG_GL_RESOLVE)
#undef SG_GL_RESOLVE
  if (!missing.empty())
    return std::string(kGlLibrary) + " lacks " + missing;
  return {};
}

}  // namespace

bool OpenGl(std::string* error) {
  static std::once_flag once;
  static std::string failure;
  std::call_once(once, [] { failure = LoadGlFunctions(); });
  if (!failure.empty() && error != nullptr)
    *error = failure;
  return failure.empty();
}

}  // namespace sg
