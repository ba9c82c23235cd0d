/*
 * Reports operations that were asked for by name but that a component does not expose. Resolve
 * asks the component and passes a miss to Missing, which builds one message and then aborts or
 * logs it according to a process-wide mode. NDEBUG picks the starting mode, and SetMode replaces
 * it.
 */
#include "platform/core/name_check.h"

#include <cxxabi.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <set>
#include <string>
#include <typeinfo>

#include "platform/core/component.h"
#include "platform/log/log.h"

namespace sg {

namespace {

#ifdef NDEBUG
NameCheck::Mode g_mode = NameCheck::Mode::kLogOnce;
#else
NameCheck::Mode g_mode = NameCheck::Mode::kStop;
#endif

std::string TypeName(const Component& component) {
  const char* mangled = typeid(component).name();
  int status = 0;
  // __cxa_demangle allocates its result with malloc, so the holder must release it with free. If
  // it fails, the mangled name is used instead.
  std::unique_ptr<char, void (*)(void*)> readable(
      abi::__cxa_demangle(mangled, nullptr, nullptr, &status), std::free);
  std::string name = status == 0 && readable ? readable.get() : mangled;
  // The class alone: "sg::RaceGameController" reads "RaceGameController".
  const size_t scope = name.rfind("::");
  return scope == std::string::npos ? name : name.substr(scope + 2);
}

}  // namespace

void NameCheck::SetMode(Mode mode) {
  g_mode = mode;
}

NameCheck::Mode NameCheck::mode() {
  return g_mode;
}

void NameCheck::Missing(const Component& target, std::string_view route,
                        std::string_view operation) {
  const std::string type = TypeName(target);
  const std::string object = target.name();
  const std::string line = "name check: " + std::string(route) + " of \"" + std::string(operation) +
                           "\" on object \"" + object + "\" (" + type +
                           "), which exposes no such operation";
  if (g_mode == Mode::kStop) {
    std::fprintf(stderr, "%s\n", line.c_str());
    std::abort();
  }
  // The key leaves out the object's name, so a hundred objects of one type with the same misspelt
  // operation log a single line. The newlines keep the three parts apart.
  static std::set<std::string> logged;
  if (logged.insert(type + '\n' + std::string(route) + '\n' + std::string(operation)).second)
    Log::Info(line);
}

bool NameCheck::Resolve(const Component& target, std::string_view route,
                        std::string_view operation) {
  if (target.HasOperation(operation))
    return true;
  Missing(target, route, operation);
  return false;
}

}  // namespace sg
