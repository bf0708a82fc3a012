/*
 * Turns event values into text and edits parameter maps in place. The editing functions walk a
 * copy of the keys, so entries added on the way are not visited again.
 */
#include "analytics/event_parameters.h"

#include <algorithm>

#include <fmt/core.h>

#include "engine/reflect/value_text.h"

namespace Dravix::Analytics {
namespace {

/// A copy, so that the map may change while its keys are walked.
std::vector<std::string> KeysOf(const EventParameters& parameters) {
    std::vector<std::string> keys;
    for (const auto& [key, value] : parameters) keys.push_back(key);
    return keys;
}

void Move(EventParameters& parameters, const std::string& from, const std::string& to) {
    // Without this, a key that keeps its name would be assigned to itself and then erased.
    if (from == to) return;
    parameters[to] = parameters.at(from);
    parameters.erase(from);
}

bool IsNull(const EventValue& value) {
    return std::holds_alternative<std::monostate>(value);
}

}  // namespace

std::string ValueText(const EventValue& value) {
    // Fifteen digits hide the error of arithmetic: 19.99 times 100 reads 1999.
    if (const double* number = std::get_if<double>(&value)) return fmt::format("{:.15g}", *number);
    // Null is settled before the visit, so its text does not depend on `TextOf`. Floats do go
    // there; only doubles get the fifteen digits.
    return IsNull(value) ? "" : std::visit([](const auto& held) { return Engine::TextOf(held); }, value);
}

void RemoveNulls(EventParameters& parameters) {
    for (const std::string& key : KeysOf(parameters)) {
        if (IsNull(parameters.at(key))) parameters.erase(key);
    }
}

void RenameKeys(EventParameters& parameters, std::string (*rename)(std::string)) {
    for (const std::string& key : KeysOf(parameters)) Move(parameters, key, rename(key));
}

// With "menu" reserved, {"menu": "shop"} becomes {"custom_menu": "shop"}, replacing any
// "custom_menu" already there.
void MoveToCustomKeys(EventParameters& parameters, std::span<const std::string_view> reservedKeys) {
    for (const std::string& key : KeysOf(parameters)) {
        if (std::ranges::count(reservedKeys, key) > 0) Move(parameters, key, "custom_" + key);
    }
}

}  // namespace Dravix::Analytics
