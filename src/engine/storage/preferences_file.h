#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <set>
#include <stdexcept>
#include <utility>

#include "engine/storage/preferences.h"

struct sqlite3;

namespace Engine {

using PreferenceMap = std::map<std::string, Preferences::Value, std::less<>>;

/// The file's content is at fault, and not the disk or the access rights.
class DamagedFileError : public std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// The SQLite database behind `Preferences`. Every failure is thrown.
class PreferencesFile {
public:
    /// What a file that cannot be written holds.
    struct Snapshot {
        PreferenceMap values;
        /// The log beside the file has rows that could not be read: the last changes may be missing.
        bool logUnread = false;
    };

    /// Opens the file for reading and writing, or makes it and its folder. A file that SQLite can open for
    /// reading only is refused, once its content has been found sound, and leaves no file beside it.
    explicit PreferencesFile(const std::filesystem::path& path);

    /// Reads a file that cannot be written, and writes no file: it needs no room on the disk and no right to
    /// write. Rows that a killed run left in the log beside the file are read too, where the log's index is
    /// there: without it, SQLite could read the log only by making the index.
    static Snapshot ReadOnly(const std::filesystem::path& path);

    /// Renames a closed file and its journal to a name that is not taken, and returns that name.
    static std::filesystem::path MoveAside(const std::filesystem::path& path);

    /// Rows that hold neither a text nor a number that fits an `int` are passed over.
    PreferenceMap Read();

    /// In one transaction, stores each of `keys` that is in `values` and deletes the others.
    void Write(const std::set<std::string>& keys, const PreferenceMap& values);

private:
    using Database = std::unique_ptr<sqlite3, int (*)(sqlite3*)>;

    explicit PreferencesFile(Database database) : _database(std::move(database)) {}

    /// A connection to a file name or URI that SQLite has opened with these flags.
    static Database Open(const std::string& name, int flags);

    Database _database;
};

}  // namespace Engine
