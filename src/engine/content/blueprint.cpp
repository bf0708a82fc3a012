/*
 * Turns parsed nodes into plain `Blueprint` trees, without making a scene object. `Resolve` starts
 * from the template under "use", or from nothing, and `Amend` then lays the node's own entries
 * over it, so the user of a template has the last word. Children and templates lead back into
 * `Resolve`. One `Resolver` serves a whole scene, so its object count spans the roots. The results
 * point into documents that `ContentFiles` keeps.
 */
#include "engine/content/blueprint.h"

#include <algorithm>

#include "engine/content/content_files.h"
#include "engine/scene/component.h"

namespace Engine {
namespace {

/// The descendant that a path names. Each piece of the path may lie at any depth below the one before it.
Blueprint* FindDescendant(Blueprint& object, std::string_view path) {
    const std::size_t slash = path.find('/');
    for (Blueprint& child : object.children) {
        const bool matches = child.name == path.substr(0, slash);
        if (matches && slash == std::string_view::npos) return &child;
        // A matched piece is dropped for the search below, an unmatched one is kept: for
        // "Arm/Hand", a child "Body" is searched for "Arm/Hand", but a child "Arm" for "Hand". If
        // a branch lacks the rest, the next sibling is tried.
        if (Blueprint* found = FindDescendant(child, matches ? path.substr(slash + 1) : path)) return found;
    }
    return nullptr;
}

/// Follows the uses of one file.
class Resolver {
public:
    Blueprint Template(std::string_view path) {
        const ContentNode& file = ContentFiles::Document(path);
        _inUse.push_back(&file);
        Blueprint object = Resolve(file, path.substr(path.rfind('/') + 1));
        _inUse.pop_back();
        return object;
    }

    Blueprint Resolve(const ContentNode& node, std::string_view defaultName = {}) {
        // Counts nodes, so an object that uses a one-object template costs two: its own node and
        // the template's.
        if (++_objects > kMostObjects) node.Fail("the file makes too many objects");
        const ContentNode* use = node.Find("use");
        Blueprint object = use ? Use(*use) : Blueprint{};
        // Only `Template` passes a default name, so a template is called after its own file even
        // when it uses another. A "name" entry is read later, in `Amend`, and wins.
        if (!defaultName.empty()) object.name = defaultName;
        Amend(object, node, use);
        if (object.name.empty()) object.name = object.components.empty() ? "Object" : object.components[0].type->name;
        return object;
    }

private:
    /// Templates that each use the next several times multiply; this stops that long before the memory does.
    static constexpr int kMostObjects = 20'000;

    Blueprint Use(const ContentNode& use) {
        const std::string& path = use.Text();
        if (!ContentFiles::HasDocument(path)) use.Fail("there is no template '" + path + "'");
        if (std::find(_inUse.begin(), _inUse.end(), &ContentFiles::Document(path)) != _inUse.end()) {
            use.Fail("the template '" + path + "' uses itself");
        }
        return Template(path);
    }

    void Amend(Blueprint& object, const ContentNode& node, const ContentNode* except) {
        // Set before the other entries, so that their errors carry the new name.
        if (const ContentNode* name = node.Find("name")) object.name = name->Text();
        try {
            for (const ContentNode& entry : node.Entries()) {
                if (&entry != except && entry.Key() != "name") AmendWith(object, entry);
            }
        } catch (const ContentError& error) {
            throw error.InObject(object.name);
        }
    }

    void AmendWith(Blueprint& object, const ContentNode& entry) {
        if (entry.Key() == "children") {
            for (const ContentNode& child : entry.Items()) object.children.push_back(Resolve(child));
        } else if (entry.Key() == "override") {
            for (const ContentNode& change : entry.Entries()) {
                // Entries are worked in as written, so this reaches the template's children and
                // those listed above the override, not those listed below it.
                Blueprint* target = FindDescendant(object, change.Key());
                if (!target) change.Fail("there is no such object to override");
                Amend(*target, change, nullptr);
            }
        } else if (NamesAType(entry.Key())) {
            const Type& type = TypeNamedBy(entry, typeid(Component));
            if (!type.create) entry.Fail("the type is abstract");
            // A type that the template already planned gets these fields on top, not a second
            // component.
            PlanFor(object, type).fields.Add(entry);
        } else {
            object.settings.push_back(&entry);
        }
    }

    static Blueprint::ComponentPlan& PlanFor(Blueprint& object, const Type& type) {
        for (Blueprint::ComponentPlan& plan : object.components) {
            if (plan.type == &type) return plan;
        }
        return object.components.emplace_back(Blueprint::ComponentPlan{&type, {}});
    }

    std::vector<const ContentNode*> _inUse;
    int _objects = 0;
};

}  // namespace

Blueprint Blueprint::OfTemplate(std::string_view path) {
    return Resolver().Template(path);
}

std::vector<Blueprint> Blueprint::OfScene(std::string_view path) {
    Resolver resolver;
    std::vector<Blueprint> roots;
    for (const ContentNode& node : ContentFiles::Document(path).Items()) roots.push_back(resolver.Resolve(node));
    return roots;
}

}  // namespace Engine
