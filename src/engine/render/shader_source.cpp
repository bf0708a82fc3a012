/*
 * Builds a shader's text by pasting files together recursively. One set of names runs through the
 * whole build, so a file enters the text once however many others include it.
 */
#include "engine/render/shader_source.h"

#include <set>
#include <sstream>

#include "engine/content/content_files.h"

namespace Engine {
namespace {

std::string PathOf(const std::string& file) {
    return "shaders/" + file;
}

void Append(const std::string& file, std::set<std::string>& included, std::string& source) {
    constexpr std::string_view kInclude = "#include \"";
    // Noted before the file is read, so files that include each other end the recursion here.
    if (!included.insert(file).second) return;
    std::istringstream lines(ContentFiles::Read(PathOf(file)));
    int number = 1;
    source += "#line 1\n";  // The compiler's messages then count the lines of each file.
    for (std::string line; std::getline(lines, line); ++number) {
        if (line.starts_with(kInclude)) {
            // In `#include "a.glsl"` the name starts at 10 and the last quote is at 16, which
            // leaves 6 characters.
            Append(line.substr(kInclude.size(), line.rfind('"') - kInclude.size()), included, source);
            line = "#line " + std::to_string(number + 1);
        }
        source += line + '\n';
    }
}

}  // namespace

bool ShaderExists(const std::string& name) {
    return ContentFiles::Find(PathOf(name + ".glsl")).has_value();
}

std::string ShaderSource(const std::string& name) {
    std::set<std::string> included;
    std::string source;
    Append("common.glsl", included, source);
    Append(name + ".glsl", included, source);
    return source;
}

}  // namespace Engine
