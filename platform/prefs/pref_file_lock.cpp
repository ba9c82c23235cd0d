#include "platform/prefs/pref_file_lock.h"

#include <sqlite3.h>

namespace sg {

struct PrefFileLock::Connection {
  sqlite3* handle = nullptr;
  ~Connection() {
    if (handle != nullptr)
      sqlite3_close(handle);
  }
};

PrefFileLock::PrefFileLock(const std::string& path, Kind kind)
    : connection_(std::make_unique<Connection>()) {
  sqlite3*& db = connection_->handle;
  auto exec = [&](const char* sql) {
    if (sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK)
      return true;
    error_ = sqlite3_errmsg(db);
    return false;
  };
  if (sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr) !=
      SQLITE_OK) {
    error_ = db ? sqlite3_errmsg(db) : "cannot open";
    return;
  }
  if (kind == Kind::kExclusive) {
    // Exclusive locking mode keeps the file (and, in WAL mode, its index) to this connection;
    // a write makes it take the lock now rather than at the first read.
    held_ = exec("PRAGMA locking_mode=EXCLUSIVE") && exec("BEGIN EXCLUSIVE") &&
            exec("CREATE TABLE IF NOT EXISTS lock_probe (x)") &&
            exec("INSERT INTO lock_probe VALUES (1)");
  } else {
    held_ = exec("BEGIN IMMEDIATE");
  }
}

PrefFileLock::~PrefFileLock() {
  Release();
}

void PrefFileLock::Release() {
  if (connection_ && connection_->handle && held_)
    sqlite3_exec(connection_->handle, "ROLLBACK", nullptr, nullptr, nullptr);
  connection_.reset();
  held_ = false;
}

}  // namespace sg
