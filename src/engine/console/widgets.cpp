/*
 * Draws a tree of nodes as ImGui rows and notes what is in view. Most rows are made of an
 * unlabelled ImGui item, with a `Label` drawn over it, because ImGui's own labels know no tags.
 * `Children` and `Category` call each other to walk down the open categories. A used row is not
 * acted on while drawing: its callback is left in `action`, and the visible texts go to `rows`.
 */
#include "engine/console/widgets.h"

#include <algorithm>

#include <imgui.h>
#include <imgui_internal.h>
#include <imgui_stdlib.h>

#include "engine/console/gui_context.h"
#include "engine/console/label.h"
#include "engine/console/view_builder.h"

namespace Engine::Console {
namespace {

constexpr float kInputShare = 0.42f;  // Of a row's width.

Rect LastItem() {
    const ImVec2 min = ImGui::GetItemRectMin();
    const ImVec2 max = ImGui::GetItemRectMax();
    return {{min.x, min.y}, {max.x, max.y}};
}

float FreeWidth() {
    return ImGui::GetContentRegionAvail().x;
}

float Padding() {
    return ImGui::GetStyle().FramePadding.x;
}

float RowHeight(const Label& label) {
    // A label of several lines makes its row grow, while a short one still gets a full frame.
    return std::max(ImGui::GetFrameHeight(), label.Size().y + ImGui::GetStyle().FramePadding.y * 1.5f);
}

void PushButtonColor(ImU32 color) {
    // Two colours are pushed, which is the count that `PopButtonColor` takes off.
    ImGui::PushStyleColor(ImGuiCol_Button, color);
    ImGui::PushStyleColor(ImGuiCol_ButtonHovered, color);
}

void PopButtonColor() {
    ImGui::PopStyleColor(2);
}

/// Halfway up the last item, and `indent` from its left edge.
void DrawOnItem(const Label& label, float indent) {
    // Labels on items scrolled out of sight are not drawn.
    if (ImGui::IsItemVisible()) label.Draw({LastItem().min.x + indent, LastItem().Center().y - label.Size().y / 2});
}

/// Takes the row but for `controlWidth` at its right end, where the next item goes.
void LabelBeside(std::string_view text, float controlWidth) {
    // With 1000 free and a control of 420, the label's item takes 580 and its text wraps at 524,
    // after 28 of padding on each side.
    const float width = FreeWidth() - controlWidth;
    const Label label(text, width - 2 * Padding());
    ImGui::Dummy({width, std::max(ImGui::GetFrameHeight(), label.Size().y)});
    DrawOnItem(label, Padding());
    ImGui::SameLine(0, 0);
}

}  // namespace

bool Widgets::BarButton(std::string_view text, float width, bool selected) {
    // The buttons have empty labels, so the text must tell them apart for ImGui.
    ImGui::PushID(text.begin(), text.end());
    PushButtonColor(ImGui::GetColorU32(selected ? ImGuiCol_ButtonActive : ImGuiCol_Button));
    const bool pressed = ImGui::Button("", {width, ImGui::GetFrameHeight() + ImGui::GetStyle().FramePadding.y});
    PopButtonColor();
    ImGui::PopID();
    const Label label(text, width);
    DrawOnItem(label, (width - label.Size().x) / 2);
    NoteRow(text, true);
    return pressed;
}

void Widgets::Heading(std::string_view text) {
    const Label label(text, FreeWidth() - Padding());
    ImGui::Dummy({FreeWidth(), RowHeight(label) + ImGui::GetStyle().FramePadding.y});
    DrawOnItem(label, Padding());
    NoteRow(text, false);
}

void Widgets::Children(Node& parent) {
    int index = 0;
    for (Node& node : parent.children) {
        ImGui::PushID(index++);  // By place, so that a field keeps the keyboard while its view is rebuilt.
        // The node is copied after `Show` has updated it, so the callback sees the new state and
        // may clear the very children being walked here.
        if (Show(node)) action = [used = node] { used.onUse(used); };
        ImGui::PopID();
    }
}

// True when the node's callback is due. A category opens and closes by itself and asks for none.
bool Widgets::Show(Node& node) {
    switch (node.kind) {
        case Node::Kind::Category: Category(node); break;
        case Node::Kind::Text: Paragraph(node.label); break;
        case Node::Kind::Button: return WideButton(node.label);
        case Node::Kind::Checkbox: return Checkbox(node);
        case Node::Kind::TextInput:
        case Node::Kind::NumericInput: return Input(node);
    }
    return false;
}

void Widgets::Category(Node& node) {
    const float arrowRoom = ImGui::GetFontSize();
    const bool isEmpty = node.children.empty();
    PushButtonColor(ImGui::GetColorU32(ImGuiCol_Header, isEmpty ? 0.3f : 1));
    if (WideButton(isEmpty ? "<alpha=#66>" + node.label : node.label, arrowRoom)) node.isOn = !node.isOn;
    PopButtonColor();
    if (isEmpty) return;

    constexpr float kArrowScale = 0.6f;
    // `LastItem` is still the button here, since labels go straight to the draw list and add no
    // item.
    ImGui::RenderArrow(ImGui::GetWindowDrawList(),
                       {LastItem().min.x + Padding() / 2, LastItem().Center().y - arrowRoom * kArrowScale / 2},
                       ImGui::GetColorU32(ImGuiCol_Text), node.isOn ? ImGuiDir_Down : ImGuiDir_Right, kArrowScale);
    if (!node.isOn) return;
    ImGui::Indent();
    Children(node);
    ImGui::Unindent();
}

void Widgets::Paragraph(std::string_view text) {
    const Label label(text, FreeWidth() - Padding());
    ImGui::Dummy({FreeWidth(), label.Size().y + ImGui::GetStyle().ItemSpacing.y});
    DrawOnItem(label, Padding());
    NoteRow(text, false);
}

bool Widgets::WideButton(std::string_view text, float indent) {
    // `indent` leaves room for the arrow of a category.
    const Label label(text, FreeWidth() - indent - 2 * Padding());
    const bool pressed = ImGui::Button("", {FreeWidth(), RowHeight(label)});
    DrawOnItem(label, indent + Padding());
    NoteRow(text, true);
    return pressed;
}

bool Widgets::Checkbox(Node& node) {
    // ImGui's tick box is a square of the frame's height, so this reserves exactly its width.
    LabelBeside(node.label, ImGui::GetFrameHeight());
    const bool toggled = ImGui::Checkbox("", &node.isOn);
    NoteRow(node.label, true);
    return toggled;
}

bool Widgets::Input(Node& node) {
    const bool isNumeric = node.kind == Node::Kind::NumericInput;
    // Of 1000 free units a number gets 420 and a text 580.
    const float width = FreeWidth() * (isNumeric ? kInputShare : 1 - kInputShare);
    LabelBeside(node.label, width);
    ImGui::SetNextItemWidth(width);
    // Reports true at each change of the text, not only at Enter, so a view hears every edit.
    const bool edited = ImGui::InputText(
        "", &node.value, ImGuiInputTextFlags_AutoSelectAll | (isNumeric ? ImGuiInputTextFlags_CharsScientific : 0));
    NoteRow(node.label, true);
    // What is typed may look like tags, and `<noparse>` keeps it whole in the noted row.
    NoteRow("<noparse>" + node.value, false);
    return edited;
}

void Widgets::NoteRow(std::string_view text, bool pressable) {
    const Vector2 middle = LastItem().Center();
    // A row counts as visible when its middle lies within the window's clip rectangle.
    if (!ImGui::GetCurrentWindow()->ClipRect.Contains(ImVec2(middle.x, middle.y))) return;
    const std::string plain = RichText::WithoutTags(text);
    // A pressable row is noted by its first line, so "Door\nMain / A" gives "Door". Others keep
    // all but the line breaks at the end; when there is nothing else, npos + 1 wraps to 0 and
    // leaves an empty text.
    const std::size_t length = pressable ? plain.find('\n') : plain.find_last_not_of('\n') + 1;
    rows.push_back({plain.substr(0, length), GuiContext::ToPixels(middle), pressable});
}

}  // namespace Engine::Console
