#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/console/console.h"

namespace Engine::Console {

struct Node;

/// Lays out the controls of one ImGui pass, and notes what shows and what the user did.
class Widgets {
public:
    /// A button of a bar, with its label in the middle. True when it was pressed.
    bool BarButton(std::string_view text, float width, bool selected = false);
    void Heading(std::string_view text);
    void Children(Node& parent);

    std::vector<Row> rows;
    std::function<void()> action;  ///< To run after the pass: it may throw, or replace the nodes.

private:
    /// True when it was used.
    bool Show(Node& node);
    void Category(Node& node);
    void Paragraph(std::string_view text);
    bool WideButton(std::string_view text, float indent = 0);
    bool Checkbox(Node& node);
    bool Input(Node& node);

    /// Of the last ImGui item.
    void NoteRow(std::string_view text, bool pressable);
};

}  // namespace Engine::Console
