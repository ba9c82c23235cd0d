#include "platform/prefs/sqlite_pref_backend.h"

#include <sqlite3.h>

#include <cstdlib>
#include <filesystem>
#include <system_error>

#include "platform/log/log.h"

namespace sg {

namespace fs = std::filesystem;

struct SqlitePrefBackend::Db {
  sqlite3* handle = nullptr;
  sqlite3_stmt* upsert = nullptr;
  sqlite3_stmt* remove = nullptr;
  ~Db() {
    sqlite3_finalize(upsert);
    sqlite3_finalize(remove);
    if (handle != nullptr)
      sqlite3_close(handle);
  }
};

namespace {

constexpr const char* kFileName = "prefs.sqlite3";

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// Opens the file and checks it is a healthy store. Null on any failure.
std::unique_ptr<SqlitePrefBackend::Db> OpenChecked(const std::string& path, std::string& why) {
  auto db = std::make_unique<SqlitePrefBackend::Db>();
  if (sqlite3_open_v2(path.c_str(), &db->handle, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                      nullptr) != SQLITE_OK) {
    why = db->handle ? sqlite3_errmsg(db->handle) : "cannot open";
    return nullptr;
  }
  sqlite3_busy_timeout(db->handle, 2000);
  sqlite3_stmt* check = nullptr;
  bool healthy =
      sqlite3_prepare_v2(db->handle, "PRAGMA quick_check", -1, &check, nullptr) == SQLITE_OK &&
      sqlite3_step(check) == SQLITE_ROW &&
      std::string(reinterpret_cast<const char*>(sqlite3_column_text(check, 0))) == "ok";
  sqlite3_finalize(check);
  if (!healthy) {
    why = sqlite3_errmsg(db->handle);
    return nullptr;
  }
  if (!Exec(db->handle, "PRAGMA journal_mode=WAL") ||
      !Exec(db->handle, "PRAGMA synchronous=NORMAL") ||
      !Exec(db->handle,
            "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER NOT "
            "NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)")) {
    why = sqlite3_errmsg(db->handle);
    return nullptr;
  }
  // The table must have the shape we write.
  sqlite3_stmt* probe = nullptr;
  const bool shaped = sqlite3_prepare_v2(db->handle,
                                         "SELECT key, type, ivalue, fvalue, svalue FROM prefs "
                                         "LIMIT 0",
                                         -1, &probe, nullptr) == SQLITE_OK;
  sqlite3_finalize(probe);
  if (!shaped ||
      sqlite3_prepare_v2(db->handle,
                         "INSERT INTO prefs (key, type, ivalue, fvalue, svalue) VALUES (?1, ?2, "
                         "?3, ?4, ?5) ON CONFLICT(key) DO UPDATE SET type = excluded.type, ivalue "
                         "= excluded.ivalue, fvalue = excluded.fvalue, svalue = excluded.svalue",
                         -1, &db->upsert, nullptr) != SQLITE_OK ||
      sqlite3_prepare_v2(db->handle, "DELETE FROM prefs WHERE key = ?1", -1, &db->remove,
                         nullptr) != SQLITE_OK) {
    why = sqlite3_errmsg(db->handle);
    return nullptr;
  }
  return db;
}

// Moves the broken file (and its journal files) aside under a name that is not taken yet.
void MoveAside(const std::string& path) {
  std::string target = path + ".corrupt";
  for (int n = 1; fs::exists(target); ++n)
    target = path + ".corrupt." + std::to_string(n);
  std::error_code ec;
  fs::rename(path, target, ec);
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix))
      fs::rename(path + suffix, target + suffix, ec);
  }
  Log::Info("preference store: " + path + " could not be read; moved aside to " + target +
            " and starting empty");
}

}  // namespace

