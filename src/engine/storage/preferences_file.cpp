#include "engine/storage/preferences_file.h"

#include <string_view>
#include <utility>

#include <fmt/core.h>
#include <sqlite3.h>

#include "engine/storage/backed_index_vfs.h"

namespace Engine {
namespace {

namespace fs = std::filesystem;

/// How long to wait for another process that is writing to the file.
constexpr int kBusyMilliseconds = 250;

[[noreturn]] void ThrowLastError(sqlite3* database) {
    const int code = sqlite3_errcode(database);
    // Our statements are fixed, so a plain error means that the table is not the one that we made.
    if (code == SQLITE_NOTADB || code == SQLITE_CORRUPT || code == SQLITE_ERROR) {
        throw DamagedFileError(sqlite3_errmsg(database));
    }
    throw std::runtime_error(sqlite3_errmsg(database));
}

/// The file as a URI, which carries options for SQLite. Every byte of the name but the unreserved ones is escaped.
std::string FileUri(const fs::path& path, std::string_view options) {
    std::string uri = "file://";
    for (const char byte : fs::absolute(path).string()) {
        const bool unreserved = (byte >= 'a' && byte <= 'z') || (byte >= 'A' && byte <= 'Z') ||
                                (byte >= '0' && byte <= '9') ||
                                std::string_view("/-._~").find(byte) != std::string_view::npos;
        uri += unreserved ? std::string(1, byte) : fmt::format("%{:02X}", static_cast<unsigned char>(byte));
    }
    return fmt::format("{}?{}", uri, options);
}

void Execute(sqlite3* database, const char* sql) {
    if (sqlite3_exec(database, sql, nullptr, nullptr, nullptr) != SQLITE_OK) ThrowLastError(database);
}

/// A prepared statement. A text that is bound to it must live until it has run.
class Statement {
public:
    Statement(sqlite3* database, const char* sql) : _database(database) {
        sqlite3_stmt* statement = nullptr;
        Check(sqlite3_prepare_v2(database, sql, -1, &statement, nullptr));
        _statement.reset(statement);
    }

    void Bind(int place, int number) { Check(sqlite3_bind_int(_statement.get(), place, number)); }

    void Bind(int place, const std::string& text) {
        Check(sqlite3_bind_text64(_statement.get(), place, text.data(), text.size(), SQLITE_STATIC, SQLITE_UTF8));
    }

    /// True when a row can be read. After false, the statement is ready to run again.
    bool Step() {
        const int result = sqlite3_step(_statement.get());
        if (result == SQLITE_ROW) return true;
        if (result != SQLITE_DONE) ThrowLastError(_database);
        sqlite3_reset(_statement.get());
        return false;
    }

    std::string TextAt(int column) const {
        const unsigned char* text = sqlite3_column_text(_statement.get(), column);
        return {text, text + sqlite3_column_bytes(_statement.get(), column)};
    }

    std::optional<Preferences::Value> ValueAt(int column) const {
        const int type = sqlite3_column_type(_statement.get(), column);
        if (type == SQLITE_TEXT) return TextAt(column);
        const sqlite3_int64 number = sqlite3_column_int64(_statement.get(), column);
        if (type == SQLITE_INTEGER && std::in_range<int>(number)) return static_cast<int>(number);
        return std::nullopt;
    }

private:
    void Check(int result) const {
        if (result != SQLITE_OK) ThrowLastError(_database);
    }

