/*
 * Drives a Store through its file on disk: values set through one instance are read back from it,
 * then from a later one opened on the same path. The tests and the two derived fixtures share the
 * path, the captured log lines and Open(); damage and disk faults are brought in by changing what
 * lies at that path or which disk it is on. An earlier Store is closed by a block, a reset() or
 * the end of a temporary before the next one opens, so what the next one returns can only have
 * come from the file. SQLite is also called directly, to plant triggers and tables of the wrong
 * shape.
 */
#include "platform/store/Store.h"

#include <gtest/gtest.h>
#include <sqlite3.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <string>
#include <vector>

#include "platform/files/ScratchFolder.h"
#include "platform/files/SmallDisk.h"
#include "platform/core/Log.h"
#include "platform/files/AtomicFile.h"

namespace platform {
namespace {

class StoreTest : public ::testing::Test {
 protected:
  // The sink captures `this`, so TearDown has to put the previous one back; a line logged later
  // would otherwise be appended to a destroyed vector.
  void SetUp() override {
    previousSink_ = Log::SetSink([this](LogLevel, std::string_view message) { logged_.emplace_back(message); });
  }
  void TearDown() override { Log::SetSink(previousSink_); }

  // Reads path_ at the call, so a test or fixture that changes path_ beforehand gets its store at
  // the new place.
  std::unique_ptr<Store> Open() { return std::make_unique<Store>(path_); }

  // Files next to the store whose name starts with "<store>.damaged-".
  std::vector<std::filesystem::path> DamagedCopies() const {
    std::vector<std::filesystem::path> found;
    // Searches folder_, not the folder of path_, so it finds nothing for a store that was moved to
    // another disk.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) {
      const std::string name = entry.path().filename().string();
      // rfind with position 0 tests the prefix alone. The log files are left out so that one
      // damaged store moved aside together with its logs counts as one copy.
      if (name.rfind("prefs.db.damaged-", 0) == 0 && name.find("-wal") == std::string::npos &&
          name.find("-shm") == std::string::npos)
        found.push_back(entry.path());
    }
    return found;
  }

  // Matches part of any line caught since logged_ was last cleared, so a test that loops over
  // cases has to clear it before each one.
  bool Logged(std::string_view part) const {
    for (const auto& line : logged_)
      if (line.find(part) != std::string::npos) return true;
    return false;
  }

