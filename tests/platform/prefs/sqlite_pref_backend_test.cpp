#include "platform/prefs/sqlite_pref_backend.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

class SqlitePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    dir = fs::temp_directory_path() /
          ("sg-prefs-" + std::to_string(::testing::UnitTest::GetInstance()->random_seed()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  std::unique_ptr<PrefStore> Open() {
    return std::make_unique<PrefStore>(SqlitePrefBackend::Open(dir.string()));
  }
  fs::path dir;
};

TEST_F(SqlitePrefsTest, ValuesOfEveryTypeAndAnyKeySurviveAReopen) {
  {
    auto store = Open();
    store->SetInt("1", 7);
    store->SetInt("Next Level", 3);
    store->SetFloat("volume", 0.3333333f);
    store->SetString("帅帅的我", "叫我第一名");
    store->SetString("quote'\"; DROP TABLE prefs; --", "x");
    store->SetInt("gone", 1);
    store->Commit();
    store->DeleteKey("gone");
  }  // closing flushes
  auto store = Open();
  EXPECT_EQ(store->GetInt("1"), 7);
  EXPECT_EQ(store->GetInt("Next Level"), 3);
  EXPECT_FLOAT_EQ(store->GetFloat("volume"), 0.3333333f);
  EXPECT_EQ(store->GetString("帅帅的我"), "叫我第一名");
  EXPECT_EQ(store->GetString("quote'\"; DROP TABLE prefs; --"), "x");
  EXPECT_FALSE(store->HasKey("gone"));
}

TEST_F(SqlitePrefsTest, ReadsAreTypedAndSeeWritesAtOnce) {
  auto store = Open();
  store->SetString("k", "5");
  EXPECT_EQ(store->GetInt("k", -1), -1);  // stored as text, read as an integer: the default
  EXPECT_EQ(store->GetString("k"), "5");
  store->SetInt("k", 5);
  EXPECT_EQ(store->GetInt("k"), 5);
  EXPECT_EQ(store->GetString("k", "d"), "d");
}

TEST_F(SqlitePrefsTest, OnlyCommittedFramesReachTheFile) {
  auto writer = Open();
  writer->SetInt("committed", 1);
  writer->Commit();
  writer->SetInt("pending", 1);  // the frame has not ended yet
  auto reader = std::make_unique<PrefStore>(SqlitePrefBackend::Open(dir.string()));
  EXPECT_EQ(reader->GetInt("committed"), 1);
  EXPECT_FALSE(reader->HasKey("pending"));
}

TEST_F(SqlitePrefsTest, ACorruptFileIsMovedAsideAndTheStoreStartsEmpty) {
  fs::create_directories(dir);
  {
    std::ofstream garbage(dir / "prefs.sqlite3", std::ios::binary);
    garbage << std::string(4096, '\x5a');
  }
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
  {
    auto store = Open();
    EXPECT_TRUE(store->entries().empty());
    store->SetInt("fresh", 1);
  }
  Log::RemoveSink(sink);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("moved aside"), std::string::npos);
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite3.corrupt"));
  EXPECT_EQ(fs::file_size(dir / "prefs.sqlite3.corrupt"), 4096u);
  EXPECT_EQ(Open()->GetInt("fresh"), 1);

  // A second corruption keeps the first set-aside file.
  {
    std::ofstream garbage(dir / "prefs.sqlite3", std::ios::binary | std::ios::trunc);
    garbage << "not a database at all, but long enough to look like one........";
  }
  for (const char* s : {"-wal", "-shm"})
    fs::remove(dir / (std::string("prefs.sqlite3") + s));
  Open();
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite3.corrupt"));
  EXPECT_TRUE(fs::exists(dir / "prefs.sqlite3.corrupt.1"));
}

TEST_F(SqlitePrefsTest, AnUnusableFolderFallsBackToMemory) {
  fs::create_directories(dir);
  std::ofstream(dir / "file") << "x";
  EXPECT_EQ(SqlitePrefBackend::Open((dir / "file" / "sub").string()), nullptr);
  PrefStore store(nullptr);  // memory
  store.SetInt("a", 1);
  EXPECT_EQ(store.GetInt("a"), 1);
}

}  // namespace
}  // namespace sg
