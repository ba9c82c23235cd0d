#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <typeindex>
#include <utility>
#include <vector>

#include "platform/core/engine_system.h"

namespace sg {

// The engine systems of the running engine, one of each type, created on first use and kept for
// the engine's life. The facilities below the engine reach each other's systems (and their own)
// through it, never through the engine. Systems are called in creation order.
class SystemRegistry {
 public:
  SystemRegistry() = default;
  SystemRegistry(const SystemRegistry&) = delete;
  SystemRegistry& operator=(const SystemRegistry&) = delete;

  // The running engine's registry; checked: there must be one.
  static SystemRegistry& Current();
  static SystemRegistry* CurrentOrNull();
  static void SetCurrent(SystemRegistry* registry);

  template <class S>
  S& Get();
  template <class S>
  S* Find() const;

  // Calls every system in creation order; systems created by a call are called too.
  void ForEach(const std::function<void(EngineSystem&)>& call);
  // Destroys the systems.
  void Clear();

 private:
  static uint64_t NextId();

  std::vector<std::pair<std::type_index, std::unique_ptr<EngineSystem>>> systems_;
  // Names this registry's current set of systems: a new one for every registry and every Clear,
  // so that a system remembered by Get can never outlive its registry.
  uint64_t id_ = NextId();
};

template <class S>
S* SystemRegistry::Find() const {
  for (const auto& [type, system] : systems_) {
    if (type == std::type_index(typeid(S)))
      return static_cast<S*>(system.get());
  }
  return nullptr;
}

template <class S>
S& SystemRegistry::Get() {
  // Systems are looked up on every volume or pitch change and every physics query: remember the
  // last one found for each type rather than comparing type names each time.
  struct Last {
    uint64_t registry = 0;
    S* system = nullptr;
  };
  thread_local Last last;
  if (last.registry == id_)
    return *last.system;
  S* found = Find<S>();
  if (found == nullptr) {
    systems_.emplace_back(std::type_index(typeid(S)), std::make_unique<S>());
    found = static_cast<S*>(systems_.back().second.get());
  }
  last = {id_, found};
  return *found;
}

}  // namespace sg
