#include "platform/store/Store.h"

#include <sqlite3.h>

#include <ctime>
#include <filesystem>
#include <string>
#include <unordered_map>
#include <variant>

#include "platform/core/Log.h"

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

// Opening failed in a way that says the file itself is bad.
bool IsDamage(int code) {
  switch (code & 0xff) {
    case SQLITE_BUSY:
    case SQLITE_LOCKED:
    case SQLITE_NOMEM:
    case SQLITE_FULL:
    case SQLITE_READONLY:
      return false;
    default:
      return true;
  }
}

std::string Timestamp() {
  const std::time_t now = std::time(nullptr);
  std::tm local{};
  localtime_r(&now, &local);
  char text[32];
  std::strftime(text, sizeof text, "%Y%m%d-%H%M%S", &local);
  return text;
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

  ~Impl() { Close(); }

  void Close() {
    for (sqlite3_stmt* statement : {setInt, setText, remove, removeAll}) sqlite3_finalize(statement);
    setInt = setText = remove = removeAll = nullptr;
    sqlite3_close(db);
    db = nullptr;
    cache.clear();
  }

  // Opens the file and loads every row; on failure the error code, with the
  // connection closed.
  int TryOpen() {
    int code = sqlite3_open_v2(path.c_str(), &db, SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE, nullptr);
    if (code == SQLITE_OK) code = Prepare();
    if (code != SQLITE_OK) {
      Log::Error("Store " + path + ": " + (db ? sqlite3_errmsg(db) : sqlite3_errstr(code)));
      Close();
    }
    return code;
  }

  int Prepare() {
    sqlite3_busy_timeout(db, 2000);
    // WAL with synchronous=NORMAL: each commit is appended to the log before
    // the set returns, so a killed process keeps it; only a power loss may
    // drop the last few. FULL costs an fsync per set (see bench_services).
    const char* setup =
        "PRAGMA journal_mode=WAL;"
        "PRAGMA synchronous=NORMAL;"
        "CREATE TABLE IF NOT EXISTS prefs ("
        " key TEXT PRIMARY KEY NOT NULL, kind INTEGER NOT NULL,"
        " int_value INTEGER, text_value TEXT) WITHOUT ROWID;";
    if (int code = sqlite3_exec(db, setup, nullptr, nullptr, nullptr); code != SQLITE_OK) return code;
    if (int code = QuickCheck(); code != SQLITE_OK) return code;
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

  // Keeps the damaged file (and its log) for a look later, out of the way of
  // the fresh store.
  bool MoveAside() {
    std::string base = path + ".damaged-" + Timestamp();
    std::string target = base;
    std::error_code error;
    for (int n = 2; std::filesystem::exists(target, error); ++n) target = base + "-" + std::to_string(n);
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

  // Every set goes through here; a store that could not be opened refuses.
  void Require() const {
    if (!db) throw StoreError();
  }

  void Write(sqlite3_stmt* statement) {
    const int code = sqlite3_step(statement);
    sqlite3_reset(statement);
    sqlite3_clear_bindings(statement);
    if (code != SQLITE_DONE) {
      Log::Error("Store " + path + ": " + sqlite3_errmsg(db));
      throw StoreError();
    }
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
  impl_->path = std::move(filePath);
  const int code = impl_->TryOpen();
  if (code == SQLITE_OK) return;
  std::error_code error;
  if (IsDamage(code) && std::filesystem::exists(impl_->path, error) && impl_->MoveAside() &&
      impl_->TryOpen() == SQLITE_OK)
    return;
  // Reads then give defaults and every set raises, which the frame loop logs.
  Log::Error("Store " + impl_->path + " is not available; settings will not be kept");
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
  impl_->Require();
  Impl::BindText(impl_->setInt, 1, key);
  sqlite3_bind_int(impl_->setInt, 2, value);
  impl_->Write(impl_->setInt);
  impl_->Remember(key, value);
}

void Store::SetString(std::string_view key, std::string_view value) {
  impl_->Require();
  Impl::BindText(impl_->setText, 1, key);
  Impl::BindText(impl_->setText, 2, value);
  impl_->Write(impl_->setText);
  impl_->Remember(key, std::string(value));
}

bool Store::HasKey(std::string_view key) const { return impl_->cache.find(key) != impl_->cache.end(); }

void Store::DeleteKey(std::string_view key) {
  impl_->Require();
  Impl::BindText(impl_->remove, 1, key);
  impl_->Write(impl_->remove);
  if (const auto found = impl_->cache.find(key); found != impl_->cache.end()) impl_->cache.erase(found);
}

void Store::DeleteAll() {
  impl_->Require();
  impl_->Write(impl_->removeAll);
  impl_->cache.clear();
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
  return true;
}

}  // namespace platform
