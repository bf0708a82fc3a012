#pragma once

#include <optional>
#include <string>

#include "engine/core/math.h"
#include "engine/core/object.h"
#include "engine/reflect/type.h"

namespace Engine {

class SceneObject;

/// A described field that a clip changes, named as in "Icon/Image.color", "scale" or "Arrow/at.y". Whatever its type,
/// its values travel as four numbers.
class AnimatedProperty {
public:
    /// What the entry's key names. The entry must last as long as the property does.
    explicit AnimatedProperty(const ContentNode& entry);

    /// A value for it, from content.
    Vector4 Read(const ContentNode& value) const;

    /// The object or component, at or below `root`, that has the field. Throws a `ContentError` when there is none.
    Object& FindTarget(SceneObject& root) const;

    Vector4 Get(Reflected target) const;
    void Set(Reflected target, Vector4 value) const;

    const Field& GetField() const { return *_field; }

    /// 1 for each of the four numbers that it changes, and 0 for the others.
    Vector4 Axes() const;

    /// A bool, which jumps from value to value.
    bool IsSwitch() const;

private:
    struct Packing;

    const ContentNode* _entry;
    std::string _path;
    const Type* _type = nullptr;
    const Field* _field = nullptr;
    const Packing* _packing = nullptr;
    std::optional<int> _axis;
};

}  // namespace Engine
