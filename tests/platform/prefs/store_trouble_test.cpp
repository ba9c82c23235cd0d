// A store in trouble: what the player keeps when the file is damaged, the disk is full, the file
// may not be read or written, or another program holds it.
#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/faulty_disk.h"
#include "platform/prefs/pref_file_editor.h"
#include "platform/prefs/pref_file_lock.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/sqlite_pref_backend.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

std::string ReadBytes(const fs::path& path) {
  // A missing file gives an empty string rather than an error. Binary mode keeps the bytes as they
  // are for exact comparison.
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), {}};
}

// Gives each test its own folder and collects every log line from SetUp on. Tests that count lines
// clear them after preparing the file, so that only the trouble under test is counted.
class StoreTroubleTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("sg-trouble-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
    sink = Log::AddSink([this](std::string_view l) { lines.emplace_back(l); });
  }
  void TearDown() override {
    // The fault stays set until it is changed, so it is cleared here even when a test stopped
    // early on a failed ASSERT; otherwise the next test would inherit it.
    SetDiskFault(DiskFault::kNone);
    Log::RemoveSink(sink);
    fs::remove_all(dir);
  }
  std::unique_ptr<PrefStore> Open() {
    // The store runs on the disk that SetDiskFault controls. ReadBytes opens the file directly and
    // so still sees the real bytes during a fault.
    return std::make_unique<PrefStore>(SqlitePrefBackend::Open(dir.string(), FaultyDiskName()));
  }
  // A healthy store holding the player's progress.
  void SaveProgress() {
    auto store = Open();
    store->SetInt("CurrentLevel", 7);
    store->SetString("PlayerName", "帅帅的我");
  }
  fs::path file() const { return PrefFilePath(dir.string()); }
  // Looks for both traces of a file set aside, the renamed copy and the log line, so either one
  // alone is enough to fail.
  bool NothingSetAside() const {
    return !fs::exists(file().string() + ".corrupt") &&
           std::none_of(lines.begin(), lines.end(), [](const std::string& l) {
             return l.find("moved aside") != std::string::npos;
           });
  }
  int LinesWith(const std::string& part) const {
    return int(std::count_if(lines.begin(), lines.end(), [&](const std::string& l) {
      return l.find(part) != std::string::npos;
    }));
  }
  fs::path dir;
  std::vector<std::string> lines;
  int sink = 0;
};

