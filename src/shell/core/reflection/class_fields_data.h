#pragma once

#include <any>
#include <optional>
#include <string>

#include "engine/reflect/type.h"

namespace Dravix::Shell {

/// A snapshot of one member of an object: its name, its type and a copy of its value.
class ClassFieldsData {
public:
    ClassFieldsData(std::string memberName, std::any value, const Engine::ValueType& type);

    std::string name;

    const Engine::ValueType& Type() const { return *_type; }

    /// An empty value is null. Any other must be exactly of the member's type, or `std::bad_any_cast` is thrown.
    void SetValue(std::any value);
    const std::any& GetValue() const { return _value; }

    /// Nothing for a null, and nothing with an error in the log when the member is no T.
    template <class T>
    std::optional<T> GetValue() const {
        if (_type->id != typeid(T)) LogMismatch(typeid(T));
        const T* value = std::any_cast<T>(&_value);
        return value ? std::optional<T>(*value) : std::nullopt;
    }

    /// The value's text, or "null".
    std::string ValueText() const;
    /// As in "Int32 price = 50".
    std::string ToString() const;

    static bool IsList(const Engine::ValueType& type) { return type.element != nullptr; }

private:
    void LogMismatch(const std::type_info& requested) const;

    const Engine::ValueType* _type;
    std::any _value;
};

}  // namespace Dravix::Shell