  ScratchFolder folder_;
  // Built from folder_, which must therefore stay declared above it.
  std::string path_ = folder_ / "prefs.db";
  std::vector<std::string> logged_;
  Log::Sink previousSink_;
};

TEST_F(StoreTest, KindsAndDefaults) {
  auto store = Open();
  // Reading with a default must not create the key: HasKey is still false after the two reads.
  EXPECT_EQ(store->GetInt("Gold", 7), 7);
  EXPECT_EQ(store->GetString("LastTime", "none"), "none");
  EXPECT_FALSE(store->HasKey("Gold"));

  store->SetInt("Gold", 120);
  store->SetString("SigninItem", "5,5,12");
  EXPECT_EQ(store->GetInt("Gold"), 120);
  EXPECT_EQ(store->GetString("SigninItem"), "5,5,12");
  // A key read as the other kind gives the default.
  EXPECT_EQ(store->GetString("Gold", "d"), "d");
  // The text "5,5,12" is not parsed into a 5; a key of the other kind counts as having no number.
  EXPECT_EQ(store->GetInt("SigninItem", -1), -1);

  // Setting the other kind changes the key's kind.
  store->SetString("Gold", "rich");
  // The default -1 differs from the 120 set earlier, so an integer left behind by the change of
  // kind would show here.
  EXPECT_EQ(store->GetInt("Gold", -1), -1);
  EXPECT_EQ(store->GetString("Gold"), "rich");
  store->SetInt("Gold", 0);
  // A stored 0 is a value like any other; the default -1 tells it from a lost key.
  EXPECT_EQ(store->GetInt("Gold", -1), 0);
  EXPECT_EQ(store->GetString("Gold", "d"), "d");

  // An empty string is a value, not an absence.
  store->SetString("Empty", "");
  EXPECT_TRUE(store->HasKey("Empty"));
  EXPECT_EQ(store->GetString("Empty", "d"), "");

  store->DeleteKey("Gold");
  EXPECT_FALSE(store->HasKey("Gold"));
  EXPECT_EQ(store->GetInt("Gold", 3), 3);
  // Deleting an absent key has no expectation of its own; it just has to return and leave the
  // store usable.
  store->DeleteKey("NeverSet");
  store->DeleteAll();
  EXPECT_FALSE(store->HasKey("SigninItem"));
  EXPECT_FALSE(store->HasKey("Empty"));
}

TEST_F(StoreTest, EverythingSurvivesAReopen) {
  struct Case {
    std::string key;
    // Chooses which of number and text is set and compared; the other one is filler.
    bool isInt;
    int number;
    std::string text;
  };
  // The numbers reach both ends of a 32-bit int. The texts with quotes and SQL would end a
  // statement early if they were pasted into one, and the empty key has to work as a key like the
  // others.
  const std::vector<Case> cases = {
      {"Gold", true, 2147483647, ""},
      {"Energy", true, -2147483647 - 1, ""},
      {"RoomSum3", true, 0, ""},
      {"LastTime", false, 0, "2020/7/23 17:10:00"},
      {"名字", false, 0, "小公主 ✨"},
      {"with\0nul", false, 0, std::string("a\0b", 3)},
      {"'; DROP TABLE prefs; --", false, 0, "\"); DELETE FROM prefs; --"},
      {"", true, 42, ""},
  };
  {
    auto store = Open();
    for (const auto& c : cases)
      if (c.isInt)
        store->SetInt(c.key, c.number);
      else
        store->SetString(c.key, c.text);
    // A deletion has to reach the file too, or the key would come back on the reopen below.
    store->SetInt("Deleted", 1);
    store->DeleteKey("Deleted");
  }
  auto store = Open();
  for (const auto& c : cases) {
    SCOPED_TRACE(c.key);
    ASSERT_TRUE(store->HasKey(c.key));
    // The defaults 99 and "default" occur in no case, so a value that was lost cannot pass for one
    // that was read.
    if (c.isInt)
      EXPECT_EQ(store->GetInt(c.key, 99), c.number);
    else
      EXPECT_EQ(store->GetString(c.key, "default"), c.text);
  }
  EXPECT_FALSE(store->HasKey("Deleted"));
  // An ordinary reopen must not be mistaken for damage.
  EXPECT_TRUE(DamagedCopies().empty());
}

TEST_F(StoreTest, RefusedWriteIsKeptInMemoryAndTheFileKeepsTheOldValue) {
  {
    auto store = Open();
    store->SetInt("Gold", 5);
  }
  // A trigger stands in for a disk that refuses the write.
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  // The triggers are stored in the file, so the Store opened next meets them. Refusing both INSERT
  // and UPDATE covers a key that has a row, Gold, and one that has none, New.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse_insert BEFORE INSERT ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;"
                         "CREATE TRIGGER refuse_update BEFORE UPDATE ON prefs BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  sqlite3_close(db);

  {
    auto store = Open();
    // The triggers fire only on a write to prefs, so opening and reading give no sign of the
    // refusal yet.
    EXPECT_TRUE(store->keepsWrites());
    store->SetInt("Gold", 6);
    // A second refused write to the same key: memory has to follow it from 6 to 7 without logging
    // the key again.
    store->SetInt("Gold", 7);
    store->SetString("New", "x");
    EXPECT_FALSE(store->keepsWrites());
    EXPECT_EQ(store->GetInt("Gold"), 7) << "the session plays on with the new value";
    EXPECT_EQ(store->GetString("New"), "x");
    int goldLines = 0;
    for (const auto& line : logged_)
      if (line.find("Could not store preference value \"Gold\"") != std::string::npos) ++goldLines;
    EXPECT_EQ(goldLines, 1) << "one line per key, not per write";
  }
  // The values held in memory went with the instance, so Gold is back to the 5 written before the
  // triggers.
  auto store = Open();
  EXPECT_EQ(store->GetInt("Gold"), 5);
  EXPECT_FALSE(store->HasKey("New"));
  EXPECT_TRUE(DamagedCopies().empty()) << "a refusing store is not damage";
}

TEST_F(StoreTest, WritesRefusedForAWhileReachTheFileAfterTheNextGoodWrite) {
  // This instance stays open while a second connection adds and drops the trigger, so the recovery
  // has to happen without a reopen.
  auto store = Open();
  store->SetInt("Gold", 1);
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path_.c_str(), &db), SQLITE_OK);
  // The WHEN clause limits the refusal to Gold, whose row already exists from the set to 1.
  ASSERT_EQ(sqlite3_exec(db,
                         "CREATE TRIGGER refuse_gold BEFORE UPDATE ON prefs WHEN NEW.key = 'Gold' "
                         "BEGIN SELECT RAISE(ABORT, 'refused'); END;",
                         nullptr, nullptr, nullptr),
            SQLITE_OK);
  store->SetInt("Gold", 2);
  EXPECT_FALSE(store->keepsWrites());
  ASSERT_EQ(sqlite3_exec(db, "DROP TRIGGER refuse_gold", nullptr, nullptr, nullptr), SQLITE_OK);
  sqlite3_close(db);
  // The write of another key has to carry the refused one along: the reopened store reads Gold as
  // 2, not 1.
  store->SetInt("Energy", 3);
  EXPECT_TRUE(store->keepsWrites()) << "the cause went away: everything is on disk again";
  store.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("Gold"), 2);
  EXPECT_EQ(reopened->GetInt("Energy"), 3);
}

