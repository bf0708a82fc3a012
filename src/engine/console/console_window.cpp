/*
 * Draws a stack of views with Dear ImGui, whose controls are laid out anew in each pass. During a
 * pass the widgets only note an action, which runs once the pass has ended. The bottom of the
 * stack is a tab, and anything above it is a sub-view. The GUI context lives from enabling to
 * disabling, while the views and their stack are kept when the window closes.
 */
#include "engine/console/console_window.h"

#include <imgui.h>
#include <imgui_internal.h>

#include "engine/console/command_menu.h"
#include "engine/console/gui_context.h"
#include "engine/console/log_view.h"
#include "engine/console/widgets.h"
#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/reflect/type_builder.h"
#include "engine/scene/scene_object.h"

namespace Engine::Console {

void ConsoleWindow::Describe(TypeBuilder<ConsoleWindow>& type) {
    type.Base<Renderer>();
}

void ConsoleWindow::ShowLog() {
    // The object is activated first because `_log` is not made until `OnWake`.
    Owner().SetActive(true);
    ShowTab(_log);
}

void ConsoleWindow::Push(std::shared_ptr<ViewBuilder> view) {
    // The view fills in its nodes here, before a pass can lay them out.
    view->OnShow();
    _stack.push_back(std::move(view));
    _scrollToTop = true;
}

void ConsoleWindow::Close() {
    Owner().SetActive(false);
}

void ConsoleWindow::OnDrawOverlay(DrawList& list) {
    _gui->Draw(list);
}

void ConsoleWindow::OnWake() {
    _log = std::make_shared<LogView>();
    _menu = std::make_shared<CommandMenu>();
    // A pass uses the top of the stack unchecked, so a tab must be there before the first update.
    ShowTab(_log);
}

void ConsoleWindow::OnEnable() {
    _gui = std::make_shared<GuiContext>();
}

// The action of the first pass may have closed the window and so dropped `_gui`, hence the check
// before the second. That one takes 0 seconds, so the frame's time is not counted twice.
void ConsoleWindow::OnUpdate() {
    // The second pass shows in this very frame what the first has changed.
    if (RunPass(Time::UnscaledDelta()) && IsActiveAndEnabled()) RunPass(0);
}

void ConsoleWindow::OnDisable() {
    _gui.reset();
    _rows.clear();
}

void ConsoleWindow::ShowTab(const std::shared_ptr<ViewBuilder>& tab) {
    _stack.clear();
    Push(tab);
}

bool ConsoleWindow::RunPass(float seconds) {
    _stack.back()->Refresh();

    Widgets widgets;
    _gui->BeginPass(seconds);
    ImGui::SetNextWindowPos({0, 0});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::Begin("Console", nullptr,
                 ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoBackground | ImGuiWindowFlags_NoMove);
    LayOutBars(widgets);
    LayOutView(widgets);
    ImGui::End();
    _gui->EndPass();

    _rows = std::move(widgets.rows);
    // It runs only now because it may change the stack, rebuild the nodes just laid out or drop
    // `_gui`, all of which the pass was still using.
    if (widgets.action) Log::Guard(widgets.action);
    return widgets.action != nullptr;
}

void ConsoleWindow::LayOutBars(Widgets& widgets) {
    // Three buttons and the two gaps between them fill the row: 320 pixels with gaps of 10 give
    // 100 each.
    const float width = (ImGui::GetContentRegionAvail().x - 2 * ImGui::GetStyle().ItemSpacing.x) / 3;
    for (const std::shared_ptr<ViewBuilder>& tab : {_log, _menu}) {
        if (widgets.BarButton(tab->Title(), width, tab == _stack.front()))
            widgets.action = [this, tab] { ShowTab(tab); };
        ImGui::SameLine();
    }
    if (widgets.BarButton("Close", width)) widgets.action = [this] { Close(); };

    // "Back" exists only above a sub-view, so popping never takes the tab itself away.
    if (_stack.size() > 1) {
        if (widgets.BarButton("Back", width * 2 / 3)) widgets.action = [this] { _stack.pop_back(); };
        ImGui::SameLine();
        widgets.Heading("<size=110%><noparse>" + _stack.back()->Title());
    }
    ImGui::Spacing();
}

void ConsoleWindow::LayOutView(Widgets& widgets) {
    // The request is used up here, and must come before `BeginChild`, as ImGui applies the scroll
    // to the next window that begins. Gliding is stopped too, so that leftover motion does not
    // carry the new view away from its top.
    if (std::exchange(_scrollToTop, false)) {
        ImGui::SetNextWindowScroll({0, 0});
        _gui->StopGliding();
    }
    // One for each depth, so that "Back" returns to the place in the list that was left.
    ImGui::BeginChild(static_cast<ImGuiID>(_stack.size()), {}, false, ImGuiWindowFlags_NoMove);
    if (_gui->ScrollDelta() != 0) ImGui::SetScrollY(ImGui::GetScrollY() - _gui->ScrollDelta());
    widgets.Children(_stack.back()->root);
    ImGui::EndChild();
}

}  // namespace Engine::Console