    sqlite3* _database;
    std::unique_ptr<sqlite3_stmt, int (*)(sqlite3_stmt*)> _statement{nullptr, sqlite3_finalize};
};

}  // namespace

PreferencesFile::Database PreferencesFile::Open(const std::string& name, int flags) {
    sqlite3* database = nullptr;
    // On a full disk, the log's index would otherwise end the process instead of failing.
    const int result = sqlite3_open_v2(name.c_str(), &database, flags, BackedIndexVfs());
    Database connection(database, sqlite3_close);
    if (result != SQLITE_OK) ThrowLastError(database);
    sqlite3_busy_timeout(database, kBusyMilliseconds);
    return connection;
}

PreferencesFile::PreferencesFile(const fs::path& path) : _database(nullptr, sqlite3_close) {
    fs::create_directories(path.parent_path());
    _database = Open(path.string(), SQLITE_OPEN_READWRITE | SQLITE_OPEN_CREATE);
    // SQLite opens a file that it may not write for reading only, and every write would then fail. That is known
    // before anything is read: the first read makes the log and its index beside the file with the file's mode, and
    // once the file may be written again, they still may not, so that no later run could store anything.
    if (sqlite3_db_readonly(_database.get(), "main") == 1) {
        _database.reset();
        ReadOnly(path);  // A damaged file throws here, to be moved aside as one that can be written is.
        throw std::runtime_error(sqlite3_errstr(SQLITE_READONLY));
    }
    // A run that could only read, before that was asked first, left the log and its index with the file's mode of
    // then. Made writable like the file, before SQLite opens them, they let this run store what it writes.
    for (const char* suffix : {"-wal", "-shm"}) {
        std::error_code notOurs;  // Or missing. SQLite then says what fails.
        fs::permissions(path.string() + suffix, fs::perms::owner_write, fs::perm_options::add, notOurs);
    }
    sqlite3* database = _database.get();
    // With a write-ahead log, NORMAL survives a killed process and yet a commit does not wait for the disk.
    Execute(database, "PRAGMA journal_mode = WAL; PRAGMA synchronous = NORMAL");
    Execute(database, "CREATE TABLE IF NOT EXISTS preferences(key TEXT PRIMARY KEY NOT NULL, value) WITHOUT ROWID");
}

PreferencesFile::Snapshot PreferencesFile::ReadOnly(const fs::path& path) {
    const auto read = [&](const char* options) {
        return PreferencesFile(Open(FileUri(path, options), SQLITE_OPEN_READONLY | SQLITE_OPEN_URI)).Read();
    };
    // Rows in the log are read with the index opened for reading only: SQLite then rebuilds it in memory, not in
    // the file.
    std::error_code noLog;
    const std::uintmax_t logBytes = fs::file_size(path.string() + "-wal", noLog);
    const bool logHasRows = !noLog && logBytes > 0;
    if (logHasRows && fs::exists(path.string() + "-shm")) return {.values = read("mode=ro&readonly_shm=1")};
    // Read as one that never changes, the file alone needs neither the log nor its index, which a full disk or a
    // read-only folder would not let SQLite make. It holds everything when the log has no rows.
    return {.values = read("mode=ro&immutable=1"), .logUnread = logHasRows};
}

fs::path PreferencesFile::MoveAside(const fs::path& path) {
    std::string aside = path.string() + ".damaged";
    for (int number = 2; fs::exists(aside); ++number) aside = path.string() + ".damaged" + std::to_string(number);
    for (const char* suffix : {"", "-wal", "-shm"}) {
        if (fs::exists(path.string() + suffix)) fs::rename(path.string() + suffix, aside + suffix);
    }
    return aside;
}

PreferenceMap PreferencesFile::Read() {
    PreferenceMap values;
    for (Statement rows(_database.get(), "SELECT key, value FROM preferences"); rows.Step();) {
        if (auto value = rows.ValueAt(1)) values.insert_or_assign(rows.TextAt(0), std::move(*value));
    }
    return values;
}

void PreferencesFile::Write(const std::set<std::string>& keys, const PreferenceMap& values) {
    Statement store(_database.get(), "INSERT OR REPLACE INTO preferences(key, value) VALUES(?1, ?2)");
    Statement erase(_database.get(), "DELETE FROM preferences WHERE key = ?1");
    Execute(_database.get(), "BEGIN IMMEDIATE");
    try {
        for (const std::string& key : keys) {
            const auto found = values.find(key);
            Statement& statement = found == values.end() ? erase : store;
            statement.Bind(1, key);
            if (found != values.end()) std::visit([&](const auto& value) { store.Bind(2, value); }, found->second);
            statement.Step();
        }
        Execute(_database.get(), "COMMIT");
    } catch (const std::exception&) {
        sqlite3_exec(_database.get(), "ROLLBACK", nullptr, nullptr, nullptr);
        throw;
    }
}

}  // namespace Engine
