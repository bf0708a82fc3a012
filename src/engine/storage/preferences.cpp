/*
 * Keeps the preferences of a run in a map in memory and carries changes to the database in
 * batches. Each operation makes a short-lived `Store`, which takes the lock, loads the file if
 * this is the first use, and logs its errors at the end. Setting and deleting only change the map
 * and note the key; a flush hands the noted keys and the map to the file. After `Close`, or when
 * the file could not be opened for writing, the map alone goes on serving.
 */
#include "engine/storage/preferences.h"

#include <atomic>
#include <mutex>
#include <utility>
#include <vector>

#include <fmt/core.h>

#include "engine/core/log.h"
#include "engine/core/per_run.h"
#include "engine/core/runtime.h"
#include "engine/storage/preferences_file.h"

namespace Engine::Preferences {
namespace {

// The mutex guards the fields, but `writtenSinceFlush` is atomic because `Flush` reads it without
// the lock.
struct State {
    std::mutex mutex;
    bool loaded = false;
    std::unique_ptr<PreferencesFile> file;  ///< Null: the run keeps its preferences in memory only.
    PreferenceMap values;
    // Changed or deleted since the last successful commit. A key in here that is missing from
    // `values` is deleted from the file.
    std::set<std::string> unstoredKeys;
    std::atomic<bool> writtenSinceFlush = false;
    bool lastFlushFailed = false;
};

/// The loaded preferences, locked for one operation. Errors are logged only once the lock is released, as a
/// listener of the log may use the preferences itself.
class Store {
public:
    Store() {
        // The lock is already held here, as the members are initialised before this body runs.
        // `loaded` is set before loading, so a load that fails is not tried again in this run.
        if (!std::exchange(_state.loaded, true)) Load();
    }

    ~Store() {
        _lock.unlock();
        for (std::string& error : _errors) Log::Error(std::move(error));
    }

    const Value* Find(std::string_view key) const {
        const auto found = _state.values.find(key);
        return found == _state.values.end() ? nullptr : &found->second;
    }

    void Set(std::string_view key, Value value) {
        // An equal value causes no write to the file. The type counts too: the number 1 and the
        // text "1" differ.
        if (const Value* old = Find(key); old && *old == value) return;
        _state.values.insert_or_assign(std::string(key), std::move(value));
        NoteWrite(key);
    }

    void Delete(std::string_view key) {
        if (_state.values.erase(std::string(key)) > 0) NoteWrite(key);
    }

    /// What cannot be stored now is tried again with the next write. Only the first failure of a series is logged.
    void Commit() {
        // Cleared even if the write then fails, so that a full disk is not tried again at each
        // flush. The keys stay in `unstoredKeys` and go along with the next change.
        _state.writtenSinceFlush = false;
        try {
            if (_state.file) _state.file->Write(_state.unstoredKeys, _state.values);
            _state.unstoredKeys.clear();
            _state.lastFlushFailed = false;
        } catch (const std::exception& error) {
            if (std::exchange(_state.lastFlushFailed, true)) return;
            _errors.push_back(fmt::format("The preferences could not be stored: {}", error.what()));
        }
    }

private:
    void NoteWrite(std::string_view key) {
        _state.unstoredKeys.emplace(key);
        _state.writtenSinceFlush = true;
    }

    void Load() {
        if (Runtime::Settings().dataFolder.empty()) return;
        const std::filesystem::path path = Runtime::Settings().dataFolder / "preferences.db";
        try {
            try {
                Open(path);
            } catch (const DamagedFileError& damage) {
                // The file can be moved because `Open` has closed its connection by now: the local
                // owner there is destroyed as the exception leaves it. If moving or opening again
                // fails, the outer handler falls back to reading only.
                _errors.push_back(fmt::format("{} is damaged ({}). It was moved to {}, and the game starts fresh.",
                                              path.string(), damage.what(), PreferencesFile::MoveAside(path).string()));
                Open(path);
            }
        } catch (const std::exception& error) {
            ReadOnly(path, error.what());
        }
    }

    /// A file that cannot be written still gives the run what it holds, and the run's writes stay in memory.
    void ReadOnly(const std::filesystem::path& path, std::string_view why) {
        try {
            PreferencesFile::Snapshot snapshot = PreferencesFile::ReadOnly(path);
            _state.values = std::move(snapshot.values);
            const char* missing = snapshot.logUnread
                                      ? " Its log cannot be read without the index beside it, so the last changes "
                                        "may be missing."
                                      : "";
            _errors.push_back(fmt::format(
                "{} can be read but not written ({}).{} The game goes on from what it holds, but this run will not "
                "be saved.",
                path.string(), why, missing));
        } catch (const std::exception&) {
            _errors.push_back(fmt::format("{} cannot be used ({}). This run will not be saved.", path.string(), why));
        }
    }

    void Open(const std::filesystem::path& path) {
        // Held locally until the read succeeds, so that a file that fails to read never becomes
        // the one that `Commit` writes to.
        auto file = std::make_unique<PreferencesFile>(path);
        _state.values = file->Read();
        _state.file = std::move(file);
    }

    // The order of these members matters: `_lock` is initialised from `_state`.
    State& _state = PerRun<State>();
    std::unique_lock<std::mutex> _lock{_state.mutex};
    std::vector<std::string> _errors;
};

}  // namespace

int GetInt(std::string_view key, int defaultValue) {
    const Store store;
    // `get_if` gives null both for a null pointer and for the other type, so one test covers a
    // missing key and a mismatch.
    const int* number = std::get_if<int>(store.Find(key));
    return number ? *number : defaultValue;
}

std::string GetString(std::string_view key, std::string_view defaultValue) {
    const Store store;
    const std::string* text = std::get_if<std::string>(store.Find(key));
    return text ? *text : std::string(defaultValue);
}

std::optional<Value> Find(std::string_view key) {
    const Store store;
    const Value* value = store.Find(key);
    return value ? std::optional(*value) : std::nullopt;
}

bool HasKey(std::string_view key) {
    return Store().Find(key) != nullptr;
}

void SetInt(std::string_view key, int value) {
    Store().Set(key, value);
}

void SetString(std::string_view key, std::string value) {
    Store().Set(key, std::move(value));
}

void DeleteKey(std::string_view key) {
    Store().Delete(key);
}

void Flush() {
    if (PerRun<State>().writtenSinceFlush) Store().Commit();
}

// Takes the lock itself, as a `Store` would first load the file if nothing had used it yet.
// Setting `loaded` keeps later calls from opening it again.
void Close() {
    State& state = PerRun<State>();
    const std::scoped_lock lock(state.mutex);
    state.loaded = true;
    state.file.reset();
}

}  // namespace Engine::Preferences
