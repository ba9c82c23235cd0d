#include "platform/prefs/sqlite_pref_backend.h"

#include <sqlite3.h>

#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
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
const std::string kLog = "preference store: ";
// At start a lock held by another copy of the game is waited for this long; commits never wait.
constexpr int kStartLockWaitMs = 1000;

// Floats SQLite cannot keep as REAL (it stores NaN as NULL) are kept as text beside a NULL.
constexpr const char* kNaN = "nan";
constexpr const char* kInf = "inf";
constexpr const char* kNegInf = "-inf";

bool Exec(sqlite3* db, const char* sql) {
  return sqlite3_exec(db, sql, nullptr, nullptr, nullptr) == SQLITE_OK;
}

// The outcome of opening the file: a usable database, or the primary SQLite code and a reason.
struct Opened {
  std::unique_ptr<SqlitePrefBackend::Db> db;
  int code = SQLITE_OK;
  std::string why;
};

Opened Failure(Opened& out, int code, std::string why) {
  out.db.reset();
  out.code = code & 0xff;
  out.why = std::move(why);
  return std::move(out);
}

Opened FailureFromDb(Opened& out) {
  const int code = sqlite3_errcode(out.db->handle);
  return Failure(out, code, sqlite3_errmsg(out.db->handle));
}

bool IsDamage(int code) {
  return code == SQLITE_NOTADB || code == SQLITE_CORRUPT;
}

bool IsPermission(int code) {
  return code == SQLITE_CANTOPEN || code == SQLITE_READONLY || code == SQLITE_PERM ||
         code == SQLITE_AUTH;
}

bool HasPrefsTable(sqlite3* db, int& code) {
  sqlite3_stmt* stmt = nullptr;
  code =
      sqlite3_prepare_v2(db, "SELECT 1 FROM sqlite_master WHERE type = 'table' AND name = 'prefs'",
                         -1, &stmt, nullptr);
  bool found = false;
  if (code == SQLITE_OK) {
    const int rc = sqlite3_step(stmt);
    found = rc == SQLITE_ROW;
    code = rc == SQLITE_ROW || rc == SQLITE_DONE ? SQLITE_OK : sqlite3_errcode(db);
  }
  sqlite3_finalize(stmt);
  return found;
}

