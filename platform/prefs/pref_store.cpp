/*
 * Holds the preferences in two maps: values_ is the current state that reads use, and pending_ has
 * the latest unsaved change of each key. Setters and deletions update both, Commit hands pending_
 * to the backend as one batch and clears it only on success, and Flush adds the backend's Sync.
 * The static PlayerPrefs calls forward to the store last given to Bind, which has to be called
 * before them.
 */
#include "platform/prefs/pref_store.h"

#include "platform/log/check.h"
#include "platform/log/log.h"

namespace sg {

PrefStore::PrefStore(std::unique_ptr<PrefBackend> backend) : backend_(std::move(backend)) {
  if (!backend_)
    backend_ = std::make_unique<MemoryPrefBackend>();
  // Loaded values do not enter pending_, so starting up writes nothing back.
  for (auto& [key, value] : backend_->LoadAll())
    values_.emplace(key, std::move(value));
}

PrefStore::~PrefStore() {
  Flush();
  // Still above zero after the flush means that this last commit failed too.
  if (failedCommits_ > 0) {
    Log::Info("preference store: " + std::to_string(pending_.size()) +
              " change(s) could not be saved before the end, after " +
              std::to_string(failedCommits_) + " failed attempt(s)");
  }
}

int PrefStore::GetInt(std::string_view key, int defaultValue) const {
  auto it = values_.find(key);
  // Types are not converted: a key holding the float 2.5 read with GetInt(key, 7) gives 7.
  return it != values_.end() && it->second.type == PrefType::kInt ? it->second.intValue
                                                                  : defaultValue;
}

float PrefStore::GetFloat(std::string_view key, float defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == PrefType::kFloat ? it->second.floatValue
                                                                    : defaultValue;
}

std::string PrefStore::GetString(std::string_view key, std::string_view defaultValue) const {
  auto it = values_.find(key);
  return it != values_.end() && it->second.type == PrefType::kString ? it->second.stringValue
                                                                     : std::string(defaultValue);
}

void PrefStore::Set(std::string_view key, PrefValue value) {
  auto it = values_.find(key);
  // Setting the same value every frame costs no commit. The type counts, so the int 1 over the
  // float 1 is a change, and a NaN is pending anew each time because it never equals itself.
  if (it != values_.end() && it->second == value)
    return;
  // Has to copy, because the next statement moves the value away.
  values_.insert_or_assign(std::string(key), value);
  // Replaces an earlier change of the key: setting 1, 2 and 3 within a frame commits only the 3.
  pending_.insert_or_assign(std::string(key),
                            PrefChange{std::string(key), false, std::move(value)});
}

void PrefStore::SetInt(std::string_view key, int value) {
  Set(key, PrefValue{PrefType::kInt, value, 0, {}});
}

void PrefStore::SetFloat(std::string_view key, float value) {
  Set(key, PrefValue{PrefType::kFloat, 0, value, {}});
}

void PrefStore::SetString(std::string_view key, std::string_view value) {
  Set(key, PrefValue{PrefType::kString, 0, 0, std::string(value)});
}

bool PrefStore::HasKey(std::string_view key) const {
  return values_.find(key) != values_.end();
}

void PrefStore::DeleteKey(std::string_view key) {
  auto it = values_.find(key);
  if (it == values_.end())
    return;
  values_.erase(it);
  // Also replaces an unsaved write, so the backend may be told to delete a key it never stored.
  pending_.insert_or_assign(std::string(key), PrefChange{std::string(key), true, {}});
}

void PrefStore::DeleteAll() {
  // DeleteKey still uses the key after erasing its entry, so it is given a copy and not a view of
  // the map's own string.
  while (!values_.empty())
    DeleteKey(std::string(values_.begin()->first));
}

void PrefStore::Commit() {
  if (pending_.empty())
    return;
  std::vector<PrefChange> changes;
  changes.reserve(pending_.size());
  // Copied, not moved, since pending_ must survive a failed Apply intact.
  for (const auto& [key, change] : pending_)
    changes.push_back(change);
  if (!backend_->Apply(changes)) {
    // Counts every failure but logs only the first. Three failures and a success give one line
    // here and one below that says 3.
    if (failedCommits_++ == 0) {
      Log::Info("preference store: cannot save changes (" + backend_->lastError() +
                "); keeping them and retrying with every frame");
    }
    return;  // the changes stay pending, and newer ones join them
  }
  pending_.clear();
  if (failedCommits_ > 0) {
    Log::Info("preference store: saving again after " + std::to_string(failedCommits_) +
              " failed attempt(s)");
    failedCommits_ = 0;
  }
}

void PrefStore::Flush() {
  Commit();
  // Runs even with nothing pending, as earlier commits may not be durable yet.
  backend_->Sync();
}

namespace {
// Not owned: whoever binds a store must keep it alive until another one, or null, is bound.
PrefStore* g_store = nullptr;
}

void PlayerPrefs::Bind(PrefStore* store) {
  g_store = store;
}
PrefStore& PlayerPrefs::store() {
  SG_CHECK(g_store != nullptr, "no engine is running");
  return *g_store;
}
int PlayerPrefs::GetInt(std::string_view key, int d) {
  return store().GetInt(key, d);
}
float PlayerPrefs::GetFloat(std::string_view key, float d) {
  return store().GetFloat(key, d);
}
std::string PlayerPrefs::GetString(std::string_view key, std::string_view d) {
  return store().GetString(key, d);
}
void PlayerPrefs::SetInt(std::string_view key, int v) {
  store().SetInt(key, v);
}
void PlayerPrefs::SetFloat(std::string_view key, float v) {
  store().SetFloat(key, v);
}
void PlayerPrefs::SetString(std::string_view key, std::string_view v) {
  store().SetString(key, v);
}
bool PlayerPrefs::HasKey(std::string_view key) {
  return store().HasKey(key);
}
void PlayerPrefs::DeleteKey(std::string_view key) {
  store().DeleteKey(key);
}
void PlayerPrefs::DeleteAll() {
  store().DeleteAll();
}
void PlayerPrefs::Save() {
  store().Flush();
}

}  // namespace sg
