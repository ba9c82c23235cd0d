#pragma once

namespace sg {

// What the faulty disk does to the store's files. Tests and fuzzing use it to meet the failures a
// player's device has (a full disk, a file or folder the user may not write, a file nobody may
// read) without a special file system, and as root, whom permissions do not stop.
enum class DiskFault {
  kNone,            // behaves exactly like the real disk
  kFull,            // every write of a file fails as on a full disk
  kReadOnlyFile,    // the store's file opens only for reading
  kReadOnlyFolder,  // no new file can be made beside the store (its journal files)
  kUnreadable,      // the store's file cannot be opened at all
};

// The name of the SQLite file system that wraps the real one and fails as told; pass it to
// SqlitePrefBackend::Open. It is registered on first use and is the same for the whole process.
const char* FaultyDiskName();
void SetDiskFault(DiskFault fault);

}  // namespace sg