TEST_F(StoreTest, UnusableFolderGivesDefaultsAndKeepsWritesInMemory) {
  struct Case {
    const char* name;
    // Receives path_ itself by reference and redirects it, so Open() in the loop uses the case's
    // path.
    void (*prepare)(const ScratchFolder& folder, std::string& path);
  };
  const Case cases[] = {
      {"no such folder", [](const ScratchFolder& folder, std::string& path) { path = folder / "no/such/folder/prefs.db"; }},
      {"data folder is a file",
       [](const ScratchFolder& folder, std::string& path) {
         // With a plain file called "data" in the way, "data/prefs.db" can neither be opened nor
         // created.
         ASSERT_TRUE(WriteFileAtomically(folder / "data", "not a folder"));
         path = folder / "data/prefs.db";
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this the second case could pass on the line logged by the first.
    logged_.clear();
    c.prepare(folder_, path_);
    auto store = Open();
    EXPECT_FALSE(store->keepsWrites()) << "reported at start, not at the first write";
    EXPECT_TRUE(Logged("cannot be written"));
    EXPECT_EQ(store->GetInt("Gold", 4), 4);
    store->SetInt("Gold", 1);
    EXPECT_EQ(store->GetInt("Gold", 4), 1);
    store->DeleteKey("Gold");
    EXPECT_FALSE(store->HasKey("Gold"));
  }
}

// One way to spoil a store file. The name ends up in the test's name, so it must be unique and
// hold only letters, digits and underscores; apply has to leave a file at the path, as the test
// reads it back before opening the store.
struct Damage {
  const char* name;
  void (*apply)(const std::string& path);
};

void WriteGarbage(const std::string& path) {
  std::string bytes;
  // Gives the same bytes on each run, beginning 0, 138, 25, which is not how an SQLite file
  // starts.
  for (int i = 0; i < 8192; ++i) bytes += static_cast<char>((i * 7919) % 251);
  ASSERT_TRUE(WriteFileAtomically(path, bytes));
}

// A real store whose later pages are overwritten: the header still says
// SQLite, so only the check on open finds it.
void CorruptPages(const std::string& path) {
  {
    // The block closes the store before its file is edited directly, so no open connection can
    // write good pages over the junk. The 400 values of 200 bytes make 80000 bytes, well past the
    // stretch overwritten below.
    Store store(path);
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  std::fstream file(path, std::ios::in | std::ios::out | std::ios::binary);
  // Leaves the first 8192 bytes alone and overwrites bytes 8192 to 24575, which are pages 3 to 6
  // at 4096 bytes a page.
  file.seekp(4096 * 2);
  const std::string junk(4096 * 4, '\x5a');
  file.write(junk.data(), static_cast<std::streamsize>(junk.size()));
}

// A real store cut short: below its header, or in the middle of its pages.
void Truncate(const std::string& path, std::uintmax_t keep) {
  {
    // Closed before the cut for the same reason: a live connection could still write to the file
    // and lengthen it again.
    Store store(path);
    for (int i = 0; i < 400; ++i) store.SetString("key" + std::to_string(i), std::string(200, 'v'));
  }
  std::filesystem::resize_file(path, keep);
}
// SQLite's file header takes 100 bytes, so 60 cuts into the header itself.
void TruncateHeader(const std::string& path) { Truncate(path, 60); }
// Keeps 12388 bytes: three pages of 4096 and 100 bytes of a fourth, with the header whole.
void TruncatePages(const std::string& path) { Truncate(path, 4096 * 3 + 100); }

// A database of the wrong shape: a "prefs" the game cannot use.
void MakeWithSql(const std::string& path, const char* sql) {
  sqlite3* db = nullptr;
  ASSERT_EQ(sqlite3_open(path.c_str(), &db), SQLITE_OK);
  // EXPECT and not ASSERT, which would return at once and leave the connection open.
  EXPECT_EQ(sqlite3_exec(db, sql, nullptr, nullptr, nullptr), SQLITE_OK) << sqlite3_errmsg(db);
  sqlite3_close(db);
}
// A sound SQLite file, so a check of its pages finds nothing wrong; only the column names give it
// away.
void OtherColumns(const std::string& path) {
  MakeWithSql(path, "CREATE TABLE prefs(name TEXT PRIMARY KEY, value BLOB); INSERT INTO prefs VALUES('key1', x'00');");
}
// The column names fit, but nothing keeps two rows from having the same key.
void NoPrimaryKey(const std::string& path) {
  MakeWithSql(path,
              "CREATE TABLE prefs(key TEXT NOT NULL, kind INTEGER NOT NULL, int_value INTEGER, text_value TEXT);"
              "INSERT INTO prefs VALUES('key1', 0, 1, NULL);");
}
// The view answers a read of key1 like a real table would, but SQLite refuses to write to a view
// that has no INSTEAD OF trigger.
void AView(const std::string& path) {
  MakeWithSql(path, "CREATE TABLE t(a); CREATE VIEW prefs AS SELECT 'key1' AS key, 0 AS kind, 1 AS int_value,"
                    " NULL AS text_value;");
}
// Reads of the usual columns would work, but an insert that names only those fails, as extra is
// NOT NULL and has no default.
void ExtraColumn(const std::string& path) {
  MakeWithSql(path,
              "CREATE TABLE prefs(key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL, int_value INTEGER,"
              " text_value TEXT, extra TEXT NOT NULL) WITHOUT ROWID;");
}
// Tables and indexes share one set of names in SQLite, so no prefs table can be created while this
// index exists.
void AnIndexNamedPrefs(const std::string& path) {
  MakeWithSql(path, "CREATE TABLE t(a); CREATE INDEX prefs ON t(a);");
}

class DamagedStoreTest : public StoreTest, public ::testing::WithParamInterface<Damage> {};

TEST_P(DamagedStoreTest, IsMovedAsideAndAFreshStoreStarts) {
  GetParam().apply(path_);
  // Read before Open() moves the file. The result is checked because two failed reads would also
  // compare equal further down.
  const auto damagedBytes = ReadWholeFile(path_);
  ASSERT_TRUE(damagedBytes);

  auto store = Open();
  // The kinds of damage that hold rows include a key1, so finding it would mean old data had come
  // through.
  EXPECT_FALSE(store->HasKey("key1"));
  EXPECT_TRUE(store->startedOver());
  store->SetInt("Gold", 9);
  EXPECT_EQ(store->GetInt("Gold"), 9);
  EXPECT_TRUE(store->keepsWrites());
  EXPECT_TRUE(Logged("damaged"));

  const auto copies = DamagedCopies();
  ASSERT_EQ(copies.size(), 1u);
  EXPECT_EQ(ReadWholeFile(copies[0].string()), damagedBytes) << "the damaged file is kept as it was";

  // The second open meets the fresh file, which has to count as healthy: not started over, and no
  // second copy.
  store.reset();
  auto reopened = Open();
  EXPECT_EQ(reopened->GetInt("Gold"), 9);
  EXPECT_FALSE(reopened->startedOver());
  EXPECT_EQ(DamagedCopies().size(), 1u);
}

INSTANTIATE_TEST_SUITE_P(Kinds, DamagedStoreTest,
                         ::testing::Values(Damage{"NotADatabase", &WriteGarbage}, Damage{"CorruptPages", &CorruptPages},
                                           Damage{"TruncatedHeader", &TruncateHeader},
                                           Damage{"TruncatedPages", &TruncatePages},
                                           Damage{"OtherColumns", &OtherColumns},
                                           Damage{"NoPrimaryKey", &NoPrimaryKey}, Damage{"AView", &AView},
                                           Damage{"ExtraColumn", &ExtraColumn},
                                           Damage{"AnIndexNamedPrefs", &AnIndexNamedPrefs}),
                         [](const auto& info) { return std::string(info.param.name); });

// A link planted where the store or its logs go is moved aside, and the
// store is the game's own file again; what the link pointed at is untouched.
TEST_F(StoreTest, PlantedLinksAreMovedAsideOnce) {
  // The empty suffix is the store file itself; the others are the names SQLite gives its
  // write-ahead log, shared memory and rollback journal.
  for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
    SCOPED_TRACE(std::string("link at prefs.db") + suffix);
    ScratchFolder outside;
    const std::string target = outside / "target";
    ASSERT_TRUE(WriteFileAtomically(target, "not the game's"));
    if (std::string_view(suffix).empty()) {
      Open()->SetInt("Gold", 3);
      // create_symlink throws when the name is taken, so the store file just made has to go first.
      std::filesystem::remove(path_);
    }
    std::filesystem::create_symlink(target, path_ + suffix);
    logged_.clear();
    {
      auto store = Open();
      EXPECT_TRUE(store->keepsWrites());
      store->SetInt("Gold", 5);
      EXPECT_TRUE(Logged("A link stood at " + path_ + suffix));
    }
    // A write that followed the link would have changed this text.
    EXPECT_EQ(ReadTextFile(target), "not the game's");
    EXPECT_FALSE(std::filesystem::is_symlink(path_ + suffix));
    EXPECT_EQ(Open()->GetInt("Gold"), 5);
    std::size_t links = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path()))
      if (entry.is_symlink()) ++links;
    EXPECT_EQ(links, 1u) << "the link is kept aside, once";
    // Empties the folder so the next suffix starts without a store and its count of links starts
    // at zero. Removing a link leaves its target alone.
    for (const auto& entry : std::filesystem::directory_iterator(folder_.path())) std::filesystem::remove(entry.path());
  }
}

