#include "platform/core/system_registry.h"

#include <atomic>

#include "platform/log/check.h"

namespace sg {

namespace {
SystemRegistry* g_currentRegistry = nullptr;
}  // namespace

SystemRegistry& SystemRegistry::Current() {
  SG_CHECK(g_currentRegistry != nullptr, "no engine is running");
  return *g_currentRegistry;
}

SystemRegistry* SystemRegistry::CurrentOrNull() {
  return g_currentRegistry;
}

void SystemRegistry::SetCurrent(SystemRegistry* registry) {
  g_currentRegistry = registry;
}

void SystemRegistry::ForEach(const std::function<void(EngineSystem&)>& call) {
  for (size_t i = 0; i < systems_.size(); ++i)
    call(*systems_[i].second);
}

uint64_t SystemRegistry::NextId() {
  static std::atomic<uint64_t> next = 0;
  return ++next;
}

void SystemRegistry::Clear() {
  // A system's destructor may still look others up: it finds them the slow way meanwhile.
  id_ = NextId();
  systems_.clear();
  id_ = NextId();
}

}  // namespace sg
