#pragma once

#include <memory>
#include <string>

namespace sg {

// Holds a store file's lock from a connection of its own, as a second copy of the game in the
// middle of a commit would (kWrite), or a program that keeps the whole file to itself
// (kExclusive: nobody else may even read). For tests, benchmarks and the kill test.
class PrefFileLock {
 public:
  enum class Kind { kWrite, kExclusive };
  PrefFileLock(const std::string& path, Kind kind);
  ~PrefFileLock();
  PrefFileLock(const PrefFileLock&) = delete;
  PrefFileLock& operator=(const PrefFileLock&) = delete;

  // False when the lock could not be taken (the reason in error()).
  bool held() const { return held_; }
  const std::string& error() const { return error_; }
  // Ends the hold: what was written under it is dropped.
  void Release();

 private:
  struct Connection;
  std::unique_ptr<Connection> connection_;
  bool held_ = false;
  std::string error_;
};

}  // namespace sg
