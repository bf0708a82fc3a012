/*
 * Builds the inspector's tree for one scene object in two stages. AnalyzeSceneObject records each
 * component and its chain of described types, and RebuildView turns those records into categories,
 * input rows and method buttons. The callbacks of rows and buttons hold a component reference and
 * go through reflection when used, so edits and calls reach the live component and not the
 * recorded text.
 */
#include "devconsole/dravix_scene_object_detail_view_builder.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/console/rich_text.h"
#include "engine/core/log.h"
#include "engine/scene/scene_object.h"
#include "shell/core/reflection/change_type.h"
#include "shell/core/reflection/introspection_extensions.h"
#include "shell/core/reflection/type_names.h"

namespace Dravix::DevConsole {
namespace {

using namespace Engine;
using Shell::BindingFlags;

// Other numeric types, such as long, are not matched here and end up as plain text in
// DisplayMember.
bool IsNumber(const std::type_info& type) {
    return type == typeid(int) || type == typeid(unsigned) || type == typeid(float) || type == typeid(double);
}

/// Empty when the text is no value of that type.
std::any TryParse(const std::string& text, const std::type_info& type) {
    // ChangeType throws on text it cannot convert, which is normal while someone is still typing.
    // The empty result makes the setter in DisplayMember leave the field as it was.
    try {
        return Shell::ChangeType(text, type);
    } catch (const std::exception&) {
        return {};
    }
}

/// Empty for a null and for a list.
std::string ResultText(const ValueType& type, const std::any& result) {
    if (!result.has_value() || Shell::IntrospectionExtensions::IsList(type)) return {};
    const std::string text = type.text(result);
    // The text "null" stands for a missing value and is dropped, unless the method returns a
    // string, which may really hold that word.
    return text == "null" && type.id != typeid(std::string) ? std::string() : text;
}

void Invoke(const Method& method, const Ref<Component>& component, const std::string& printedText) {
    // A static method is invoked without an object, and any other through the component's
    // reflection.
    const std::any result = method.isStatic ? method.invoke(nullptr, {}) : Reflect(*component).Call(method);
    if (method.result->id == typeid(void)) return;
    std::string line = "Invoking: " + printedText;
    // Puts a tab after each line break, so a result of two lines, a and b, is logged as two
    // indented lines below the heading. An empty result leaves just the heading and a blank
    // indented line.
    for (const char letter : "\n" + ResultText(*method.result, result)) {
        line += letter;
        if (letter == '\n') line += '\t';
    }
    Log::Info(std::move(line));
}

}  // namespace

void DravixSceneObjectDetailViewBuilder::AnalyzeSceneObject() {
    _components.clear();
    for (Component* component : _sceneObject->GetComponents<Component>()) {
        ComponentRecord record{Shell::ShortName(typeid(*component)), component, {}};
        // Climbs from the component's own type to its bases and stops at the first blacklisted
        // one, so the most derived level comes first, which RebuildView relies on. A type that is
        // not registered gives a record without levels.
        for (const Type* type = Types().Find(typeid(*component)); type && !IsBlacklisted(*type); type = type->base) {
            record.types.push_back(AnalyzeType(*component, *type));
        }
        _components.push_back(std::move(record));
    }
}

void DravixSceneObjectDetailViewBuilder::RebuildView() {
    // Only the first build turns base classes off. Later ones keep what the checkbox has set.
    if (!std::exchange(alreadyInit, true)) _showBaseClasses = false;
    ClearNodes();
    root.AddCategory("Settings").AddCheckbox("Show base classes", _showBaseClasses, [this](bool show) {
        OnToggleShowBaseClasses(show);
    });
    for (const ComponentRecord& record : _components) {
        Node& category = root.AddCategory(record.name);
        for (const TypeRecord& level : record.types) {
            Node& variables = category.AddCategory(level.name + " Variables");
            variables.AddText(Console::RichText::UniqueColorTag(level.name) + "<size=110%>" + level.name +
                              "<size=85%>\n");
            for (const MemberRecord& member : level.members) DisplayMember(variables, record.component, member);
            DisplayMethods(category.AddCategory(level.name + " Methods"), record.component, *level.type);
            // The first level is the component's own type, so stopping here hides just the base
            // classes.
            if (!_showBaseClasses) break;
        }
        category.CollapseChildren();
    }
}

void DravixSceneObjectDetailViewBuilder::DisplayMember(Node& parent, const ComponentRef& o,
                                                       const MemberRecord& member) {
    // Copies the reference and the name and not the MemberRecord, which the next
    // AnalyzeSceneObject destroys.
    const auto set = [o, name = member.name](std::any value) {
        if (!value.has_value()) return;
        Shell::IntrospectionExtensions::SetFieldValue(Reflect(*o), name, std::move(value), Shell::kAllMembers);
    };
    // A member without a known type counts as void, matches none of the editable kinds and falls
    // through to plain text.
    const std::type_info& type = member.type ? member.type->id : typeid(void);
    if (IsNumber(type)) {
        // Capturing the type by reference is sound because type_info objects last until the
        // program ends.
        parent.AddNumericInput(member.name, member.value,
                               [set, &type](const std::string& text) { set(TryParse(text, type)); });
    } else if (type == typeid(bool)) {
        parent.AddCheckbox(member.name, member.value == "True", set);
    } else if (type == typeid(std::string)) {
        parent.AddTextInput(member.name, member.value, set);
    } else {
        parent.AddText(fmt::format("<alpha=#66>{}<alpha=#FF> {} = {}\n\n", member.type ? GetTypeName(*member.type) : "",
                                   member.name, member.value));
    }
}

void DravixSceneObjectDetailViewBuilder::DisplayMethods(Node& parent, const ComponentRef& o, const Type& t) {
    if (!o) return;
    // Each set of flags picks one access and one kind, static or not, so the four groups below
    // never share a method.
    const auto only = [](Access access, bool isStatic) {
        return BindingFlags{.isPublic = access == Access::Public,
                            .nonPublic = access == Access::NonPublic,
                            .instance = !isStatic,
                            .isStatic = isStatic,
                            .declaredOnly = true};
    };
    DisplayMethods(parent.AddCategory("Public Methods"), o, t, "public ", only(Access::Public, false));
    DisplayMethods(parent.AddCategory("Non-Public Methods"), o, t, "", only(Access::NonPublic, false));
    DisplayMethods(parent.AddCategory("Public Static Methods"), o, t, "public static ", only(Access::Public, true));
    DisplayMethods(parent.AddCategory("Non-Public Static Methods"), o, t, "static ", only(Access::NonPublic, true));
}

void DravixSceneObjectDetailViewBuilder::DisplayMethods(Node& parent, const ComponentRef& o, const Type& t,
                                                        const std::string& prefix, const BindingFlags& flags) {
    std::vector<const Method*> methods = Shell::IntrospectionExtensions::GetAllMethods(Reflect(*o), flags);
    // Keeps what this level itself declares, so an inherited method is listed under its base and
    // not twice. Methods with parameters go too, since a button has no arguments to give.
    std::erase_if(methods,
                  [&t](const Method* method) { return method->declaredBy != &t || !method->parameters.empty(); });
    std::ranges::sort(methods, {}, &Method::name);
    for (const Method* method : methods) {
        const std::string label =
            fmt::format("<alpha=#66>{}<alpha=#FF>{} {}()", prefix, GetTypeName(*method->result), method->name);
        // The button keeps the pointer to the Method, not the local list. The label's colour tags
        // are stripped before it is used as the log's heading.
        parent.AddButton(
            label, [method, o](const Node& node) { Invoke(*method, o, Console::RichText::WithoutTags(node.label)); });
    }
}

std::string DravixSceneObjectDetailViewBuilder::GetTypeName(const ValueType& t) {
    return Shell::ShortName(t.id);
}

}  // namespace Dravix::DevConsole
