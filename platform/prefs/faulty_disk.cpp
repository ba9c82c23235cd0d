/*
 * Wraps SQLite's default file system in a second one that forwards each call, except those the
 * current DiskFault makes fail. An open file is one block allocated by SQLite: our header, whose
 * method table SQLite calls, then the real file that those methods forward to. Faults are injected
 * in Open, Write and Delete, which read g_fault on each call, so a new fault also reaches later
 * writes to files already open. FaultyDiskName registers the wrapper and has to be called before a
 * database is opened under that name.
 */
#include "platform/prefs/faulty_disk.h"

#include <sqlite3.h>

#include <atomic>
#include <cstring>
#include <filesystem>

namespace sg {

namespace {

// One fault for the whole process; atomic, since SQLite may call in from a different thread than
// the one that sets it.
std::atomic<DiskFault> g_fault{DiskFault::kNone};

// A file of the faulty disk: our header, then the real file's own state.
struct FaultyFile {
  // Must stay the first member: SQLite only knows the sqlite3_file pointer, and AsFaulty casts it
  // back to the whole header.
  sqlite3_file base;
  // The real file starts right behind the header, in the extra room that MakeVfs asks for through
  // szOsFile.
  sqlite3_file* real() { return reinterpret_cast<sqlite3_file*>(this + 1); }
};

FaultyFile* AsFaulty(sqlite3_file* f) {
  return reinterpret_cast<FaultyFile*>(f);
}
sqlite3_file* Real(sqlite3_file* f) {
  return AsFaulty(f)->real();
}

int Close(sqlite3_file* f) {
  return Real(f)->pMethods->xClose(Real(f));
}
int Read(sqlite3_file* f, void* buf, int amount, sqlite3_int64 offset) {
  return Real(f)->pMethods->xRead(Real(f), buf, amount, offset);
}
int Write(sqlite3_file* f, const void* buf, int amount, sqlite3_int64 offset) {
  // Only writes fail; reads, truncation and syncs still reach the real file, so what was stored
  // before stays readable.
  if (g_fault == DiskFault::kFull)
    return SQLITE_FULL;
  return Real(f)->pMethods->xWrite(Real(f), buf, amount, offset);
}
int Truncate(sqlite3_file* f, sqlite3_int64 size) {
  return Real(f)->pMethods->xTruncate(Real(f), size);
}
int Sync(sqlite3_file* f, int flags) {
  return Real(f)->pMethods->xSync(Real(f), flags);
}
int FileSize(sqlite3_file* f, sqlite3_int64* size) {
  return Real(f)->pMethods->xFileSize(Real(f), size);
}
int Lock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xLock(Real(f), level);
}
int Unlock(sqlite3_file* f, int level) {
  return Real(f)->pMethods->xUnlock(Real(f), level);
}
int CheckReservedLock(sqlite3_file* f, int* out) {
  return Real(f)->pMethods->xCheckReservedLock(Real(f), out);
}
int FileControl(sqlite3_file* f, int op, void* arg) {
  return Real(f)->pMethods->xFileControl(Real(f), op, arg);
}
int SectorSize(sqlite3_file* f) {
  return Real(f)->pMethods->xSectorSize(Real(f));
}
int DeviceCharacteristics(sqlite3_file* f) {
  return Real(f)->pMethods->xDeviceCharacteristics(Real(f));
}
// WAL mode keeps its index in shared memory, so these four calls have to be forwarded too. They
// are what version 2 of the method table adds.
int ShmMap(sqlite3_file* f, int page, int size, int extend, void volatile** out) {
  return Real(f)->pMethods->xShmMap(Real(f), page, size, extend, out);
}
int ShmLock(sqlite3_file* f, int offset, int n, int flags) {
  return Real(f)->pMethods->xShmLock(Real(f), offset, n, flags);
}
void ShmBarrier(sqlite3_file* f) {
  Real(f)->pMethods->xShmBarrier(Real(f));
}
int ShmUnmap(sqlite3_file* f, int deleteFlag) {
  return Real(f)->pMethods->xShmUnmap(Real(f), deleteFlag);
}

// Memory-mapped reads are left out (version 2), so every read goes through Read.
const sqlite3_io_methods kMethods = {
    2,
    Close,
    Read,
    Write,
    Truncate,
    Sync,
    FileSize,
    Lock,
    Unlock,
    CheckReservedLock,
    FileControl,
    SectorSize,
    DeviceCharacteristics,
    ShmMap,
    ShmLock,
    ShmBarrier,
    ShmUnmap,
    nullptr,
    nullptr,
};

sqlite3_vfs* RealVfs() {
  return sqlite3_vfs_find(nullptr);
}

int Open(sqlite3_vfs*, sqlite3_filename name, sqlite3_file* file, int flags, int* outFlags) {
  // Read once, so a fault changed meanwhile cannot mix two behaviours in one open.
  const DiskFault fault = g_fault;
  // This flag tells the database itself from its journals and temporary files, which are opened
  // through here as well.
  const bool mainDb = (flags & SQLITE_OPEN_MAIN_DB) != 0;
  if (fault == DiskFault::kUnreadable && mainDb)
    return SQLITE_CANTOPEN;
  // Files that already exist still open, as they would in a folder without write permission. A
  // null name is a temporary file of SQLite's own and passes.
  if (fault == DiskFault::kReadOnlyFolder && !mainDb && (flags & SQLITE_OPEN_CREATE) != 0 &&
      name != nullptr && !std::filesystem::exists(name)) {
    return SQLITE_CANTOPEN;
  }
  if (fault == DiskFault::kReadOnlyFile && mainDb && (flags & SQLITE_OPEN_READWRITE) != 0) {
    // What the real disk does for a file without write permission: it opens for reading only.
    flags = (flags & ~(SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE)) | SQLITE_OPEN_READONLY;
  }
  FaultyFile* faulty = AsFaulty(file);
  // Leaves pMethods null until the real open succeeds; SQLite takes null to mean that there is
  // nothing to close.
  std::memset(file, 0, sizeof(FaultyFile));
  int realFlags = 0;
  const int rc = RealVfs()->xOpen(RealVfs(), name, faulty->real(), flags, &realFlags);
  // Passes back the access really granted, which is how SQLite learns that a file came back
  // read-only.
  if (outFlags != nullptr)
    *outFlags = realFlags;
  if (rc == SQLITE_OK)
    file->pMethods = &kMethods;
  return rc;
}

int Delete(sqlite3_vfs*, const char* name, int syncDir) {
  // Removing a file needs write permission on its folder, so this fails whether or not the file
  // exists.
  if (g_fault == DiskFault::kReadOnlyFolder)
    return SQLITE_IOERR_DELETE;
  return RealVfs()->xDelete(RealVfs(), name, syncDir);
}
int Access(sqlite3_vfs*, const char* name, int flags, int* out) {
  return RealVfs()->xAccess(RealVfs(), name, flags, out);
}
int FullPathname(sqlite3_vfs*, const char* name, int size, char* out) {
  return RealVfs()->xFullPathname(RealVfs(), name, size, out);
}
int Randomness(sqlite3_vfs*, int size, char* out) {
  return RealVfs()->xRandomness(RealVfs(), size, out);
}
int Sleep(sqlite3_vfs*, int microseconds) {
  return RealVfs()->xSleep(RealVfs(), microseconds);
}
int CurrentTime(sqlite3_vfs*, double* out) {
  return RealVfs()->xCurrentTime(RealVfs(), out);
}
int GetLastError(sqlite3_vfs*, int size, char* out) {
  return RealVfs()->xGetLastError(RealVfs(), size, out);
}

sqlite3_vfs* MakeVfs() {
  // Static because SQLite keeps the pointer after registration.
  static sqlite3_vfs vfs{};
  sqlite3_vfs* real = RealVfs();
  vfs.iVersion = 1;
  // SQLite allocates this many bytes per open file. If the header takes 8 and the real file 120,
  // it has to be 128, or the real state would run past the block.
  vfs.szOsFile = int(sizeof(FaultyFile)) + real->szOsFile;
  vfs.mxPathname = real->mxPathname;
  vfs.zName = "sevengames-faulty-disk";
  vfs.xOpen = Open;
  vfs.xDelete = Delete;
  vfs.xAccess = Access;
  vfs.xFullPathname = FullPathname;
  vfs.xRandomness = Randomness;
  vfs.xSleep = Sleep;
  vfs.xCurrentTime = CurrentTime;
  vfs.xGetLastError = GetLastError;
  // The 0 keeps the real file system as the default. Otherwise RealVfs would return this wrapper
  // and every forwarded call would recurse without end.
  sqlite3_vfs_register(&vfs, 0);
  return &vfs;
}

}  // namespace

const char* FaultyDiskName() {
  static sqlite3_vfs* vfs = MakeVfs();
  return vfs->zName;
}

// A fault lasts until the next call, so a caller ends it by setting kNone.
void SetDiskFault(DiskFault fault) {
  g_fault = fault;
}

}  // namespace sg
