/*
 * Checks that preferences written through PrefStore come back from the SQLite file with the same
 * value and type, and that bad folders or bad rows degrade to defaults with a log line. Each test
 * opens a store on its own temporary folder, writes, and lets the store close or commit. It then
 * opens another store on the same folder, so what it reads has passed through the file. Log sinks
 * are attached just around the opening under test, so the captured lines belong to that opening.
 */
#include "platform/prefs/sqlite_pref_backend.h"

#include <unistd.h>

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cmath>
#include <filesystem>
#include <fstream>
#include <limits>
#include <string>
#include <vector>

#include "platform/log/log.h"
#include "platform/prefs/pref_file_editor.h"
#include "platform/prefs/pref_store.h"

namespace sg {
namespace {

namespace fs = std::filesystem;

class SqlitePrefsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The process id and test name keep tests running in parallel out of each other's files. The
    // folder is removed but not created, so opening a store has to create it.
    dir = fs::temp_directory_path() /
          ("sg-prefs-" + std::to_string(getpid()) + "-" +
           ::testing::UnitTest::GetInstance()->current_test_info()->name());
    fs::remove_all(dir);
  }
  void TearDown() override { fs::remove_all(dir); }
  // Every call makes a separate backend, so two live stores can share one file as two processes
  // would.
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
    // Pasted into a statement as text, this key would end the string early and break the SQL.
    store->SetString("quote'\"; DROP TABLE prefs; --", "x");
    store->SetInt("gone", 1);
    store->Commit();
    // Deleted after the commit, so only the flush on closing can carry the removal to the file.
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
  // The integer replaced the text under the same key; a key holds one value of one type.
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

TEST_F(SqlitePrefsTest, AnUnusableFolderFallsBackToMemory) {
  fs::create_directories(dir);
  // A plain file stands where a parent folder is needed. That fails for every user, even one whom
  // permission bits would not stop.
  std::ofstream(dir / "file") << "x";
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
  PrefStore store(SqlitePrefBackend::Open((dir / "file" / "sub").string()));
  Log::RemoveSink(sink);
  store.SetInt("a", 1);
  store.Commit();
  EXPECT_EQ(store.GetInt("a"), 1);
  ASSERT_EQ(lines.size(), 1u);
  EXPECT_NE(lines[0].find("cannot write"), std::string::npos) << lines[0];
}

TEST_F(SqlitePrefsTest, NonFiniteFloatsSurviveARestartAsTheyWereSet) {
  {
    auto store = Open();
    // SQLite turns a bound NaN into NULL, and a float row of NULLs reads as missing in the test
    // below, so NaN needs a stored form of its own.
    store->SetFloat("nan", std::numeric_limits<float>::quiet_NaN());
    store->SetFloat("inf", std::numeric_limits<float>::infinity());
    store->SetFloat("-inf", -std::numeric_limits<float>::infinity());
    // The largest finite float is the edge of the range check and must still pass.
    store->SetFloat("max", std::numeric_limits<float>::max());
  }
  auto store = Open();
  EXPECT_TRUE(std::isnan(store->GetFloat("nan")));
  EXPECT_EQ(store->GetFloat("inf"), std::numeric_limits<float>::infinity());
  EXPECT_EQ(store->GetFloat("-inf"), -std::numeric_limits<float>::infinity());
  EXPECT_EQ(store->GetFloat("max"), std::numeric_limits<float>::max());
}

TEST_F(SqlitePrefsTest, StoredValuesTheTypesCannotHoldReadAsTheDefaultWithOneLineEach) {
  {
    // This first store creates the file and its table, which the edits below insert into.
    auto store = Open();
    store->SetInt("keep", 5);
  }
  struct Case {
    const char* key;
    const char* sql;  // the value as an editor outside the game left it
  };
  // The integers lie one past each end of the 32-bit range, and 1e300 is a finite double but far
  // above the largest float, about 3.4e38. SQLite's loose column types let the 1.5 and the text
  // into the integer column.
  const Case cases[] = {
      {"big", "INSERT INTO prefs VALUES ('big', 0, 2147483648, NULL, NULL)"},
      {"small", "INSERT INTO prefs VALUES ('small', 0, -2147483649, NULL, NULL)"},
      {"real", "INSERT INTO prefs VALUES ('real', 0, 1.5, NULL, NULL)"},
      {"text", "INSERT INTO prefs VALUES ('text', 0, 'seven', NULL, NULL)"},
      {"huge float", "INSERT INTO prefs VALUES ('huge float', 1, NULL, 1e300, NULL)"},
      {"empty float", "INSERT INTO prefs VALUES ('empty float', 1, NULL, NULL, NULL)"},
  };
  for (const Case& c : cases)
    ASSERT_TRUE(EditPrefFile(PrefFilePath(dir.string()), c.sql)) << c.key;
  std::vector<std::string> lines;
  const int sink = Log::AddSink([&](std::string_view l) { lines.emplace_back(l); });
  auto store = Open();
  // The sink is gone before the reads, so the counts below show that rows are checked while the
  // store opens.
  Log::RemoveSink(sink);
  EXPECT_EQ(store->GetInt("keep"), 5);
  for (const Case& c : cases) {
    EXPECT_FALSE(store->HasKey(c.key)) << c.key;
    EXPECT_EQ(store->GetInt(c.key, -7), -7) << c.key;
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [&](const std::string& l) {
                              // The key is searched with its quotes, since a bare "text" or "real"
                              // could also match the wording of a message.
                              return l.find('"' + std::string(c.key) + '"') != std::string::npos;
                            }),
              1)
        << c.key;
  }
  // With one line per bad key already counted, this rules out extra lines, such as one about
  // "keep".
  EXPECT_EQ(lines.size(), std::size(cases));
}

}  // namespace
}  // namespace sg
