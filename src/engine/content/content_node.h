#pragma once

#include <cstdint>
#include <memory>
#include <span>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace Engine {

/// A mistake in a content file. Its text reads "levels/a.yaml:12: object 'Cup', field 'size': expected a number".
class ContentError : public std::runtime_error {
public:
    ContentError(std::string place, std::string problem, std::string_view object = {});

    /// The same error with the object named, unless one is already.
    ContentError InObject(std::string_view object) const;

private:
    std::string _place;
    std::string _problem;
    bool _namesObject;
};

/// One value of a content file: nothing, a text, a list or a map. It knows where it stands, and every
/// accessor throws a `ContentError` that says so when the value is not of the kind asked for.
class ContentNode {
public:
    /// Parses YAML. `fileName` is for the errors.
    static ContentNode Parse(const std::string& text, std::string fileName);

    bool IsNull() const { return _kind == Kind::Null; }
    bool IsText() const { return _kind == Kind::Text; }
    bool IsList() const { return _kind == Kind::List; }
    bool IsMap() const { return _kind == Kind::Map; }

    /// The key that it, or the list that it is in, stands under.
    const std::string& Key() const { return _key; }

    const std::string& Text() const;
    bool Bool() const;
    /// Finite, and within the range of a float.
    double Number() const;
    std::int64_t Integer(std::int64_t min, std::int64_t max) const;

    /// A list's items. A null has none.
    std::span<const ContentNode> Items() const;

    /// A map's values in the order written, each with its `Key`. A null has none.
    std::span<const ContentNode> Entries() const;
    const ContentNode* Find(std::string_view key) const;
    const ContentNode& Require(std::string_view key) const;

    /// Its key as a text value at the same place, to be read like any other value.
    ContentNode KeyNode() const;

    [[noreturn]] void Fail(const std::string& problem) const;

    /// Runs `action`, and reports what it throws as a mistake at this place.
    template <class Action>
    decltype(auto) Blame(Action&& action) const {
        try {
            return action();
        } catch (const ContentError&) {
            throw;
        } catch (const std::exception& error) {
            Fail(error.what());
        }
    }

private:
    friend class YamlConverter;
    enum class Kind { Null, Text, List, Map };

    std::shared_ptr<const std::string> _file;
    std::string _key;
    std::string _text;
    std::vector<ContentNode> _children;
    int _line = 1;
    Kind _kind = Kind::Null;
};

}  // namespace Engine
