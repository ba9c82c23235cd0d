#pragma once

#include <string>

namespace sg {

// Runs SQL on a store file as a program other than the game would (a user's editor, a damaged
// copy): tests and tools use it to make the files the store must cope with. False, with the
// reason in `error`, when the SQL failed.
bool EditPrefFile(const std::string& path, const std::string& sql, std::string* error = nullptr);

}  // namespace sg
