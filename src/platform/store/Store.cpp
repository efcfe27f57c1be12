#include "platform/store/Store.h"

#include <sqlite3.h>

#include <filesystem>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

#include "platform/core/Log.h"
#include "platform/files/AsideTimestamp.h"
#include "platform/files/Durability.h"
#include "platform/files/PlantedLinks.h"
#include "platform/store/Journal.h"

namespace platform {
namespace {

// Row kinds of the table; the numbers are on disk.
constexpr int kKindInt = 0;
constexpr int kKindText = 1;

struct KeyHash {
  using is_transparent = void;
  std::size_t operator()(std::string_view key) const { return std::hash<std::string_view>{}(key); }
};

using Value = Store::Value;
using Cache = std::unordered_map<std::string, Value, KeyHash, std::equal_to<>>;

// Opening failed in a way that says the file itself is bad. Anything else
// (I/O errors, a full disk, no permission, a lock) says nothing about the
// player's data, which must then stay where it is.
bool IsDamage(int code) {
  const int primary = code & 0xff;
  return primary == SQLITE_CORRUPT || primary == SQLITE_NOTADB;
}

// The prefs table as this game makes it; a file whose "prefs" is anything
// else (other columns, no key, a view) cannot keep a single value.
struct Column {
  std::string_view name, type;
  int notNull, primaryKey;
};
constexpr Column kShape[] = {
    {"key", "TEXT", 1, 1}, {"kind", "INTEGER", 1, 0}, {"int_value", "INTEGER", 0, 0}, {"text_value", "TEXT", 0, 0}};

std::string_view ColumnText(sqlite3_stmt* statement, int column) {
  const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(statement, column));
  return text ? std::string_view(text, static_cast<std::size_t>(sqlite3_column_bytes(statement, column)))
              : std::string_view{};
}

// True too when there is no "prefs" yet: the game makes it.
bool PrefsCanBeUsed(sqlite3* db) {
  sqlite3_stmt* query = nullptr;
  std::string type;
  if (sqlite3_prepare_v2(db, "SELECT type FROM sqlite_schema WHERE name='prefs'", -1, &query, nullptr) == SQLITE_OK &&
      sqlite3_step(query) == SQLITE_ROW)
    type = ColumnText(query, 0);
  sqlite3_finalize(query);
  if (type.empty()) return true;
  if (type != "table") return false;
  std::size_t matched = 0;
  bool same = sqlite3_prepare_v2(db, "PRAGMA table_info(prefs)", -1, &query, nullptr) == SQLITE_OK;
  while (same && sqlite3_step(query) == SQLITE_ROW) {
    same = matched < std::size(kShape) && ColumnText(query, 1) == kShape[matched].name &&
           ColumnText(query, 2) == kShape[matched].type && sqlite3_column_int(query, 3) == kShape[matched].notNull &&
           sqlite3_column_int(query, 5) == kShape[matched].primaryKey;
    ++matched;
  }
  sqlite3_finalize(query);
  return same && matched == std::size(kShape);
}

}  // namespace

struct Store::Impl {
  std::string path;
  sqlite3* db = nullptr;
  sqlite3_stmt* setInt = nullptr;
  sqlite3_stmt* setText = nullptr;
  sqlite3_stmt* remove = nullptr;
  sqlite3_stmt* removeAll = nullptr;
  Cache cache;
  // The file cannot take writes (set at open or by the first failed write).
  bool lostWrites = false;
  // The file was there but unusable and was moved aside for a fresh one.
  bool startedOver = false;
  // Keys whose value in memory is not on disk yet, and keys already logged.
  std::unordered_set<std::string> pending;
  std::unordered_set<std::string> reported;

  ~Impl() { Close(); }

  void Close() {
    for (sqlite3_stmt* statement : {setInt, setText, remove, removeAll}) sqlite3_finalize(statement);
    setInt = setText = remove = removeAll = nullptr;
    sqlite3_close(db);
    db = nullptr;
  }

  // Opens the file and loads every row; on failure the error code, with the
  // connection closed.
  int TryOpen() {
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE | SQLITE_OPEN_NOFOLLOW,
                               nullptr);
    if (code == SQLITE_OK) code = Prepare();
    if (code != SQLITE_OK) {
      Log::Error("Store " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
      Close();
      cache.clear();
    }
    return code;
  }

