/*
 * Turns blueprints into live scene objects in passes. `Make` creates each tree under an inactive
 * root, `Fill` reads settings and fields, `place` sees the roots, and only then are the roots that
 * should be active switched on together. `_made` links the first two passes, with parents before
 * their children. A throw in the first three passes destroys the roots made so far and goes on to
 * the caller.
 */
#include "engine/content/object_builder.h"

#include <algorithm>

#include "engine/content/blueprint.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine {
namespace {

const std::string& ReadTag(const ContentNode& node) {
    const std::vector<std::string>& tags = SceneSettings::Get().tags;
    if (std::find(tags.begin(), tags.end(), node.Text()) == tags.end()) {
        node.Fail("there is no tag '" + node.Text() + "'");
    }
    return node.Text();
}

/// All objects and components are made before any field is read, so that a field can name any of them.
class Builder {
public:
    // Works on an rvalue only, since it moves `_roots` out and leaves the builder spent.
    std::vector<SceneObject*> Build(std::span<const Blueprint> blueprints,
                                    const std::function<void(SceneObject&)>& place) && {
        try {
            for (const Blueprint& blueprint : blueprints) Make(blueprint, nullptr);
            for (const Made& made : _made) Fill(made);
            for (SceneObject* root : _roots) place(*root);
        } catch (...) {
            for (SceneObject* root : _roots) root->Destroy();
            throw;
        }
        SceneObject::ActivateTogether(_activeRoots);
        return std::move(_roots);
    }

private:
    struct Made {
        const Blueprint* blueprint;
        SceneObject* object;
        std::vector<Component*> components;
    };

    void Make(const Blueprint& blueprint, SceneObject* parent) {
        SceneObject& object = SceneObject::Create(blueprint.name, parent);
        if (!parent) {
            // Comes before components and children are added, so that none of them wakes with its
            // fields unread.
            object.SetActive(false);
            _roots.push_back(&object);
        }
        Made made{&blueprint, &object, {}};
        for (const auto& plan : blueprint.components) {
            // An object has its Transform from the start, so a plan for one fills that instead of
            // adding another.
            const bool isTransform = *plan.type->id == typeid(Transform);
            made.components.push_back(isTransform ? &object.GetTransform()
                                                  : &object.AddComponent(plan.type->Create<Component>()));
        }
        // Stored before the children are made: `Fill` follows this order, and a child copies its
        // parent's layer, which must be final by then.
        _made.push_back(std::move(made));
        for (const Blueprint& child : blueprint.children) Make(child, &object);
    }

    void Fill(const Made& made) {
        try {
            ApplySettings(*made.blueprint, *made.object);
            for (std::size_t i = 0; i < made.components.size(); ++i) {
                // `made.components` runs parallel to the blueprint's plans, so `i` serves both.
                made.blueprint->components[i].fields.ApplyTo(Reflect(*made.components[i]), {made.object, _roots});
            }
        } catch (const ContentError& error) {
            throw error.InObject(made.object->name);
        }
    }

    void ApplySettings(const Blueprint& blueprint, SceneObject& object) {
        bool active = true;
        if (object.Parent()) object.layer = object.Parent()->layer;
        // A template's settings stand before those of its user, so with two "at" entries the
        // user's is applied last and stays.
        for (const ContentNode* setting : blueprint.settings) {
            const std::string& key = setting->Key();
            if (key == "at") {
                object.GetTransform().SetLocalPosition(ReadValue<Vector3>(*setting));
            } else if (key == "rotate") {
                object.GetTransform().SetLocalEulerAngles(ReadValue<Vector3>(*setting));
            } else if (key == "scale") {
                object.GetTransform().SetLocalScale(ReadValue<Vector3>(*setting));
            } else if (key == "tag") {
                object.tag = ReadTag(*setting);
            } else if (key == "layer") {
                object.layer = Layer::FromContent(*setting);
            } else if (key == "active") {
                active = setting->Bool();
            } else {
                // A misspelled lower-case key ends up here, since the blueprint passes it on
                // unchecked.
                setting->Fail("an object has no such field");
            }
        }
        // A child can take its state at once, as its root is still inactive. A root only joins the
        // list; one with "active: false" stays as `Make` left it.
        if (object.Parent()) {
            object.SetActive(active);
        } else if (active) {
            _activeRoots.push_back(&object);
        }
    }

    std::vector<Made> _made;
    std::vector<SceneObject*> _roots;
    std::vector<SceneObject*> _activeRoots;
};

}  // namespace

std::vector<SceneObject*> BuildObjects(std::span<const Blueprint> blueprints,
                                       const std::function<void(SceneObject&)>& place) {
    return Builder().Build(blueprints, place);
}

}  // namespace Engine
