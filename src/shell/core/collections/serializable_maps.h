/*
 * Names the maps that content can fill and adds the readers that fill them. Each alias is an
 * `OrderedMap` of two types, and naming one instantiates nothing, so the hash and the readers that
 * they rely on can follow further down. A described map is read entry by entry, the key and the
 * value each through `ReadValue`, which makes any pair of readable types work without code of its
 * own. Colours need the hash below to serve as keys, and JSON objects have a reader that parses
 * their text.
 */
#pragma once

#include "engine/content/value_reader.h"
#include "engine/scene/scene_object.h"
#include "shell/core/collections/ordered_map.h"
#include "shell/core/json/json.h"

namespace Dravix::Shell {

/// A map that content can fill, as a described field. It keeps the order in which its entries are written.
template <class Key, class Value>
using SerializableMap = OrderedMap<Key, Value>;

using StringStringDictionary = SerializableMap<std::string, std::string>;
using StringIntDictionary = SerializableMap<std::string, int>;
using StringFloatDictionary = SerializableMap<std::string, float>;
using StringBoolDictionary = SerializableMap<std::string, bool>;
using StringVector2Dictionary = SerializableMap<std::string, Engine::Vector2>;
using StringVector3Dictionary = SerializableMap<std::string, Engine::Vector3>;
using StringVector4Dictionary = SerializableMap<std::string, Engine::Vector4>;
using StringSceneObjectDictionary = SerializableMap<std::string, Engine::Ref<Engine::SceneObject>>;
using StringTransformDictionary = SerializableMap<std::string, Engine::Ref<Engine::Transform>>;
using StringColorDictionary = SerializableMap<std::string, Engine::Color>;
using StringJSONDictionary = SerializableMap<std::string, JSONObject>;

using IntStringDictionary = SerializableMap<int, std::string>;
using IntIntDictionary = SerializableMap<int, int>;
using IntFloatDictionary = SerializableMap<int, float>;
using IntBoolDictionary = SerializableMap<int, bool>;
using IntVector2Dictionary = SerializableMap<int, Engine::Vector2>;
using IntVector3Dictionary = SerializableMap<int, Engine::Vector3>;
using IntVector4Dictionary = SerializableMap<int, Engine::Vector4>;
using IntSceneObjectDictionary = SerializableMap<int, Engine::Ref<Engine::SceneObject>>;
using IntTransformDictionary = SerializableMap<int, Engine::Ref<Engine::Transform>>;
using IntColorDictionary = SerializableMap<int, Engine::Color>;
using IntJSONDictionary = SerializableMap<int, JSONObject>;

using SceneObjectStringDictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, std::string>;
using SceneObjectIntDictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, int>;
using SceneObjectFloatDictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, float>;
using SceneObjectBoolDictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, bool>;
using SceneObjectVector2Dictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, Engine::Vector2>;
using SceneObjectVector3Dictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, Engine::Vector3>;
using SceneObjectVector4Dictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, Engine::Vector4>;
using SceneObjectSceneObjectDictionary =
    SerializableMap<Engine::Ref<Engine::SceneObject>, Engine::Ref<Engine::SceneObject>>;
using SceneObjectTransformDictionary =
    SerializableMap<Engine::Ref<Engine::SceneObject>, Engine::Ref<Engine::Transform>>;
using SceneObjectColorDictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, Engine::Color>;
using SceneObjectJSONDictionary = SerializableMap<Engine::Ref<Engine::SceneObject>, JSONObject>;

using TransformStringDictionary = SerializableMap<Engine::Ref<Engine::Transform>, std::string>;
using TransformIntDictionary = SerializableMap<Engine::Ref<Engine::Transform>, int>;
using TransformFloatDictionary = SerializableMap<Engine::Ref<Engine::Transform>, float>;
using TransformBoolDictionary = SerializableMap<Engine::Ref<Engine::Transform>, bool>;
using TransformVector2Dictionary = SerializableMap<Engine::Ref<Engine::Transform>, Engine::Vector2>;
using TransformVector3Dictionary = SerializableMap<Engine::Ref<Engine::Transform>, Engine::Vector3>;
using TransformVector4Dictionary = SerializableMap<Engine::Ref<Engine::Transform>, Engine::Vector4>;
using TransformSceneObjectDictionary =
    SerializableMap<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::SceneObject>>;
using TransformTransformDictionary = SerializableMap<Engine::Ref<Engine::Transform>, Engine::Ref<Engine::Transform>>;
using TransformColorDictionary = SerializableMap<Engine::Ref<Engine::Transform>, Engine::Color>;
using TransformJSONDictionary = SerializableMap<Engine::Ref<Engine::Transform>, JSONObject>;

using ColorStringDictionary = SerializableMap<Engine::Color, std::string>;
using ColorIntDictionary = SerializableMap<Engine::Color, int>;
using ColorFloatDictionary = SerializableMap<Engine::Color, float>;
using ColorBoolDictionary = SerializableMap<Engine::Color, bool>;
using ColorVector2Dictionary = SerializableMap<Engine::Color, Engine::Vector2>;
using ColorVector3Dictionary = SerializableMap<Engine::Color, Engine::Vector3>;
using ColorVector4Dictionary = SerializableMap<Engine::Color, Engine::Vector4>;
using ColorSceneObjectDictionary = SerializableMap<Engine::Color, Engine::Ref<Engine::SceneObject>>;
using ColorTransformDictionary = SerializableMap<Engine::Color, Engine::Ref<Engine::Transform>>;
using ColorColorDictionary = SerializableMap<Engine::Color, Engine::Color>;
using ColorJSONDictionary = SerializableMap<Engine::Color, JSONObject>;

}  // namespace Dravix::Shell

