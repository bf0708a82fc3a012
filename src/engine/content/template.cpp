/*
 * Checks template paths against the content files and builds instances. Build passes BuildObjects
 * a callback that places the root and then runs the caller's own step.
 */
#include "engine/content/template.h"

#include "engine/content/blueprint.h"
#include "engine/content/content_files.h"
#include "engine/content/object_builder.h"

namespace Engine {

TemplateFile::operator bool() const {
    return !_path.empty() && ContentFiles::HasDocument(_path);
}

std::string TemplateFile::ReadPath(const ContentNode& node) {
    // Null reads as the empty path, which is the unset template: it tests false, and Build throws
    // on it.
    if (node.IsNull()) return {};
    if (!ContentFiles::HasDocument(node.Text())) node.Fail("there is no template '" + node.Text() + "'");
    return node.Text();
}

SceneObject& TemplateFile::Build(const Placement& placement,
                                 const std::function<void(SceneObject&)>& beforeWake) const {
    if (_path.empty()) throw NullReferenceError("The template is unset");
    const Blueprint blueprint = Blueprint::OfTemplate(_path);
    const auto place = [&](SceneObject& root) {
        // The parent comes first, since changing it after the world position is set could move the
        // root again.
        root.SetParent(placement.parent, false);
        if (placement.position) root.GetTransform().SetPosition(*placement.position);
        if (placement.rotation) root.GetTransform().SetRotation(*placement.rotation);
        beforeWake(root);
    };
    return *BuildObjects({&blueprint, 1}, place).front();
}

}  // namespace Engine