  // The values of a file that cannot be opened for writing, so the session
  // still plays with the player's progress. Without its folder's lock files
  // (a read-only folder) the file is read as immutable.
  void LoadReadOnly() {
    std::error_code error;
    if (!std::filesystem::exists(path, error)) return;
    for (const std::string& name : {path, "file:" + path + "?immutable=1"}) {
      const int code = sqlite3_open_v2(name.c_str(), &db, SQLITE_OPEN_READONLY | SQLITE_OPEN_URI, nullptr);
      if (code == SQLITE_OK && Load() == SQLITE_OK) {
        Close();
        return;
      }
      Close();
      cache.clear();
    }
    Log::Error("Store " + path + " could not be read either; starting with defaults");
  }

  // A fresh store that could not be made leaves nothing behind to take the
  // little room a full disk has left.
  void RemoveLeftovers() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) {
      std::error_code ignored;
      std::filesystem::remove(path + suffix, ignored);
    }
  }

  // A read-only file opens without complaint; find out now rather than at
  // the first write.
  bool Writable() {
    if (sqlite3_db_readonly(db, "main") == 1) return false;
    if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return false;
    return sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr) == SQLITE_OK;
  }

  int Prepare() {
    sqlite3_busy_timeout(db, 2000);
    const char* setup =
        "CREATE TABLE IF NOT EXISTS prefs ("
        " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
        " int_value INTEGER, text_value TEXT) WITHOUT ROWID;";
    // Checked before anything is written, so a file moved aside is kept as it was.
    if (int code = QuickCheck(); code != SQLITE_OK) return code;
    if (!PrefsCanBeUsed(db)) {
      Log::Error("Store " + path + ": its prefs table is not one this game can use");
      return SQLITE_CORRUPT;
    }
    if (int code = sqlite3_exec(db, kStoreJournalPragmas, nullptr, nullptr, nullptr); code != SQLITE_OK) return code;
    if (int code = sqlite3_exec(db, setup, nullptr, nullptr, nullptr); code != SQLITE_OK) return code;
    if (int code = Load(); code != SQLITE_OK) return code;
    const char* upsertInt =
        "INSERT INTO prefs(key, kind, int_value, text_value) VALUES(?1, 0, ?2, NULL)"
        " ON CONFLICT(key) DO UPDATE SET kind=0, int_value=excluded.int_value, text_value=NULL";
    const char* upsertText =
        "INSERT INTO prefs(key, kind, int_value, text_value) VALUES(?1, 1, NULL, ?2)"
        " ON CONFLICT(key) DO UPDATE SET kind=1, int_value=NULL, text_value=excluded.text_value";
    for (auto [sql, statement] : {std::pair{upsertInt, &setInt},
                                  {upsertText, &setText},
                                  {"DELETE FROM prefs WHERE key=?1", &remove},
                                  {"DELETE FROM prefs", &removeAll}})
      if (int code = sqlite3_prepare_v3(db, sql, -1, SQLITE_PREPARE_PERSISTENT, statement, nullptr);
          code != SQLITE_OK)
        return code;
    return SQLITE_OK;
  }

  int QuickCheck() {
    sqlite3_stmt* check = nullptr;
    int code = sqlite3_prepare_v2(db, "PRAGMA quick_check", -1, &check, nullptr);
    if (code == SQLITE_OK) {
      code = sqlite3_step(check);
      if (code == SQLITE_ROW) {
        const auto* result = reinterpret_cast<const char*>(sqlite3_column_text(check, 0));
        code = result && std::string_view(result) == "ok" ? SQLITE_OK : SQLITE_CORRUPT;
      }
    }
    sqlite3_finalize(check);
    return code;
  }

  int Load() {
    sqlite3_stmt* select = nullptr;
    int code = sqlite3_prepare_v2(db, "SELECT key, kind, int_value, text_value FROM prefs", -1, &select, nullptr);
    while (code == SQLITE_OK && (code = sqlite3_step(select)) == SQLITE_ROW) {
      code = SQLITE_OK;
      const auto* keyText = reinterpret_cast<const char*>(sqlite3_column_text(select, 0));
      if (!keyText) continue;
      std::string key(keyText, static_cast<std::size_t>(sqlite3_column_bytes(select, 0)));
      const int kind = sqlite3_column_int(select, 1);
      if (kind == kKindInt) {
        cache.insert_or_assign(std::move(key), Value(sqlite3_column_int(select, 2)));
      } else if (kind == kKindText) {
        const auto* text = reinterpret_cast<const char*>(sqlite3_column_text(select, 3));
        cache.insert_or_assign(std::move(key),
                               Value(std::string(text ? text : "", static_cast<std::size_t>(sqlite3_column_bytes(select, 3)))));
      } else {
        Log::Warn("Store " + path + ": skipping key " + key + " of unknown kind " + std::to_string(kind));
      }
    }
    if (code == SQLITE_DONE) code = SQLITE_OK;
    sqlite3_finalize(select);
    return code;
  }

  // A link where the store or its log should be would send every write
  // through it, or make the store refuse writes.
  void MoveLinksAside() const {
    for (const char* suffix : {"", "-wal", "-shm", "-journal"}) MoveLinkAside(path + suffix);
  }

  static std::string FreeName(const std::string& base) {
    std::string name = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(std::filesystem::symlink_status(name, error)); ++n)
      name = base + "-" + std::to_string(n);
    return name;
  }

  // Keeps the damaged file (and its log) for a look later, out of the way of
  // the fresh store.
  bool MoveAside() {
    const std::string target = FreeName(path + ".damaged-" + AsideTimestamp());
    std::error_code error;
    std::filesystem::rename(path, target, error);
    if (error) {
      Log::Error("Store " + path + " is damaged and could not be moved aside: " + error.message());
      return false;
    }
    for (const char* suffix : {"-wal", "-shm"}) {
      std::error_code ignored;
      if (std::filesystem::exists(path + suffix, ignored)) std::filesystem::rename(path + suffix, target + suffix, ignored);
    }
    Log::Error("Store " + path + " was damaged; kept as " + target + ", starting a fresh store");
    return true;
  }

  // Writes one key's row (its value in memory, or its absence) to the file.
  bool Persist(std::string_view key) {
    const auto found = cache.find(key);
    sqlite3_stmt* statement = remove;
    if (found == cache.end()) {
      BindText(remove, 1, key);
    } else if (const int* number = std::get_if<int>(&found->second)) {
      statement = setInt;
      BindText(setInt, 1, key);
      sqlite3_bind_int(setInt, 2, *number);
    } else {
      statement = setText;
      BindText(setText, 1, key);
      BindText(setText, 2, std::get<std::string>(found->second));
    }
    return Step(statement);
  }

  bool Step(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) return false;
    KeepDataFolder();
    return true;
  }

  // The value is already in memory; a refused write keeps it there for the
  // session and is retried after the next write the file takes.
  void Keep(std::string_view key) {
    if (db && Persist(key)) {
      if (!pending.empty()) RetryPending();
      // Everything in memory is on disk again: the cause went away.
      if (pending.empty()) lostWrites = false;
      return;
    }
    Refused(key, LastError());
  }

  // A store that never opened was reported at start; a file that refuses a
  // key is reported once for that key.
  void Refused(std::string_view key, std::string_view why) {
    lostWrites = true;
    if (!db) return;
    std::string name(key);
    if (reported.insert(name).second)
      Log::Error("Could not store preference value \"" + name + "\" in " + path + " (" + std::string(why) +
                 "); it is kept until the game closes");
    pending.insert(std::move(name));
  }

  std::string LastError() const { return db ? sqlite3_errmsg(db) : "the store is not available"; }

  void RetryPending() {
    for (auto it = pending.begin(); it != pending.end();) it = Persist(*it) ? pending.erase(it) : std::next(it);
  }

  // An empty view may have no data pointer, which SQLite would bind as NULL.
  static void BindText(sqlite3_stmt* statement, int index, std::string_view text) {
    sqlite3_bind_text(statement, index, text.empty() ? "" : text.data(), static_cast<int>(text.size()),
                      SQLITE_STATIC);
  }

  void Remember(std::string_view key, Value value) {
    if (const auto found = cache.find(key); found != cache.end())
      found->second = std::move(value);
    else
      cache.emplace(std::string(key), std::move(value));
  }
};

