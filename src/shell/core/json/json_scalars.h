#pragma once

#include <optional>
#include <string>
#include <string_view>

// Numbers and bools as the JSON tree writes and reads them, whatever the device's language.
namespace Dravix::Shell {

/// Appends up to 15 significant digits with a decimal point, as in "0.25", "1E+20" or "NaN".
void AppendJSONNumber(std::string& builder, double number);

/// Reads what `AppendJSONNumber` writes, and allows blanks around it, a plus sign and commas between thousands.
std::optional<double> ParseJSONNumber(std::string_view text);

/// "true" or "false" in any case.
std::optional<bool> ParseJSONBool(std::string_view text);

}  // namespace Dravix::Shell
