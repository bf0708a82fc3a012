#pragma once

#include <functional>
#include <string>
#include <utility>

namespace Dravix::Shell {

/// A value with a name.
template <class T>
struct CustomField {
    std::string Key;
    T Value;
};

/// A value that tells of every assignment, also of an equal one, before it takes it.
template <class T>
class ObservableProperty {
public:
    using OnChange = std::function<void(const T& previousValue, const T& currentValue)>;

    explicit ObservableProperty(T initialValue = {}) : _value(std::move(initialValue)) {}

    OnChange OnValueChanged;

    const T& Value() const { return _value; }
    operator const T&() const { return _value; }

    void SetValue(T value) {
        NotifyChange(_value, value);
        _value = std::move(value);
    }

    void NotifyChange(const T& previousValue, const T& currentValue) const {
        if (OnValueChanged) OnValueChanged(previousValue, currentValue);
    }

private:
    T _value;
};

}  // namespace Dravix::Shell