Store::Store(std::string filePath) : impl_(std::make_unique<Impl>()) {
  Impl& impl = *impl_;
  impl.path = std::move(filePath);
  impl.MoveLinksAside();
  std::error_code error;
  bool fresh = !std::filesystem::exists(impl.path, error);
  int code = impl.TryOpen();
  if (code != SQLITE_OK && IsDamage(code) && !fresh && impl.MoveAside()) {
    fresh = true;
    impl.startedOver = true;
    code = impl.TryOpen();
  }
  if (code == SQLITE_OK) {
    if (impl.Writable()) return;
    impl.Close();
  } else if (fresh) {
    impl.RemoveLeftovers();
  } else if (!IsDamage(code)) {
    impl.LoadReadOnly();
  }
  impl.lostWrites = true;
  Log::Error("Store " + impl.path + " cannot be written; settings are kept only until the game closes");
}

Store::~Store() = default;

int Store::GetInt(std::string_view key, int defaultValue) const {
  const auto found = impl_->cache.find(key);
  if (found == impl_->cache.end()) return defaultValue;
  const int* value = std::get_if<int>(&found->second);
  return value ? *value : defaultValue;
}

std::string Store::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto found = impl_->cache.find(key);
  if (found != impl_->cache.end())
    if (const auto* value = std::get_if<std::string>(&found->second)) return *value;
  return std::string(defaultValue);
}

