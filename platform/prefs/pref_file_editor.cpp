/*
 * Runs the given SQL on the database at a path over a connection opened and closed within the
 * call, creating the file if absent.
 */
#include "platform/prefs/pref_file_editor.h"

#include <sqlite3.h>

namespace sg {

bool EditPrefFile(const std::string& path, const std::string& sql, std::string* error) {
  sqlite3* db = nullptr;
  bool ok = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE,
                            nullptr) == SQLITE_OK;
  char* message = nullptr;
  ok = ok && sqlite3_exec(db, sql.c_str(), nullptr, nullptr, &message) == SQLITE_OK;
  if (!ok && error != nullptr)
    *error = message ? message : (db ? sqlite3_errmsg(db) : "cannot open");
  sqlite3_free(message);
  // SQLite can hand out a handle even when opening failed, and that must be closed too.
  sqlite3_close(db);
  return ok;
}

}  // namespace sg
