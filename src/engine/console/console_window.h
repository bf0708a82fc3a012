#pragma once

#include <memory>
#include <vector>

#include "engine/console/console.h"
#include "engine/render/renderer.h"

namespace Engine::Console {

class GuiContext;
class Widgets;

/// The console's window: a bar of tabs above the top one of a stack of views. It is open while its object is active.
/// A canvas on that object is its backdrop, and keeps fingers from the game.
class ConsoleWindow final : public Renderer {
public:
    static void Describe(TypeBuilder<ConsoleWindow>& type);

    void ShowLog();
    void Push(std::shared_ptr<ViewBuilder> view);
    void Close();

    const std::vector<Row>& Rows() const { return _rows; }

    void OnDrawOverlay(DrawList& list) override;

private:
    void OnWake() override;
    void OnEnable() override;
    void OnUpdate() override;
    void OnDisable() override;

    void ShowTab(const std::shared_ptr<ViewBuilder>& tab);

    /// True when the user did something.
    bool RunPass(float seconds);
    void LayOutBars(Widgets& widgets);
    void LayOutView(Widgets& widgets);

    std::shared_ptr<GuiContext> _gui;  ///< Only while it is open.
    std::shared_ptr<ViewBuilder> _log;
    std::shared_ptr<ViewBuilder> _menu;
    std::vector<std::shared_ptr<ViewBuilder>> _stack;  ///< A tab, and the sub-views over it.
    std::vector<Row> _rows;
    bool _scrollToTop = false;
};

}  // namespace Engine::Console
