#pragma once

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "platform/prefs/pref_store.h"

namespace sg {

// Keeps the preference store in an SQLite file (write-ahead log, one transaction per commit), so
// a crash or kill loses at most the uncommitted writes of the current frame and never corrupts
// earlier ones. Statements are prepared with bound parameters only: keys are arbitrary text.
//
// What a player keeps when the file is in trouble:
//   - damaged (SQLite says it is not a database or is corrupt, or the integrity check fails): the
//     file is moved aside with a ".corrupt" suffix (never overwritten) and the store starts empty;
//   - anything else (full disk, no permission, locked, an I/O error) leaves the file untouched:
//     what can be read is loaded, and the run goes on;
//   - a file the user may not write (or whose folder is read-only) runs in memory for the run;
//   - a full disk or an I/O error keeps the file in use: commits fail and are retried every frame
//     with the next frame's changes until they land;
//   - a file locked by another program through the whole start (so nothing could be read) runs on
//     the defaults in memory and writes nothing, so the progress it could not see is not
//     overwritten.
// Each case logs one line naming the file and the reason. Commits never wait for a lock: a busy
// file fails the commit at once, and the store retries it with the next frame.
class SqlitePrefBackend final : public PrefBackend {
 public:
  // Opens (creating if needed) `directory`/prefs.sqlite3; `vfs` names an SQLite file system other
  // than the real disk (tests). Never null: when the file cannot be used, a memory backend holding
  // what could be read.
  static std::unique_ptr<PrefBackend> Open(const std::string& directory, std::string_view vfs = {});
  ~SqlitePrefBackend() override;

  std::map<std::string, PrefValue> LoadAll() override;
  bool Apply(const std::vector<PrefChange>& changes) override;
  void Sync() override;
  std::string lastError() const override { return lastError_; }

  struct Db;  // the open database and its prepared statements

 private:
  SqlitePrefBackend(std::string path, std::string vfs, std::unique_ptr<Db> db,
                    std::map<std::string, PrefValue> loaded);
  bool Reconnect();

  std::string path_;
  std::string vfs_;
  std::unique_ptr<Db> db_;  // null while the file could not be opened for writing
  std::map<std::string, PrefValue> loaded_;
  std::string lastError_;
};

// The user's data folder for the store: $XDG_DATA_HOME/sevengames, else ~/.local/share/sevengames.
std::string DefaultDataDirectory();

// The store's file in `directory`.
std::string PrefFilePath(const std::string& directory);

}  // namespace sg
