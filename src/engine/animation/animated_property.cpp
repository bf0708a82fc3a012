/*
 * Resolves a clip entry's key to a field of a described type, and moves that field's values in and
 * out of a Vector4. The constructor does all the parsing and checking, so the other methods can
 * use the type, field and packing without testing them. Clips then handle every supported type
 * alike, while Packing knows how each one converts.
 */
#include "engine/animation/animated_property.h"

#include "engine/content/value_reader.h"
#include "engine/reflect/type_registry.h"
#include "engine/scene/scene_object.h"

namespace Engine {

/// How the values of one type become four numbers, and back.
struct AnimatedProperty::Packing {
    const std::type_info& id;
    std::string_view axisNames;
    Vector4 (*pack)(const std::any&);
    std::any (*unpack)(Vector4);

    static const Packing* Find(const std::type_info& wanted) {
        using Any = const std::any&;
        // An axis name's position is its index in the four numbers: b in "rgba" is 2. Vectors
        // shorter than four are padded with 0, while a bool or a float fills all four and is read
        // back from x. A bool is true for anything above 0.
        static constexpr std::array<Packing, 6> kAll{{
            {typeid(bool), "", [](Any value) { return Vector4(std::any_cast<bool>(value) ? 1 : 0); },
             [](Vector4 v) { return std::any(v.x > 0); }},
            {typeid(float), "", [](Any value) { return Vector4(std::any_cast<float>(value)); },
             [](Vector4 v) { return std::any(v.x); }},
            {typeid(Vector2), "xy", [](Any value) { return Vector4(std::any_cast<Vector2>(value), 0, 0); },
             [](Vector4 v) { return std::any(Vector2(v)); }},
            {typeid(Vector3), "xyz", [](Any value) { return Vector4(std::any_cast<Vector3>(value), 0); },
             [](Vector4 v) { return std::any(Vector3(v)); }},
            {typeid(Vector4), "xyzw", [](Any value) { return std::any_cast<Vector4>(value); },
             [](Vector4 v) { return std::any(v); }},
            {typeid(Color), "rgba",
             [](Any value) {
                 const auto color = std::any_cast<Color>(value);
                 return Vector4(color.r, color.g, color.b, color.a);
             },
             [](Vector4 v) {
                 return std::any(Color{v.x, v.y, v.z, v.w});
             }},
        }};
        for (const Packing& packing : kAll) {
            if (packing.id == wanted) return &packing;
        }
        return nullptr;
    }
};

namespace {

constexpr std::string_view kEulerField = "localEulerAngles";

/// Takes what stands before the first dot off `text`.
std::string_view TakeWord(std::string_view& text) {
    // "color.r" gives "color" and leaves "r". Without a dot the whole text is taken, and the min
    // keeps remove_prefix from running past the end.
    const std::string_view word = text.substr(0, text.find('.'));
    text.remove_prefix(std::min(word.size() + 1, text.size()));
    return word;
}

/// Takes the type and the field off `text`. An object's own settings go by the words that content has for them.
std::pair<std::string_view, std::string_view> TakeTypeAndField(std::string_view& text) {
    // The short words name type and field at once, so "at.y" leaves "y". Otherwise two words are
    // taken: "Image.color.r" leaves "r".
    const std::string_view word = TakeWord(text);
    if (word == "at") return {"Transform", "localPosition"};
    if (word == "rotate") return {"Transform", kEulerField};
    if (word == "scale") return {"Transform", "localScale"};
    if (word == "active") return {"SceneObject", "active"};
    return {word, TakeWord(text)};
}

}  // namespace

AnimatedProperty::AnimatedProperty(const ContentNode& entry) : _entry(&entry) {
    std::string_view text = entry.Key();
    // Splits at the last slash, so the path itself may have several levels. "Icon/Image.color.r"
    // gives the path "Icon", the type Image, the field color and axis 0.
    if (const std::size_t slash = text.rfind('/'); slash != std::string_view::npos) {
        _path = text.substr(0, slash);
        text.remove_prefix(slash + 1);
    }
    const auto [typeName, fieldName] = TakeTypeAndField(text);
    _type = Types().Find(typeName);
    // The lines after each check use the pointer it tested, and so depend on Fail throwing.
    if (!_type) entry.Fail("expected at, rotate, scale, active, or a type and one of its fields");
    _field = _type->FindField(fieldName);
    if (!_field) entry.Fail(_type->name + " has no such field");
    _packing = Packing::Find(_field->valueType->id);
    if (!_packing || !_field->set) entry.Fail("it cannot be animated");

    if (text.empty()) return;
    // The length is tested too, because find would accept "xy" as a match at 0. A float or a bool
    // has no axis names, so any axis is refused for them.
    const std::size_t axis = _packing->axisNames.find(text);
    if (text.size() > 1 || axis == std::string_view::npos) entry.Fail("it has no such axis");
    _axis = static_cast<int>(axis);
}

Vector4 AnimatedProperty::Read(const ContentNode& value) const {
    // With an axis, the content holds one number, which is spread over all four; Axes tells which
    // of them counts. The test is for presence, so axis 0 passes as well.
    return _axis ? Vector4(ReadValue<float>(value)) : _packing->pack(_field->valueType->read(value, {}));
}

Object& AnimatedProperty::FindTarget(SceneObject& root) const {
    const std::array roots{&root};
    Object* target = FindNearestOfType(*_entry, _path, {&root, roots}, *_type);
    if (!target) _entry->Fail("found no such " + _type->name + " in '" + root.name + "'");
    return *target;
}

// Euler angles are shifted by whole turns to lie between -180 and 180: 190 becomes -170, and 100
// stays.
Vector4 AnimatedProperty::Get(Reflected target) const {
    const Vector4 value = _packing->pack(target.Get(*_field));
    // An angle that content gave as -10 reads 350, from where a blend would go the long way round.
    return _field->name == kEulerField ? value - 360.0f * glm::round(value / 360.0f) : value;
}

// Writes the whole field even when one axis is named, so the caller must fill the other numbers
// with their current values, as Get returns them.
void AnimatedProperty::Set(Reflected target, Vector4 value) const {
    target.Set(*_field, _packing->unpack(value));
}

Vector4 AnimatedProperty::Axes() const {
    // Without an axis all four are 1, even for a float. For "at.y" the result is 0, 1, 0, 0.
    Vector4 axes(_axis ? 0 : 1);
    if (_axis) axes[*_axis] = 1;
    return axes;
}

bool AnimatedProperty::IsSwitch() const {
    return _packing->id == typeid(bool);
}

}  // namespace Engine