// Faults of the disk, not of the file: the player's store must stay where it
// is, its values must still be read, and writes live on in memory.
class StoreOnSmallDiskTest : public StoreTest {
 protected:
  void SetUp() override {
    StoreTest::SetUp();
    path_ = disk_ / "prefs.db";
  }
  // Makes the disk writable again even when a failed ASSERT left a test early.
  void TearDown() override {
    disk_.ReadOnly(false);
    StoreTest::TearDown();
  }
  // The local Store is closed on return, before the test fills the disk or makes it read-only.
  void Progress() {
    Store store(path_);
    store.SetInt("Gold", 120);
    store.SetString("SigninItem", "1,2,3");
  }
  void ExpectProgress(const Store& store) {
    EXPECT_EQ(store.GetInt("Gold"), 120);
    EXPECT_EQ(store.GetString("SigninItem"), "1,2,3");
  }
  // Needed because DamagedCopies looks in folder_, while these stores lie on disk_. A moved log
  // file counts here too.
  bool AnyDamagedCopy() const {
    for (const auto& entry : std::filesystem::directory_iterator(disk_.path()))
      if (entry.path().filename().string().find(".damaged-") != std::string::npos) return true;
    return false;
  }

  SmallDisk disk_{256 * 1024};
};

TEST_F(StoreOnSmallDiskTest, AFullDiskKeepsTheStoreAndItsValues) {
  SKIP_WITHOUT(disk_);
  Progress();
  const auto before = ReadWholeFile(path_);
  disk_.Fill();
  {
    auto store = Open();
    ExpectProgress(*store);
    // 50 texts of 2000 bytes make 100000 bytes, so a little spare room may take a few but not all;
    // keepsWrites is therefore checked after the loop, not after each write.
    for (int i = 0; i < 50; ++i) store->SetString("Wish" + std::to_string(i), std::string(2000, 'w'));
    EXPECT_FALSE(store->keepsWrites());
    EXPECT_EQ(store->GetString("Wish49"), std::string(2000, 'w')) << "the session goes on in memory";
  }
  EXPECT_FALSE(AnyDamagedCopy());
  disk_.Empty();
  auto store = Open();
  ExpectProgress(*store);
  EXPECT_TRUE(store->keepsWrites());
  EXPECT_TRUE(before.has_value());
}

