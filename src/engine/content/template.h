#pragma once

#include <concepts>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "engine/scene/scene_object.h"

namespace Engine {

class ContentNode;

/// Where a new instance goes. What is left unset stays as its file has it.
struct Placement {
    SceneObject* parent = nullptr;
    std::optional<Vector3> position = {};  ///< In the world, as is the rotation.
    std::optional<Quaternion> rotation = {};
};

/// The half of a `Template` that does not depend on what its root carries.
class TemplateFile {
public:
    /// A content path without ".yaml", such as "levels/classic_01" or "resources/GDPR/Popup".
    explicit TemplateFile(std::string path = {}) : _path(std::move(path)) {}

    /// The last piece of the path.
    std::string Name() const { return _path.substr(_path.rfind('/') + 1); }

    /// Whether it is set and its file exists.
    explicit operator bool() const;
    bool operator==(const TemplateFile&) const = default;

protected:
    static std::string ReadPath(const ContentNode& node);
    SceneObject& Build(const Placement& placement, const std::function<void(SceneObject&)>& beforeWake) const;

private:
    std::string _path;
};

/// A content file that objects are made from, whose root carries a T. The file is read on first use.
template <class T = SceneObject>
class Template : public TemplateFile {
public:
    using TemplateFile::TemplateFile;

    static Template FromContent(const ContentNode& node) { return Template(ReadPath(node)); }

    /// Makes an instance, which wakes and is enabled inside the call. Throws, and leaves nothing behind, when
    /// the template is unset or its file has a mistake.
    T& Instantiate(const Placement& placement = {}) const {
        if constexpr (std::same_as<T, SceneObject>) {
            return Build(placement, [](SceneObject&) {});
        } else {
            T* component = nullptr;
            Build(placement, [&component](SceneObject& root) { component = &root.RequireComponent<T>(); });
            return *component;
        }
    }
};

}  // namespace Engine
