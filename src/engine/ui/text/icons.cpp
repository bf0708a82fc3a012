#include "engine/ui/text/icons.h"

#include <stdexcept>
#include <string>

#include "engine/content/content_files.h"
#include "engine/core/per_run.h"

namespace Engine {
namespace {

/// A line "name hexadecimal" for each icon. A game uses few of them, so it is searched and not parsed.
struct IconList {
    std::string lines = '\n' + ContentFiles::Read("fonts/icon_names.txt");
};

}  // namespace

char32_t IconCharacter(std::string_view name) {
    const std::string& lines = PerRun<IconList>().lines;
    const std::string start = '\n' + std::string(name) + ' ';
    const std::size_t found = lines.find(start);
    if (found == std::string::npos) throw std::invalid_argument("there is no icon '" + std::string(name) + "'");
    return static_cast<char32_t>(std::strtoul(&lines[found + start.size()], nullptr, 16));
}

}  // namespace Engine
