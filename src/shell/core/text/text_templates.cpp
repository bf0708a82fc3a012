/*
 * Fills placeholders one key at a time over the whole text, so each pass also sees what earlier
 * passes put in. The file form reads its template through the engine's content files, leaves the
 * filling to the string form, and then writes the result.
 */
#include "shell/core/text/text_templates.h"

#include <fstream>
#include <regex>

#include "engine/content/content_files.h"
#include "engine/core/log.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Shell {

std::string TemplateString::replace(std::string input, const Replacements& replacement,
                                    const PlaceholderPattern& patternOf) {
    // With a = "{{b}}" and then b = "x", the text "{{a}}" ends as "x"; with b first, it ends as
    // "{{b}}".
    for (const auto& [key, given] : replacement) {
        const std::string pattern = patternOf ? patternOf(key) : "{{" + key + "}}";
        Engine::Log::Info("replacement string " + pattern);
        const std::string value = given.value_or("");
        // Doubled, a dollar sign is not read as a reference to a group.
        input = patternOf ? std::regex_replace(input, std::regex(pattern), ReplaceAll(value, "$", "$$"))
                          : ReplaceAll(std::move(input), pattern, value);
    }
    return input;
}

std::string TemplateFile::replace(std::string_view inputFile, const std::filesystem::path& outputFile,
                                  const Replacements& replacement, const PlaceholderPattern& patternOf) {
    std::string text = TemplateString::replace(Engine::ContentFiles::Read("resources/" + std::string(inputFile)),
                                               replacement, patternOf);
    std::ofstream output(outputFile, std::ios::binary);
    // The flush brings a write error out before the check below, not at the closing of the stream.
    output << text << std::flush;
    if (!output) throw std::runtime_error("Could not write " + outputFile.string());
    return text;
}

}  // namespace Dravix::Shell
