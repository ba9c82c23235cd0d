// The stored-array decoder over any stored text: never crashes, and a text that decodes
// encodes back to one that decodes to the same array.
#include <cstdint>
#include <cstdlib>
#include <memory>
#include <string>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "shell/store_arrays.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  // Built on the first input and kept for the rest of the process, so the preferences carry over
  // between runs; "k" is overwritten each time.
  static auto engine = [] {
    sg::Log::SetStderr(false);
    return std::make_unique<sg::Engine>(sg::EngineConfig{});
  }();
  const std::string text(reinterpret_cast<const char*>(data), size);
  sg::PlayerPrefs::SetString("k", text);
  // The same text goes through every decoder, so each also meets text written for another type.
  const auto ints = sg::StoreArrays::GetIntArray("k");
  // Floats get no round trip below: a NaN would compare unequal even to itself.
  const auto floats = sg::StoreArrays::GetFloatArray("k");
  const auto bools = sg::StoreArrays::GetBoolArray("k");
  const auto strings = sg::StoreArrays::GetStringArray("k", '|');
  sg::StoreArrays::GetVector3("k");
  sg::StoreArrays::GetIntArray("k", 0, 10);
  if (!ints.empty() && sg::StoreArrays::SetIntArray("again", ints) &&
      sg::StoreArrays::GetIntArray("again") != ints) {
    std::abort();
  }
  if (!bools.empty() && sg::StoreArrays::SetBoolArray("again", bools) &&
      sg::StoreArrays::GetBoolArray("again") != bools) {
    std::abort();
  }
  // Unlike the two checks above, an empty list is tried too; a refused write skips the comparison.
  if (sg::StoreArrays::SetStringArray("again", '|', strings) &&
      sg::StoreArrays::GetStringArray("again", '|') != strings) {
    std::abort();
  }
  (void)floats;
  return 0;
}
