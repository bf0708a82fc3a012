#pragma once

#include <filesystem>
#include <functional>
#include <optional>
#include <string>

#include "shell/core/collections/ordered_map.h"

namespace Dravix::Shell {

/// The text for each key, in the order of filling. No text removes the placeholder.
using Replacements = OrderedMap<std::string, std::optional<std::string>>;

/// Gives the regular expression that matches a key's placeholders.
using PlaceholderPattern = std::function<std::string(const std::string& key)>;

namespace TemplateString {

/// Fills each "{{key}}", or each match of the key's pattern, with the value as it stands. Placeholders in a value are
/// filled by the keys that come after it. A pattern that is no regular expression throws `std::regex_error`.
std::string replace(std::string input, const Replacements& replacement, const PlaceholderPattern& patternOf = {});

}  // namespace TemplateString

namespace TemplateFile {

/// Fills the file `inputFile` of content/resources, writes the result to `outputFile` and returns it. Throws when the
/// one cannot be read or the other written.
std::string replace(std::string_view inputFile, const std::filesystem::path& outputFile,
                    const Replacements& replacement, const PlaceholderPattern& patternOf = {});

}  // namespace TemplateFile
}  // namespace Dravix::Shell
