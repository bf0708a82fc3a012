#pragma once

#include <any>
#include <functional>
#include <list>
#include <string>

namespace Engine::Console {

/// One row of a view. Its label may hold the tags of "rich_text.h". The callbacks run outside the drawing, so they
/// may rebuild the view; what they throw is logged.
struct Node {
    enum class Kind { Category, Text, Button, Checkbox, TextInput, NumericInput };

    /// Each adds a last child. The reference holds until the children are cleared.
    Node& AddCategory(std::string text);
    Node& AddText(std::string text);
    Node& AddButton(std::string text, std::function<void(const Node&)> onClick);
    Node& AddCheckbox(std::string text, bool ticked, std::function<void(bool)> onToggle);
    Node& AddTextInput(std::string text, std::string content, std::function<void(const std::string&)> onEdit);
    Node& AddNumericInput(std::string text, std::string content, std::function<void(const std::string&)> onEdit);

    void CollapseChildren();

    Kind kind = Kind::Category;
    std::string label;
    std::string value;  ///< What an input holds.
    bool isOn = false;  ///< A checkbox is ticked, a category is open.
    std::any data;      ///< For the view's own use.
    std::function<void(const Node&)> onUse;
    std::list<Node> children;

private:
    Node& Add(Kind childKind, std::string text, std::function<void(const Node&)> callback = {});
};

/// One page of the console's window: a tree of nodes.
class ViewBuilder {
public:
    virtual ~ViewBuilder() = default;

    virtual std::string Title() const = 0;

    /// Runs when the view is put into the window.
    virtual void OnShow() {}
    /// Runs in each frame in which it is on top.
    virtual void Refresh() {}

    void ClearNodes() { root.children.clear(); }

    Node root;  ///< Only its children show.
};

}  // namespace Engine::Console