TEST_F(StoreTroubleTest, ADamagedFileIsSetAsideUntouchedAndANewStoreWorks) {
  struct Case {
    const char* name;
    void (*damage)(const fs::path& file);
  };
  const Case cases[] = {
      {"garbage",
       [](const fs::path& f) { std::ofstream(f, std::ios::binary) << std::string(4096, 'Z'); }},
      {"a valid header over garbage pages",
       [](const fs::path& f) {
         // The length is passed because the 16-byte header ends in a zero byte, at which a plain C
         // string would stop after 15.
         std::ofstream(f, std::ios::binary)
             << std::string("SQLite format 3\0", 16) << std::string(8192, '\x7f');
       }},
      {"pages overwritten in the middle",
       [](const fs::path& f) {
         std::string bytes = ReadBytes(f);
         // The first 4096 bytes stay intact, so the file still begins like a real database and the
         // damage shows only further in. A failed ASSERT here leaves just this lambda, not the
         // test.
         ASSERT_GT(bytes.size(), 4096u + 200);
         for (size_t i = 4096; i < bytes.size(); ++i)
           bytes[i] = char(i * 31);
         std::ofstream(f, std::ios::binary | std::ios::trunc) << bytes;
       }},
      {"a table of another shape",
       [](const fs::path& f) {
         // This file is perfectly good SQLite but lacks the expected columns, so a check for
         // corruption alone would accept it.
         fs::remove(f);
         ASSERT_TRUE(EditPrefFile(f.string(), "CREATE TABLE prefs (name TEXT)"));
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A set-aside file left by the case before would push this one to another name, and the
    // comparison with ".corrupt" would read the wrong file.
    fs::remove_all(dir);
    lines.clear();
    SaveProgress();
    c.damage(file());
    // Read before the store opens, since opening is what moves the file.
    const std::string damaged = ReadBytes(file());
    {
      auto store = Open();
      EXPECT_TRUE(store->entries().empty());  // the player starts over...
      store->SetInt("fresh", 1);
    }
    // ... but the damaged file is kept, byte for byte, for anyone who can rescue it.
    EXPECT_TRUE(ReadBytes(file().string() + ".corrupt") == damaged);
    EXPECT_EQ(LinesWith("moved aside"), 1);
    EXPECT_EQ(Open()->GetInt("fresh"), 0 + 1);
  }
}

TEST_F(StoreTroubleTest, ASecondDamagedFileKeepsTheFirstSetAsideFile) {
  fs::create_directories(dir);
  std::ofstream(file(), std::ios::binary) << std::string(4096, 'Z');
  // The store is dropped at once; opening alone sets the damaged file aside and puts a new one in
  // its place.
  Open();
  std::ofstream(file(), std::ios::binary | std::ios::trunc) << std::string(4096, 'Y');
  // The side files belong to the database just overwritten. Left behind, its log could be applied
  // to the new bytes. Removing one that does not exist is no error.
  for (const char* s : {"-wal", "-shm"})
    fs::remove(file().string() + s);
  Open();
  EXPECT_EQ(ReadBytes(file().string() + ".corrupt"), std::string(4096, 'Z'));
  // The first name is taken, so the second file gets a number instead of replacing the earlier
  // rescue copy.
  EXPECT_EQ(ReadBytes(file().string() + ".corrupt.1"), std::string(4096, 'Y'));
}

TEST_F(StoreTroubleTest, AnEmptyFileIsANewStoreAndSaysSo) {
  fs::create_directories(dir);
  // Opening and closing leaves a file of zero bytes, which SQLite itself accepts as an empty
  // database.
  std::ofstream(file()).close();
  {
    auto store = Open();
    EXPECT_TRUE(store->entries().empty());
    store->SetInt("a", 1);
  }
  EXPECT_EQ(LinesWith("is empty; starting a new store"), 1);
  EXPECT_TRUE(NothingSetAside());
  EXPECT_EQ(Open()->GetInt("a"), 1);
}

TEST_F(StoreTroubleTest, AFullDiskKeepsTheProgressAndSavesOnceThereIsRoomAgain) {
  SaveProgress();
  lines.clear();
  // Set before opening, so that loading the old values must work without any room to write.
  SetDiskFault(DiskFault::kFull);
  auto store = Open();
  // The player keeps every stored value, and what they do while the disk is full.
  EXPECT_EQ(store->GetInt("CurrentLevel"), 7);
  for (int frame = 0; frame < 120; ++frame) {
    // The level alternates between 8 and 9 and the coins change every frame, so each of the 120
    // commits has something new to save and fails.
    store->SetInt("CurrentLevel", 8 + frame % 2);
    store->SetInt("Coin", frame);
    store->Commit();
  }
  EXPECT_EQ(LinesWith("cannot save changes"), 1) << "one line when the failures start";
  EXPECT_EQ(LinesWith("saving again"), 0);
  SetDiskFault(DiskFault::kNone);
  // Only the coins are set again. The level can reach the file only if the store kept the changes
  // of the failed commits.
  store->SetInt("Coin", 500);
  store->Commit();
  ASSERT_EQ(LinesWith("saving again after 120 failed attempt(s)"), 1);
  store.reset();
  EXPECT_TRUE(NothingSetAside());
  auto again = Open();
  // The last failed frame was 119, so 8 + 119 % 2 = 9.
  EXPECT_EQ(again->GetInt("CurrentLevel"), 9);
  EXPECT_EQ(again->GetInt("Coin"), 500);
  EXPECT_EQ(again->GetString("PlayerName"), "帅帅的我");
}

TEST_F(StoreTroubleTest, AFileThatCannotBeWrittenRunsInMemoryAndIsLeftAsItWas) {
  struct Case {
    DiskFault fault;
    const char* line;  // what the one log line says
    int levelAtStart;  // what the player finds at start
  };
  // With a read-only file or folder the stored 7 can still be loaded; an unreadable file leaves
  // GetInt's default of 0.
  const Case cases[] = {
      {DiskFault::kReadOnlyFile, "cannot write", 7},
      {DiskFault::kReadOnlyFolder, "cannot write", 7},
      {DiskFault::kUnreadable, "cannot read", 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(int(c.fault));
    fs::remove_all(dir);
    SaveProgress();
    const std::string before = ReadBytes(file());
    lines.clear();
    SetDiskFault(c.fault);
    {
      auto store = Open();
      EXPECT_EQ(store->GetInt("CurrentLevel"), c.levelAtStart);
      store->SetInt("CurrentLevel", 8);
      store->Commit();
      EXPECT_EQ(store->GetInt("CurrentLevel"), 8) << "the run goes on in memory";
    }
    // Lifted only after the store has closed, so the flush on closing met the fault too and must
    // not have added a second line.
    SetDiskFault(DiskFault::kNone);
    ASSERT_EQ(lines.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(lines[0].find(c.line), std::string::npos) << lines[0];
    EXPECT_NE(lines[0].find(file().string()), std::string::npos) << lines[0];
    EXPECT_TRUE(NothingSetAside());
    // Compared inside EXPECT_TRUE so that a failure does not print a whole binary file.
    EXPECT_TRUE(ReadBytes(file()) == before);
    EXPECT_EQ(Open()->GetInt("CurrentLevel"), 7) << "the progress on disk is the old one";
  }
}

TEST_F(StoreTroubleTest, ALockedFileFailsTheCommitAtOnceAndTheChangesLandOnRelease) {
  SaveProgress();
  lines.clear();
  auto store = Open();
  // Taken after the store has loaded, so only its writes are blocked. The next test covers a lock
  // that is there from the start.
  auto lock = std::make_unique<PrefFileLock>(file().string(), PrefFileLock::Kind::kWrite);
  ASSERT_TRUE(lock->held()) << lock->error();
  for (int frame = 0; frame < 30; ++frame) {
    store->SetInt("Coin", frame);
    // A new key every frame shows that all pending changes pile up; keeping just the latest commit
    // would lose the earlier keys.
    store->SetInt("frame " + std::to_string(frame), frame);
    store->Commit();  // returns at once: a busy file is not waited for
  }
  EXPECT_EQ(LinesWith("cannot save changes"), 1);
  lock.reset();
  // Releasing the lock saves nothing by itself; the next commit carries this value and the 30
  // frames before it.
  store->SetInt("Coin", 100);
  store->Commit();
  EXPECT_EQ(LinesWith("saving again after 30 failed attempt(s)"), 1);
  store.reset();
  EXPECT_TRUE(NothingSetAside());
  auto again = Open();
  EXPECT_EQ(again->GetInt("Coin"), 100);
  EXPECT_EQ(again->GetInt("frame 0"), 0 + 0);
  // The default of -1 tells a lost key from a stored number.
  EXPECT_EQ(again->GetInt("frame 29", -1), 29);
  EXPECT_EQ(again->GetInt("CurrentLevel"), 7);
}

TEST_F(StoreTroubleTest, AFileLockedThroughTheStartIsNeitherSetAsideNorOverwritten) {
  SaveProgress();
  lines.clear();
  {
    // An exclusive lock keeps readers out as well. It is declared before the store and so outlives
    // it, which means the flush on closing also runs against the lock.
    PrefFileLock lock(file().string(), PrefFileLock::Kind::kExclusive);
    ASSERT_TRUE(lock.held()) << lock.error();
    auto store = Open();
    // Nothing could be read: the run plays on the defaults and writes nothing.
    EXPECT_EQ(store->GetInt("CurrentLevel", 1), 1);
    // If this reached the file it would replace the player's 7 with a value that came from a
    // default.
    store->SetInt("CurrentLevel", 1);
    store->Commit();
    ASSERT_EQ(lines.size(), 1u);
    EXPECT_NE(lines[0].find("locked"), std::string::npos) << lines[0];
  }
  EXPECT_TRUE(NothingSetAside());
  EXPECT_EQ(Open()->GetInt("CurrentLevel"), 7);
}

TEST_F(StoreTroubleTest, TwoCopiesWritingTheSameStoreLoseNoCommittedValue) {
  auto first = Open();
  auto second = Open();
  // Each copy writes its own keys every frame; now and then one holds the lock while the other
  // commits, as two real copies would.
  for (int frame = 0; frame < 200; ++frame) {
    // The 50 keys are each rewritten four times. The two copies use different prefixes, so neither
    // has a reason to overwrite the other's values.
    first->SetInt("first " + std::to_string(frame % 50), frame);
    second->SetInt("second " + std::to_string(frame % 50), frame);
    if (frame % 7 == 0) {
      // Every seventh frame the first copy's commit meets a held lock and its change has to wait.
      // The lock ends with this block, so the second copy's commit is free to go through.
      PrefFileLock lock(file().string(), PrefFileLock::Kind::kWrite);
      first->Commit();
    } else {
      first->Commit();
    }
    second->Commit();
  }
  first.reset();
  second.reset();
  auto store = Open();
  for (int k = 0; k < 50; ++k) {
    // The last round covers frames 150 to 199, so key k ends at 150 + k. Frame 196 is also a
    // locked one, so the value 196 under "first 46" arrives only with a later write.
    EXPECT_EQ(store->GetInt("first " + std::to_string(k), -1), 150 + k);
    EXPECT_EQ(store->GetInt("second " + std::to_string(k), -1), 150 + k);
  }
  EXPECT_TRUE(NothingSetAside());
}

}  // namespace
}  // namespace sg