// Opens the file and checks it is a healthy store, ready to write unless `readOnly`.
// `immutable` reads the file as it lies, without its journal or locks: the last resort of a
// reader that may not make the journal's index beside the file (a read-only folder).
Opened Connect(const std::string& path, const std::string& vfs, bool readOnly, int lockWaitMs,
               bool immutable = false) {
  Opened out;
  out.db = std::make_unique<SqlitePrefBackend::Db>();
  int flags = readOnly ? SQLITE_OPEN_READONLY : SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE;
  const std::string name = immutable ? "file:" + path + "?immutable=1" : path;
  if (immutable)
    flags |= SQLITE_OPEN_URI;
  const int rc =
      sqlite3_open_v2(name.c_str(), &out.db->handle, flags, vfs.empty() ? nullptr : vfs.c_str());
  if (rc != SQLITE_OK)
    return out.db->handle ? FailureFromDb(out) : Failure(out, rc, sqlite3_errstr(rc));
  sqlite3* db = out.db->handle;
  sqlite3_busy_timeout(db, lockWaitMs);

  sqlite3_stmt* check = nullptr;
  int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
  std::string verdict;
  if (code == SQLITE_OK) {
    code = sqlite3_step(check);
    if (code == SQLITE_ROW) {
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
      verdict = text ? text : "";
      code = SQLITE_OK;
    } else {
      code = sqlite3_errcode(db);
    }
  }
  sqlite3_finalize(check);
  if (code != SQLITE_OK)
    return FailureFromDb(out);
  if (verdict != "ok")
    return Failure(out, SQLITE_CORRUPT, "integrity check: " + verdict);

  bool hasTable = HasPrefsTable(db, code);
  if (code != SQLITE_OK)
    return FailureFromDb(out);
  if (hasTable) {
    // The table must have the shape we write; any other shape is a damaged store.
    sqlite3_stmt* probe = nullptr;
    code = sqlite3_prepare_v2(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs LIMIT 0", -1,
                              &probe, nullptr);
    sqlite3_finalize(probe);
    if (code == SQLITE_ERROR)
      return Failure(out, SQLITE_CORRUPT,
                     std::string("the table has another shape: ") + sqlite3_errmsg(db));
    if (code != SQLITE_OK)
      return FailureFromDb(out);
  }
  if (!readOnly) {
    if (!Exec(db, "PRAGMA journal_mode=WAL") || !Exec(db, "PRAGMA synchronous=NORMAL"))
      return FailureFromDb(out);
    if (!hasTable &&
        !Exec(db,
              "CREATE TABLE IF NOT EXISTS prefs (key TEXT PRIMARY KEY NOT NULL, type INTEGER "
              "NOT NULL, ivalue INTEGER, fvalue REAL, svalue TEXT)")) {
      return FailureFromDb(out);
    }
    hasTable = true;
  }
  if (!readOnly &&
      (sqlite3_prepare_v2(db,
                          "INSERT INTO prefs (key, type, ivalue, fvalue, svalue) VALUES (?1, ?2, "
                          "?3, ?4, ?5) ON CONFLICT(key) DO UPDATE SET type = excluded.type, "
                          "ivalue = excluded.ivalue, fvalue = excluded.fvalue, svalue = "
                          "excluded.svalue",
                          -1, &out.db->upsert, nullptr) != SQLITE_OK ||
       sqlite3_prepare_v2(db, "DELETE FROM prefs WHERE key = ?1", -1, &out.db->remove, nullptr) !=
           SQLITE_OK)) {
    return FailureFromDb(out);
  }
  if (!readOnly) {
    // A file that opens for writing may still refuse writes (its folder is read-only, so the
    // journal cannot be made): find out now, not at the first commit. A busy file is fine here.
    int rc = sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr);
    if (rc == SQLITE_OK) {
      rc = sqlite3_exec(db, "INSERT OR REPLACE INTO prefs (key, type) VALUES ('', -1)", nullptr,
                        nullptr, nullptr);
      const int probe = sqlite3_errcode(db);
      std::string why = sqlite3_errmsg(db);
      Exec(db, "ROLLBACK");
      if (rc != SQLITE_OK && IsPermission(probe & 0xff))
        return Failure(out, probe, why);
    } else if (IsPermission(rc & 0xff)) {
      return FailureFromDb(out);
    }
  }
  // From here on nothing waits: a busy file fails the statement at once.
  sqlite3_busy_timeout(db, 0);
  return out;
}

// One stored row as a value; false (with one log line) for a value we cannot represent.
bool ReadRow(sqlite3_stmt* stmt, const std::string& key, PrefValue& v) {
  auto refuse = [&](const std::string& what) {
    Log::Info(kLog + "\"" + key + "\" holds " + what + "; it reads as the default");
    return false;
  };
  switch (sqlite3_column_int(stmt, 1)) {
    case 0: {
      v.type = PrefType::kInt;
      if (sqlite3_column_type(stmt, 2) != SQLITE_INTEGER)
        return refuse("an integer that is not a whole number");
      const sqlite3_int64 n = sqlite3_column_int64(stmt, 2);
      if (n < std::numeric_limits<int32_t>::min() || n > std::numeric_limits<int32_t>::max())
        return refuse("the integer " + std::to_string(n) + ", which does not fit 32 bits");
      v.intValue = int32_t(n);
      return true;
    }
    case 1: {
      v.type = PrefType::kFloat;
      const int type = sqlite3_column_type(stmt, 3);
      if (type == SQLITE_NULL) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
        const std::string special = text ? text : "";
        if (special == kNaN)
          v.floatValue = std::numeric_limits<float>::quiet_NaN();
        else if (special == kInf)
          v.floatValue = std::numeric_limits<float>::infinity();
        else if (special == kNegInf)
          v.floatValue = -std::numeric_limits<float>::infinity();
        else
          return refuse("a float without a value");
        return true;
      }
      if (type != SQLITE_FLOAT && type != SQLITE_INTEGER)
        return refuse("a float that is not a number");
      const double d = sqlite3_column_double(stmt, 3);
      if (std::isfinite(d) && std::fabs(d) > double(std::numeric_limits<float>::max()))
        return refuse("a float too large for 32 bits");
      v.floatValue = float(d);
      return true;
    }
    case 2: {
      v.type = PrefType::kString;
      const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 4));
      const int bytes = sqlite3_column_bytes(stmt, 4);
      v.stringValue = text ? std::string(text, size_t(bytes)) : std::string();
      return true;
    }
    default:
      return false;  // a row we did not write: ignore it
  }
}