std::string DefaultDataDirectory() {
  if (const char* xdg = std::getenv("XDG_DATA_HOME"); xdg != nullptr && *xdg != '\0') {
    return (fs::path(xdg) / "sevengames").string();
  }
  if (const char* home = std::getenv("HOME"); home != nullptr && *home != '\0') {
    return (fs::path(home) / ".local" / "share" / "sevengames").string();
  }
  return (fs::current_path() / "sevengames-data").string();
}

std::unique_ptr<SqlitePrefBackend> SqlitePrefBackend::Open(const std::string& directory) {
  std::error_code ec;
  fs::create_directories(directory, ec);
  const std::string path = (fs::path(directory) / kFileName).string();
  std::string why;
  auto db = OpenChecked(path, why);
  if (!db && fs::exists(path)) {
    db.reset();
    MoveAside(path);
    db = OpenChecked(path, why);
  }
  if (!db) {
    Log::Info("preference store: cannot use " + path + " (" + why + "); keeping values in memory");
    return nullptr;
  }
  return std::unique_ptr<SqlitePrefBackend>(new SqlitePrefBackend(path, std::move(db)));
}

SqlitePrefBackend::SqlitePrefBackend(std::string path, std::unique_ptr<Db> db)
    : path_(std::move(path)), db_(std::move(db)) {}

SqlitePrefBackend::~SqlitePrefBackend() {
  Sync();
}

std::map<std::string, PrefValue> SqlitePrefBackend::LoadAll() {
  std::map<std::string, PrefValue> out;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db_->handle, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", -1,
                         &stmt, nullptr) != SQLITE_OK) {
    return out;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* key = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (key == nullptr)
      continue;
    PrefValue v;
    switch (sqlite3_column_int(stmt, 1)) {
      case 0:
        v.type = PrefType::kInt;
        v.intValue = int32_t(sqlite3_column_int64(stmt, 2));
        break;
      case 1:
        v.type = PrefType::kFloat;
        v.floatValue = float(sqlite3_column_double(stmt, 3));
        break;
      case 2: {
        v.type = PrefType::kString;
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
        const int bytes = sqlite3_column_bytes(stmt, 4);
        v.stringValue = text ? std::string(text, size_t(bytes)) : std::string();
        break;
      }
      default:
        continue;  // a row we did not write: ignore it
    }
    out.emplace(std::string(key, size_t(sqlite3_column_bytes(stmt, 0))), std::move(v));
  }
  sqlite3_finalize(stmt);
  return out;
}

bool SqlitePrefBackend::Apply(const std::vector<PrefChange>& changes) {
  if (!Exec(db_->handle, "BEGIN IMMEDIATE"))
    return false;
  bool ok = true;
  for (const PrefChange& c : changes) {
    sqlite3_stmt* stmt = c.deleted ? db_->remove : db_->upsert;
    sqlite3_reset(stmt);
    sqlite3_clear_bindings(stmt);
    sqlite3_bind_text(stmt, 1, c.key.data(), int(c.key.size()), SQLITE_TRANSIENT);
    if (!c.deleted) {
      const PrefValue& v = c.value;
      sqlite3_bind_int(stmt, 2, v.type == PrefType::kInt ? 0 : v.type == PrefType::kFloat ? 1 : 2);
      if (v.type == PrefType::kInt)
        sqlite3_bind_int64(stmt, 3, v.intValue);
      if (v.type == PrefType::kFloat)
        sqlite3_bind_double(stmt, 4, double(v.floatValue));
      if (v.type == PrefType::kString) {
        sqlite3_bind_text(stmt, 5, v.stringValue.data(), int(v.stringValue.size()),
                          SQLITE_TRANSIENT);
      }
    }
    if (sqlite3_step(stmt) != SQLITE_DONE)
      ok = false;
    sqlite3_reset(stmt);
    if (!ok)
      break;
  }
  if (!ok) {
    Exec(db_->handle, "ROLLBACK");
    return false;
  }
  return Exec(db_->handle, "COMMIT");
}

void SqlitePrefBackend::Sync() {
  if (db_ && db_->handle)
    sqlite3_wal_checkpoint_v2(db_->handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace sg
