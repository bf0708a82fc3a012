#include "shell/core/reflection/type_names.h"

#include <cstdint>
#include <utility>

#include "engine/core/math.h"
#include "engine/core/type_name.h"
#include "shell/core/text/ascii.h"

namespace Dravix::Shell {
namespace {

using namespace Engine;

/// The length of the first template argument in a text such as "A<B, C>, D>".
std::size_t ArgumentLength(std::string_view arguments) {
    int depth = 0;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (depth == 0 && (arguments[i] == ',' || arguments[i] == '>')) return i;
        depth += (arguments[i] == '<') - (arguments[i] == '>');
    }
    return arguments.size();
}

/// Without namespaces unless they are kept. The language's own types and lists have one name either way.
std::string Named(std::string_view name, bool keepNamespaces) {
    const std::pair<const std::type_info&, const char*> wellKnown[] = {
        {typeid(void), "Void"},       {typeid(bool), "Boolean"},       {typeid(int), "Int32"},
        {typeid(unsigned), "UInt32"}, {typeid(std::int64_t), "Int64"}, {typeid(float), "Single"},
        {typeid(double), "Double"},   {typeid(std::string), "String"}, {typeid(Vector2), "Vector2"},
        {typeid(Vector3), "Vector3"}, {typeid(Vector4), "Vector4"},    {typeid(Quaternion), "Quaternion"},
    };
    name = Trimmed(name);
    for (const auto& [type, shortName] : wellKnown) {
        if (name == DottedName(type)) return shortName;
    }
    if (!name.ends_with('>')) return std::string(keepNamespaces ? name : name.substr(name.rfind('.') + 1));

    const std::string_view generic = name.substr(0, name.find('<'));
    std::string_view rest = name.substr(generic.size() + 1);
    std::string arguments;
    while (!rest.empty()) {
        const std::size_t length = ArgumentLength(rest);
        const std::string argument = Named(rest.substr(0, length), keepNamespaces);
        // A list's second argument is only its allocator.
        if (generic == "std.vector") return "List<" + argument + ">";
        arguments += (arguments.empty() ? "" : ", ") + argument;
        rest.remove_prefix(std::min(length + 1, rest.size()));
    }
    return Named(generic, keepNamespaces) + "<" + arguments + ">";
}

}  // namespace

std::string ShortName(const std::type_info& type) {
    return Named(DottedName(type), false);
}

std::string FullName(const std::type_info& type) {
    return Named(DottedName(type), true);
}

}  // namespace Dravix::Shell
