#pragma once

#include <concepts>
#include <type_traits>
#include <utility>

#include "engine/content/value_reader.h"
#include "engine/core/per_run.h"
#include "engine/reflect/describe.h"
#include "engine/reflect/type_registry.h"
#include "engine/reflect/value_text.h"

namespace Engine {

class Component;

namespace Detail {

template <class T>
constexpr ValueType MakeValueType(const ValueType* element = nullptr) {
    ValueType type{typeid(T), nullptr, nullptr, element};
    if constexpr (std::is_copy_constructible_v<T>) {
        type.text = [](const std::any& value) { return TextOf(std::any_cast<const T&>(value)); };
        if constexpr (Readable<T>) type.read = &ReadAny<T>;
    }
    return type;
}

template <class T>
inline constexpr ValueType kValueType = MakeValueType<T>();
template <class T>
inline constexpr ValueType kValueType<std::vector<T>> = MakeValueType<std::vector<T>>(&kValueType<T>);

}  // namespace Detail

template <class T>
const ValueType& ValueTypeOf() {
    return Detail::kValueType<T>;
}

/// Collects the description of T. That one description serves content, bindings, animation and the inspector.
template <class T>
class TypeBuilder {
public:
    explicit TypeBuilder(Type& type) : _type(type) {}

    /// The base class whose description it inherits. `Component` and `Asset` go without saying.
    template <class BaseClass>
    TypeBuilder& Base() {
        _type.base = &TypeOf<BaseClass>();
        _type.toBase = [](void* object) -> void* { return static_cast<BaseClass*>(static_cast<T*>(object)); };
        return *this;
    }

    /// Its full name, where that is not its C++ name with dots.
    TypeBuilder& Named(std::string fullName) {
        _type.name = fullName.substr(fullName.rfind('.') + 1);
        _type.fullName = std::move(fullName);
        return *this;
    }

    template <class Value, class Class>
    TypeBuilder& Field(const char* name, Value Class::*member, Access access = Access::Public) {
        Engine::Field& field = AddField(name, ValueTypeOf<Value>());
        field.access = access;
        field.get = [member](void* self) { return std::any(static_cast<T*>(self)->*member); };
        field.set = [member](void* self, std::any value) {
            static_cast<T*>(self)->*member = std::any_cast<Value>(std::move(value));
        };
        return *this;
    }

    /// A value behind a getter and, unless it can only be read, a setter.
    template <class Getter, class Setter = std::nullptr_t>
    TypeBuilder& Property(const char* name, Getter getter, [[maybe_unused]] Setter setter = nullptr) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Getter, T&>>;
        Engine::Field& field = AddField(name, ValueTypeOf<Value>());
        field.isProperty = true;
        field.get = [getter](void* self) { return std::any(std::invoke(getter, *static_cast<T*>(self))); };
        if constexpr (!std::is_null_pointer_v<Setter>) {
            field.set = [setter](void* self, std::any value) {
                std::invoke(setter, *static_cast<T*>(self), std::any_cast<Value>(std::move(value)));
            };
        }
        return *this;
    }

    template <class Result, class Class, class... Args>
    TypeBuilder& Method(const char* name, Result (Class::*method)(Args...), Access access = Access::Public) {
        return AddMethod<Result, Args...>(name, method, access);
    }

    template <class Result, class Class, class... Args>
    TypeBuilder& Method(const char* name, Result (Class::*method)(Args...) const, Access access = Access::Public) {
        return AddMethod<Result, Args...>(name, method, access);
    }

    template <class Result, class... Args>
    TypeBuilder& Method(const char* name, Result (*function)(Args...), Access access = Access::Public) {
        return AddMethod<Result, Args...>(name, function, access);
    }

    /// A mark by which other code discovers the type, such as a console command's menu path.
    TypeBuilder& Attribute(std::string name, std::string value) {
        _type.attributes[std::move(name)] = std::move(value);
        return *this;
    }

    /// Runs once content has filled in the fields, after the base's. What it throws is reported with the file
    /// and line. Other components of the same file may not have their fields yet.
    template <class Callback>
    TypeBuilder& AfterLoad(Callback callback) {
        _type.afterLoad = [callback](void* self) { std::invoke(callback, *static_cast<T*>(self)); };
        return *this;
    }

private:
    Engine::Field& AddField(const char* name, const ValueType& valueType) {
        Engine::Field& field = _type.fields.emplace_back();
        field.name = name;
        field.declaredBy = &_type;
        field.valueType = &valueType;
        return field;
    }

    template <class Result, class... Args, class Function>
    TypeBuilder& AddMethod(const char* name, Function function, Access access) {
        Engine::Method& method = _type.methods.emplace_back();
        method.name = name;
        method.declaredBy = &_type;
        method.result = &ValueTypeOf<std::remove_cvref_t<Result>>();
        method.parameters = {&ValueTypeOf<std::remove_cvref_t<Args>>()...};
        method.access = access;
        method.isStatic = !std::is_member_function_pointer_v<Function>;
        method.invoke = [function](void* self, std::span<const std::any> arguments) {
            return Invoke<Result, Args...>(function, static_cast<T*>(self), arguments,
                                           std::index_sequence_for<Args...>{});
        };
        return *this;
    }

    template <class Result, class... Args, class Function, std::size_t... kIndex>
    static std::any Invoke(Function function, T* self, [[maybe_unused]] std::span<const std::any> arguments,
                           std::index_sequence<kIndex...>) {
        const auto call = [&]() -> Result {
            if constexpr (std::is_member_function_pointer_v<Function>) {
                return (self->*function)(std::any_cast<std::remove_cvref_t<Args>>(arguments[kIndex])...);
            } else {
                return function(std::any_cast<std::remove_cvref_t<Args>>(arguments[kIndex])...);
            }
        };
        if constexpr (std::is_copy_constructible_v<std::remove_cvref_t<Result>>) {
            return call();
        } else {
            static_cast<void>(call());
            return {};
        }
    }

    Type& _type;
};

/// The description of T, which is collected when it is first asked for.
template <class T>
const Type& TypeOf() {
    if (const Type* known = Types().Find(typeid(T))) return *known;

    Type& type = Types().Add(typeid(T));
    TypeBuilder<T> builder(type);
    if constexpr (std::is_default_constructible_v<T>) {
        type.create = []() -> std::shared_ptr<void> { return std::make_shared<T>(); };
    }
    if constexpr (std::is_base_of_v<Component, T> && !std::same_as<T, Component>) {
        builder.template Base<Component>();
    } else if constexpr (std::is_base_of_v<Asset, T> && !std::same_as<T, Asset>) {
        builder.template Base<Asset>();
    }
    if constexpr (Described<T>) T::Describe(builder);
    return type;
}

/// Lets content, and whoever searches the registry, find these types. For a folder's `RegisterTypes`.
template <class... Each>
void Register() {
    (Types().Publish(TypeOf<Each>()), ...);
}

}  // namespace Engine