// `OrderedMap` hashes a key with `std::hash` of its own type, so colour keys depend on this. It
// has to be declared before anything uses a member of such a map.
template <>
struct std::hash<Engine::Color> {
    std::size_t operator()(Engine::Color color) const {
        std::size_t combined = 0;
        // Multiplying by 31 at each step makes the order of the channels count: red ends up
        // weighted by 29791, green by 961, blue by 31 and alpha by 1, so swapping red and green
        // normally changes the result. Overflow just wraps, as the sum is unsigned. Channels of 0
        // and -0 hash alike, because equal floats must.
        for (float channel : {color.r, color.g, color.b, color.a})
            combined = 31 * combined + std::hash<float>{}(channel);
        return combined;
    }
};

/// Content writes an object as its JSON text.
template <>
struct Engine::ValueReader<Dravix::Shell::JSONObject> {
    static Dravix::Shell::JSONObject Read(const ContentNode& node, const ReadScope&) {
        // The parse and the conversion to an object both run inside the callback, so an error
        // thrown by either passes through `Blame`, which knows the node.
        auto object = node.Blame([&node] { return Dravix::Shell::JSON::Parse(node.Text()).AsObject(); });
        // Text can get through the parse without an error and still give no usable object, which
        // is reported against the node too.
        if (object.IsNullLike()) node.Fail("expected the text of a JSON object");
        return object;
    }
};

// An alias is the same type as what it stands for, so this also serves fields declared as a plain
// `OrderedMap`. Both types must be readable, or this reader does not apply.
template <Engine::Readable Key, Engine::Readable Value>
struct Engine::ValueReader<Dravix::Shell::SerializableMap<Key, Value>> {
    static Dravix::Shell::SerializableMap<Key, Value> Read(const ContentNode& node, const ReadScope& scope) {
        Dravix::Shell::SerializableMap<Key, Value> map;
        for (const ContentNode& entry : node.Entries()) {
            // The right side is evaluated first, so the value is read before its key is added. A
            // repeated key keeps its first place and takes the last value: a = 1, b = 2, a = 3
            // gives a = 3, b = 2. `operator[]` creates the value before it is assigned, so the
            // value type needs a default.
            map[ReadValue<Key>(entry.KeyNode(), scope)] = ReadValue<Value>(entry, scope);
        }
        // A node without entries gives an empty map.
        return map;
    }
};
