#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace sg {

enum class PrefType { kInt, kFloat, kString };

struct PrefValue {
  PrefType type = PrefType::kInt;
  int32_t intValue = 0;
  float floatValue = 0;
  std::string stringValue;
  bool operator==(const PrefValue&) const = default;
};

// One pending change for a backend: a value to write, or a deletion when `value` is empty.
struct PrefChange {
  std::string key;
  bool deleted = false;
  PrefValue value;
};

// Where the store's values persist.
class PrefBackend {
 public:
  virtual ~PrefBackend() = default;
  virtual std::map<std::string, PrefValue> LoadAll() = 0;
  // Applies the changes atomically (all or none). Returns false when the write failed.
  virtual bool Apply(const std::vector<PrefChange>& changes) = 0;
  // Makes everything applied so far durable.
  virtual void Sync() {}
  // Why the last Apply failed, for the log.
  virtual std::string lastError() const { return {}; }
};

// The persistent key-value store of integers, floats and strings. Keys are any text.
// Reads see every write at once; writes reach the backend at the end of the frame in one
// transaction (Commit), and at once on Flush. A read of a key stored with another type returns
// the default. Only the main thread uses it.
// A commit the backend refuses (full disk, file locked) keeps its changes in memory; they are
// retried with the next commit together with the newer changes, so nothing set is lost while the
// run lasts. Failing commits log one line when they start failing and one when saving works
// again (with the number of failed attempts), never one per frame.
// Floats keep NaN and infinities through a restart as they were set.
class PrefStore {
 public:
  explicit PrefStore(std::unique_ptr<PrefBackend> backend);
  ~PrefStore();

  int GetInt(std::string_view key, int defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = {}) const;
  void SetInt(std::string_view key, int value);
  void SetFloat(std::string_view key, float value);
  void SetString(std::string_view key, std::string_view value);
  bool HasKey(std::string_view key) const;
  void DeleteKey(std::string_view key);
  void DeleteAll();

  // Writes pending changes in one transaction (end of frame).
  void Commit();
  // Commit and make durable (explicit flush, exit).
  void Flush();

  // Every stored key with its value, in key order (byte order of the UTF-8 text).
  const std::map<std::string, PrefValue, std::less<>>& entries() const { return values_; }

 private:
  void Set(std::string_view key, PrefValue value);

  std::unique_ptr<PrefBackend> backend_;
  std::map<std::string, PrefValue, std::less<>> values_;
  std::map<std::string, PrefChange, std::less<>> pending_;
  int failedCommits_ = 0;
};

// Keeps nothing beyond the run: for tests and for runs without a writable data folder.
// Also what a store file that cannot be written falls back to, holding the values read from it.
class MemoryPrefBackend final : public PrefBackend {
 public:
  explicit MemoryPrefBackend(std::map<std::string, PrefValue> values = {})
      : values_(std::move(values)) {}
  std::map<std::string, PrefValue> LoadAll() override { return std::move(values_); }
  bool Apply(const std::vector<PrefChange>&) override { return true; }

 private:
  std::map<std::string, PrefValue> values_;
};

// Game-facing facade over the engine's store (the design's preference store).
class PlayerPrefs {
 public:
  static int GetInt(std::string_view key, int defaultValue = 0);
  static float GetFloat(std::string_view key, float defaultValue = 0);
  static std::string GetString(std::string_view key, std::string_view defaultValue = {});
  static void SetInt(std::string_view key, int value);
  static void SetFloat(std::string_view key, float value);
  static void SetString(std::string_view key, std::string_view value);
  static bool HasKey(std::string_view key);
  static void DeleteKey(std::string_view key);
  static void DeleteAll();
  static void Save();

  static void Bind(PrefStore* store);
  static PrefStore& store();
};

}  // namespace sg