void Store::SetInt(std::string_view key, int value) {
  impl_->Remember(key, value);
  impl_->Keep(key);
}

void Store::SetString(std::string_view key, std::string_view value) {
  impl_->Remember(key, std::string(value));
  impl_->Keep(key);
}

bool Store::HasKey(std::string_view key) const { return impl_->cache.find(key) != impl_->cache.end(); }

void Store::DeleteKey(std::string_view key) {
  if (const auto found = impl_->cache.find(key); found != impl_->cache.end()) impl_->cache.erase(found);
  impl_->Keep(key);
}

void Store::DeleteAll() {
  impl_->cache.clear();
  impl_->pending.clear();
  if (impl_->db && impl_->Step(impl_->removeAll)) return;
  impl_->lostWrites = true;
  Log::Error("Store " + impl_->path + ": could not delete every key (" + impl_->LastError() + ")");
}

Store::Values Store::Snapshot() const {
  Values values;
  for (const auto& [key, value] : impl_->cache) values.emplace(key, value);
  return values;
}

bool Store::ReplaceAll(const Values& values) {
  if (!impl_->db) {
    Log::Error("Store " + impl_->path + " is not available");
    return false;
  }
  sqlite3* db = impl_->db;
  auto fail = [&] {
    Log::Error("Store " + impl_->path + ": " + sqlite3_errmsg(db));
    sqlite3_exec(db, "ROLLBACK", nullptr, nullptr, nullptr);
    sqlite3_reset(impl_->setInt);
    sqlite3_reset(impl_->setText);
    sqlite3_reset(impl_->removeAll);
    return false;
  };
  if (sqlite3_exec(db, "BEGIN IMMEDIATE", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  if (sqlite3_step(impl_->removeAll) != SQLITE_DONE) return fail();
  sqlite3_reset(impl_->removeAll);
  for (const auto& [key, value] : values) {
    sqlite3_stmt* statement = std::holds_alternative<int>(value) ? impl_->setInt : impl_->setText;
    Impl::BindText(statement, 1, key);
    if (const int* number = std::get_if<int>(&value))
      sqlite3_bind_int(statement, 2, *number);
    else
      Impl::BindText(statement, 2, std::get<std::string>(value));
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    if (code != SQLITE_DONE) return fail();
    sqlite3_clear_bindings(statement);
  }
  if (sqlite3_exec(db, "COMMIT", nullptr, nullptr, nullptr) != SQLITE_OK) return fail();
  impl_->cache.clear();
  for (const auto& [key, value] : values) impl_->cache.emplace(key, value);
  // Everything in memory is on disk now.
  impl_->pending.clear();
  KeepDataFolder();
  return true;
}

bool Store::keepsWrites() const { return !impl_->lostWrites; }

bool Store::startedOver() const { return impl_->startedOver; }

}  // namespace platform
