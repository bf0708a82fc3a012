/*
 * Holds the readers that need no template: one gathers a map's fields and applies them to a
 * described target, the other reads the notations of a colour.
 */
#include "engine/content/value_reader.h"

#include "engine/content/field_values.h"

namespace Engine {

void ReadFields(const ContentNode& map, Reflected target, const ReadScope& scope) {
    FieldValues fields;
    fields.Add(map);
    fields.ApplyTo(target, scope);
}

Color ReadColor(const ContentNode& node) {
    if (node.IsList() && (node.Items().size() == 3 || node.Items().size() == 4)) {
        const auto channel = [&node](std::size_t index) { return ReadValue<float>(node.Items()[index]); };
        return {channel(0), channel(1), channel(2), node.Items().size() == 4 ? channel(3) : 1};
    }
    // A list of another length also lands here and fails, since it is no text.
    const std::optional<Color> color = node.IsText() ? Color::FromHex(node.Text()) : std::nullopt;
    if (!color) node.Fail("expected a colour: \"#rrggbb\" or \"#rrggbbaa\" in quotes, or a list of 3 or 4 numbers");
    return *color;
}

}  // namespace Engine
