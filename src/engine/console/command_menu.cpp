/*
 * Builds the whole menu once, in the constructor. It gathers the registered types that have a menu
 * path, orders them by it, and turns each path into nested categories that end in a button. Each
 * button owns one command made at that time, so the same object serves every press, and its
 * variables keep their values unless the command resets them.
 */
#include "engine/console/command_menu.h"

#include <algorithm>
#include <map>

#include "engine/console/command.h"
#include "engine/console/command_view.h"
#include "engine/console/console.h"
#include "engine/reflect/type_registry.h"

namespace Engine::Console {
namespace {

Node& FindOrAddCategory(Node& parent, const std::string& name) {
    // Only categories match, so a button with the same label does not take in the commands of a
    // category.
    const auto found = std::ranges::find_if(
        parent.children, [&name](const Node& node) { return node.kind == Node::Kind::Category && node.label == name; });
    return found != parent.children.end() ? *found : parent.AddCategory(name);
}

void AddCommand(Node& parent, const std::string& path, const Type& type) {
    if (const std::size_t slash = path.find('/'); slash != path.npos) {
        // "Shop/Unlock All" finds or adds the category "Shop" and goes on inside it with "Unlock
        // All", which has no slash and becomes the button.
        return AddCommand(FindOrAddCategory(parent, path.substr(0, slash)), path.substr(slash + 1), type);
    }
    const std::shared_ptr<Command> command = type.Create<Command>();
    parent.AddButton(path, [command, path, hasVariables = !type.fields.empty()](const Node&) {
        command->InitDefaultVariableValue();
        command->OnVariableValueLoaded();
        if (hasVariables) {
            PushSubView(std::make_shared<CommandView>(path, command));
        } else {
            Run(*command);
        }
    });
}

}  // namespace

CommandMenu::CommandMenu() {
    // A multimap, so that two types with the same path both get a button.
    std::multimap<std::string, const Type*> byPath;
    for (const Type& type : Types().All()) {
        const auto path = type.attributes.find(Command::kMenuPath);
        if (path != type.attributes.end()) byPath.emplace(path->second, &type);
    }
    for (const auto& [path, type] : byPath) AddCommand(root, path, *type);

    // Below an open category, a command of no category would seem to belong to it.
    root.children.sort([](const Node& a, const Node& b) { return a.children.empty() && !b.children.empty(); });
}

}  // namespace Engine::Console
