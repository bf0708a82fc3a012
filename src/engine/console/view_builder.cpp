/*
 * Builds the tree of rows that `Widgets` draws. Each kind of row comes from the same `Add`, and
 * the typed callbacks are wrapped into the one `onUse`, which reads the new state from the node
 * that it is given.
 */
#include "engine/console/view_builder.h"

#include <utility>

namespace Engine::Console {

Node& Node::AddCategory(std::string text) {
    Node& category = Add(Kind::Category, std::move(text));
    // Categories start open.
    category.isOn = true;
    return category;
}

Node& Node::AddText(std::string text) {
    return Add(Kind::Text, std::move(text));
}

Node& Node::AddButton(std::string text, std::function<void(const Node&)> onClick) {
    return Add(Kind::Button, std::move(text), std::move(onClick));
}

Node& Node::AddCheckbox(std::string text, bool ticked, std::function<void(bool)> onToggle) {
    Node& checkbox = Add(Kind::Checkbox, std::move(text),
                         [onToggle = std::move(onToggle)](const Node& node) { onToggle(node.isOn); });
    checkbox.isOn = ticked;
    return checkbox;
}

Node& Node::AddTextInput(std::string text, std::string content, std::function<void(const std::string&)> onEdit) {
    Node& input =
        Add(Kind::TextInput, std::move(text), [onEdit = std::move(onEdit)](const Node& node) { onEdit(node.value); });
    input.value = std::move(content);
    return input;
}

Node& Node::AddNumericInput(std::string text, std::string content, std::function<void(const std::string&)> onEdit) {
    Node& input = AddTextInput(std::move(text), std::move(content), std::move(onEdit));
    // Differs from a text input only in its kind; the callback still gets the raw text and must
    // parse it itself.
    input.kind = Kind::NumericInput;
    return input;
}

void Node::CollapseChildren() {
    for (Node& child : children) {
        // Only the direct children close; categories deeper down keep their state for when these
        // are opened again.
        if (child.kind == Kind::Category) child.isOn = false;
    }
}

Node& Node::Add(Kind childKind, std::string text, std::function<void(const Node&)> callback) {
    // A list does not move its elements, so references to earlier children survive this.
    Node& child = children.emplace_back();
    child.kind = childKind;
    child.label = std::move(text);
    child.onUse = std::move(callback);
    return child;
}

}  // namespace Engine::Console