TEST_F(StoreOnSmallDiskTest, AReadOnlyFolderIsReportedAtStartAndItsValuesRead) {
  SKIP_WITHOUT(disk_);
  Progress();
  ASSERT_TRUE(disk_.ReadOnly(true));
  auto store = Open();
  EXPECT_FALSE(store->keepsWrites()) << "known before the first write";
  ExpectProgress(*store);
  store->SetInt("Gold", 5);
  EXPECT_EQ(store->GetInt("Gold"), 5);
  // Closed while the disk is still read-only, so the 5 held in memory cannot reach the file and
  // the last check finds 120 again.
  store.reset();
  ASSERT_TRUE(disk_.ReadOnly(false));
  EXPECT_FALSE(AnyDamagedCopy());
  ExpectProgress(*Open());
}

TEST_F(StoreOnSmallDiskTest, AReadOnlyFileIsReportedAtStartAndItsValuesRead) {
  SKIP_WITHOUT(disk_);
  Progress();
  // The file alone is made read-only by mounting it over itself.
  ASSERT_EQ(::mount(path_.c_str(), path_.c_str(), nullptr, MS_BIND, nullptr), 0) << std::strerror(errno);
  // Linux ignores the read-only flag on the call that makes a bind mount, so it takes this second,
  // remounting call. The result is kept and asserted only after the unmount, since an early return
  // would leave the mount in place.
  const bool readOnly = ::mount(nullptr, path_.c_str(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY, nullptr) == 0;
  if (readOnly) {
    auto store = Open();
    EXPECT_FALSE(store->keepsWrites());
    ExpectProgress(*store);
    store->SetInt("Gold", 1);
  }
  ::umount2(path_.c_str(), MNT_DETACH);
  ASSERT_TRUE(readOnly);
  EXPECT_FALSE(AnyDamagedCopy());
  ExpectProgress(*Open());
}

TEST_F(StoreOnSmallDiskTest, AFreshStoreThatCannotBeMadeOnAFullDiskLeavesNothingBehind) {
  SKIP_WITHOUT(disk_);
  disk_.Fill(8 * 1024);
  {
    auto store = Open();
    EXPECT_FALSE(store->keepsWrites());
    store->SetInt("Gold", 3);
    EXPECT_EQ(store->GetInt("Gold"), 3);
  }
  // Checked once the store is destroyed, so files it removes only on closing do not count.
  for (const char* suffix : {"", "-wal", "-shm"})
    EXPECT_FALSE(std::filesystem::exists(path_ + suffix)) << "prefs.db" << suffix << " takes the room a save needs";
}

}  // namespace
}  // namespace platform
