#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <variant>

/// The values that outlast a run, kept in `preferences.db` in the data folder. Reads come from memory. Writes
/// reach the file at the end of the frame, on a loss of focus, on quitting and with `Flush`, and are then safe
/// against a killed process. A file that can be read but not written, on a full disk or in a read-only folder, still
/// gives the run what it holds; the run's writes then stay in memory. Any thread may use it.
namespace Engine::Preferences {

using Value = std::variant<int, std::string>;

/// A key that is missing, or that holds a value of the other type, reads as the default.
int GetInt(std::string_view key, int defaultValue = 0);
std::string GetString(std::string_view key, std::string_view defaultValue = {});

/// The value, whichever type it has.
std::optional<Value> Find(std::string_view key);
bool HasKey(std::string_view key);

void SetInt(std::string_view key, int value);
void SetString(std::string_view key, std::string value);
void DeleteKey(std::string_view key);

/// Stores every write so far, all of them or none. It costs nothing when there was none.
void Flush();

/// Closes the file without storing anything more. For the end of the run.
void Close();

}  // namespace Engine::Preferences
