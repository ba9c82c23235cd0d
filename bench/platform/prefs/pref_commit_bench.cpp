#include <benchmark/benchmark.h>
#include <unistd.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/pref_file_lock.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/sqlite_pref_backend.h"

namespace {

namespace fs = std::filesystem;

// A store of its own in a fresh folder, removed afterwards.
class BenchStore {
 public:
  explicit BenchStore(const std::string& tag)
      : dir_(fs::temp_directory_path() / ("sg-bench-prefs-" + std::to_string(getpid()) + tag)) {
    fs::remove_all(dir_);
    sg::Log::SetStderr(false);
    store = std::make_unique<sg::PrefStore>(sg::SqlitePrefBackend::Open(dir_.string()));
  }
  ~BenchStore() {
    store.reset();
    fs::remove_all(dir_);
  }
  std::string file() const { return sg::PrefFilePath(dir_.string()); }
  std::unique_ptr<sg::PrefStore> store;

 private:
  fs::path dir_;
};

std::vector<std::string> Keys(int n) {
  std::vector<std::string> keys;
  for (int i = 0; i < n; ++i)
    keys.push_back("progress key " + std::to_string(i));
  return keys;
}

// The end-of-frame cost of a frame that changed N keys: the sets and the one transaction.
void BM_CommitChangedKeys(benchmark::State& state) {
  BenchStore bench("-commit");
  const std::vector<std::string> keys = Keys(int(state.range(0)));
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (const std::string& key : keys)
      bench.store->SetInt(key, frame);
    bench.store->Commit();
  }
  state.SetItemsProcessed(int64_t(state.iterations()) * state.range(0));
}
BENCHMARK(BM_CommitChangedKeys)
    ->Arg(1)
    ->Arg(100)
    ->Arg(10000)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

// A frame's commit while another connection (a second copy of the game) holds the write lock:
// it must give up at once, keeping the changes for the next frame. Target: under 1 ms.
void BM_CommitWhileAnotherConnectionHoldsTheLock(benchmark::State& state) {
  BenchStore bench("-locked");
  const std::vector<std::string> keys = Keys(int(state.range(0)));
  bench.store->SetInt("created", 1);
  bench.store->Commit();
  sg::PrefFileLock lock(bench.file(), sg::PrefFileLock::Kind::kWrite);
  if (!lock.held()) {
    state.SkipWithError(("could not take the lock: " + lock.error()).c_str());
    return;
  }
  int frame = 0;
  for (auto _ : state) {
    ++frame;
    for (const std::string& key : keys)
      bench.store->SetInt(key, frame);
    bench.store->Commit();
  }
}
BENCHMARK(BM_CommitWhileAnotherConnectionHoldsTheLock)
    ->Arg(1)
    ->Arg(100)
    ->Unit(benchmark::kMicrosecond)
    ->UseRealTime();

}  // namespace
