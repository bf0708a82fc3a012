#pragma once

#include <any>
#include <functional>
#include <map>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <typeinfo>
#include <vector>

namespace Engine {

class ContentNode;
struct ReadScope;
struct Type;

enum class Access { Public, NonPublic };

/// The type of a field, a parameter or a result. Values of it travel as a `std::any` of exactly that type.
struct ValueType {
    const std::type_info& id;
    std::any (*read)(const ContentNode&, const ReadScope&);  ///< Null when content cannot give such a value.
    std::string (*text)(const std::any&);                    ///< Null for a type that no `std::any` can hold.
    const ValueType* element;                                ///< Of a `std::vector`; otherwise null.
};

/// A described data member, or a getter with or without a setter. The `void*` is the address of a `declaredBy`.
struct Field {
    std::string name;
    const Type* declaredBy = nullptr;
    const ValueType* valueType = nullptr;
    Access access = Access::Public;
    bool isProperty = false;
    std::function<std::any(void*)> get;
    std::function<void(void*, std::any)> set;  ///< Empty when it can only be read.
};

/// A described member function. The `void*` is the address of a `declaredBy`, which a static one ignores.
struct Method {
    std::string name;
    const Type* declaredBy = nullptr;
    const ValueType* result = nullptr;
    std::vector<const ValueType*> parameters;
    Access access = Access::Public;
    bool isStatic = false;
    std::function<std::any(void*, std::span<const std::any>)> invoke;
};

/// All that is known of a class at run time. It lives as long as the run.
struct Type {
    const std::type_info* id = nullptr;
    std::string fullName;  ///< With its namespaces, separated by dots.
    std::string name;      ///< The last piece of that: what content calls it.
    const Type* base = nullptr;
    std::vector<Field> fields;  ///< Those declared by this very type, as are the methods.
    std::vector<Method> methods;
    std::map<std::string, std::string, std::less<>> attributes;

    std::shared_ptr<void> (*create)() = nullptr;  ///< Null when it is abstract or needs arguments.
    void* (*toBase)(void*) = nullptr;
    std::function<void(void*)> afterLoad;

    /// These three look at the type itself and then at its bases.
    bool IsA(const std::type_info& other) const;
    const Field* FindField(std::string_view fieldName) const;
    const Method* FindMethod(std::string_view methodName) const;

    /// Turns the address of an object of this type into that of its `ancestor` part. Throws if it has none.
    void* Upcast(void* object, const std::type_info& ancestor) const;

    /// A new object of this type. Throws when none can be made, or when it is no `Base`.
    template <class Base>
    std::shared_ptr<Base> Create() const {
        const std::shared_ptr<void> object = CreateUntyped();
        return {object, static_cast<Base*>(Upcast(object.get(), typeid(Base)))};
    }

private:
    std::shared_ptr<void> CreateUntyped() const;
};

/// An object seen through its type. It owns nothing.
struct Reflected {
    const Type* type = nullptr;
    void* address = nullptr;

    std::any Get(const Field& field) const;
    /// Throws when the field cannot be written, or the value is not exactly of its type.
    void Set(const Field& field, std::any value) const;
    std::any Call(const Method& method, std::span<const std::any> arguments = {}) const;
};

}  // namespace Engine