std::map<std::string, PrefValue> LoadValues(sqlite3* db) {
  std::map<std::string, PrefValue> out;
  sqlite3_stmt* stmt = nullptr;
  if (sqlite3_prepare_v2(db, "SELECT key, type, ivalue, fvalue, svalue FROM prefs", -1, &stmt,
                         nullptr) != SQLITE_OK) {
    return out;
  }
  while (sqlite3_step(stmt) == SQLITE_ROW) {
    const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0));
    if (keyText == nullptr)
      continue;
    std::string key(keyText, size_t(sqlite3_column_bytes(stmt, 0)));
    PrefValue v;
    if (ReadRow(stmt, key, v))
      out.emplace(std::move(key), std::move(v));
  }
  sqlite3_finalize(stmt);
  return out;
}

// Moves the damaged file (and its journal files) aside under a name that is not taken yet.
// False, with the reason, when the file could not be moved.
bool MoveAside(const std::string& path, std::string& target, std::string& why) {
  target = path + ".corrupt";
  std::error_code ec;
  for (int n = 1; fs::exists(target, ec); ++n)
    target = path + ".corrupt." + std::to_string(n);
  fs::rename(path, target, ec);
  if (ec) {
    why = ec.message();
    return false;
  }
  for (const char* suffix : {"-wal", "-shm"}) {
    if (fs::exists(path + suffix, ec))
      fs::rename(path + suffix, target + suffix, ec);
  }
  return true;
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

std::string PrefFilePath(const std::string& directory) {
  return (fs::path(directory) / kFileName).string();
}

std::unique_ptr<PrefBackend> SqlitePrefBackend::Open(const std::string& directory,
                                                     std::string_view vfsName) {
  const std::string vfs(vfsName);
  std::error_code ec;
  fs::create_directories(directory, ec);
  const std::string path = PrefFilePath(directory);
  // In WAL mode the first frames live only in the "-wal" file until a checkpoint, so an empty
  // main file beside a non-empty log is a store with values, not a new one.
  const auto emptyFile = [&ec](const std::string& p) {
    return !fs::is_regular_file(p, ec) || fs::file_size(p, ec) == 0;
  };
  if (fs::is_regular_file(path, ec) && emptyFile(path) && emptyFile(path + "-wal"))
    Log::Info(kLog + path + " is empty; starting a new store");

  Opened opened = Connect(path, vfs, false, kStartLockWaitMs);
  if (!opened.db && IsDamage(opened.code) && fs::exists(path, ec)) {
    std::string target, why;
    if (!MoveAside(path, target, why)) {
      Log::Info(kLog + path + " is damaged (" + opened.why + ") and could not be moved aside (" +
                why + "); keeping values in memory");
      return std::make_unique<MemoryPrefBackend>();
    }
    Log::Info(kLog + path + " is damaged (" + opened.why + "); moved aside to " + target +
              " and starting empty");
    opened = Connect(path, vfs, false, kStartLockWaitMs);
  }
  if (opened.db) {
    auto values = LoadValues(opened.db->handle);
    return std::unique_ptr<PrefBackend>(
        new SqlitePrefBackend(path, vfs, std::move(opened.db), std::move(values)));
  }

  // Not damaged (or damaged again right after a fresh start): the file stays as it is. Load
  // what can be read.
  Opened reader = fs::exists(path, ec) ? Connect(path, vfs, true, kStartLockWaitMs) : Opened{};
  if (!reader.db && reader.code != SQLITE_BUSY && fs::exists(path, ec))
    reader = Connect(path, vfs, true, 0, true);
  const bool read = reader.db != nullptr;
  std::map<std::string, PrefValue> values;
  if (read)
    values = LoadValues(reader.db->handle);
  reader.db.reset();
  if (opened.code == SQLITE_BUSY && !read) {
    Log::Info(kLog + path + " is locked by another program (" + opened.why +
              "); running on the defaults in memory and leaving the file as it is");
    return std::make_unique<MemoryPrefBackend>();
  }
  if (IsPermission(opened.code) || IsDamage(opened.code)) {
    if (read || !fs::exists(path, ec)) {
      Log::Info(kLog + "cannot write " + path + " (" + opened.why + "); " +
                std::to_string(values.size()) +
                " value(s) loaded, changes are kept in memory for this run");
    } else {
      Log::Info(kLog + "cannot read " + path + " (" + reader.why +
                "); running on the defaults in memory and leaving the file as it is");
    }
    return std::make_unique<MemoryPrefBackend>(std::move(values));
  }
  // A full disk, an I/O error: keep the file and retry every commit.
  Log::Info(kLog + "cannot open " + path + " for writing (" + opened.why +
            "); changes are kept and saving is retried");
  return std::unique_ptr<PrefBackend>(new SqlitePrefBackend(path, vfs, nullptr, std::move(values)));
}

SqlitePrefBackend::SqlitePrefBackend(std::string path, std::string vfs, std::unique_ptr<Db> db,
                                     std::map<std::string, PrefValue> loaded)
    : path_(std::move(path)),
      vfs_(std::move(vfs)),
      db_(std::move(db)),
      loaded_(std::move(loaded)) {}

SqlitePrefBackend::~SqlitePrefBackend() {
  Sync();
}

std::map<std::string, PrefValue> SqlitePrefBackend::LoadAll() {
  return std::move(loaded_);
}

bool SqlitePrefBackend::Reconnect() {
  Opened opened = Connect(path_, vfs_, false, 0);
  if (!opened.db) {
    lastError_ = opened.why;
    return false;
  }
  db_ = std::move(opened.db);
  return true;
}

bool SqlitePrefBackend::Apply(const std::vector<PrefChange>& changes) {
  if (!db_ && !Reconnect())
    return false;
  sqlite3* db = db_->handle;
  if (!Exec(db, "BEGIN IMMEDIATE")) {
    lastError_ = sqlite3_errmsg(db);
    return false;
  }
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
      if (v.type == PrefType::kFloat && std::isfinite(v.floatValue))
        sqlite3_bind_double(stmt, 4, double(v.floatValue));
      if (v.type == PrefType::kFloat && !std::isfinite(v.floatValue)) {
        const char* special = std::isnan(v.floatValue) ? kNaN : v.floatValue > 0 ? kInf : kNegInf;
        sqlite3_bind_text(stmt, 5, special, -1, SQLITE_STATIC);
      }
      if (v.type == PrefType::kString) {
        sqlite3_bind_text(stmt, 5, v.stringValue.data(), int(v.stringValue.size()),
                          SQLITE_TRANSIENT);
      }
    }
    ok = sqlite3_step(stmt) == SQLITE_DONE;
    if (!ok)
      lastError_ = sqlite3_errmsg(db);
    sqlite3_reset(stmt);
    if (!ok)
      break;
  }
  if (ok && !Exec(db, "COMMIT")) {
    lastError_ = sqlite3_errmsg(db);
    ok = false;
  }
  if (!ok && !sqlite3_get_autocommit(db))
    Exec(db, "ROLLBACK");
  return ok;
}

void SqlitePrefBackend::Sync() {
  if (db_ && db_->handle)
    sqlite3_wal_checkpoint_v2(db_->handle, nullptr, SQLITE_CHECKPOINT_PASSIVE, nullptr, nullptr);
}

}  // namespace sg
