#pragma once

#include <memory>
#include <string>

#include "platform/prefs/pref_store.h"

namespace sg {

// Keeps the preference store in an SQLite file (write-ahead log, one transaction per commit), so
// a crash or kill loses at most the uncommitted writes of the current frame and never corrupts
// earlier ones. A file that cannot be opened or fails its integrity check is moved aside with a
// ".corrupt" suffix (never overwritten) and the store starts empty, with one log line.
// Statements are prepared with bound parameters only: keys are arbitrary text.
class SqlitePrefBackend final : public PrefBackend {
 public:
  // Opens (creating if needed) `directory`/prefs.sqlite3. Returns null, with a log line, only when
  // no database can be created there at all; callers then fall back to memory.
  static std::unique_ptr<SqlitePrefBackend> Open(const std::string& directory);
  ~SqlitePrefBackend() override;

  std::map<std::string, PrefValue> LoadAll() override;
  bool Apply(const std::vector<PrefChange>& changes) override;
  void Sync() override;

  const std::string& path() const { return path_; }

 public:
  struct Db;  // the open database and its prepared statements

 private:
  SqlitePrefBackend(std::string path, std::unique_ptr<Db> db);
  std::string path_;
  std::unique_ptr<Db> db_;
};

// The user's data folder for the store: $XDG_DATA_HOME/sevengames, else ~/.local/share/sevengames.
std::string DefaultDataDirectory();

}  // namespace sg
