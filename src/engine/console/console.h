#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/math.h"

/// The in-game debug console: a log and a menu of commands in a window that covers the game. Until one of the first
/// three functions is called, none of it exists.
namespace Engine::Console {

class ViewBuilder;

/// Starts to keep the log's lines for the window. For before the first scene loads.
void CaptureLog();

/// Loads the scene "console", with the window closed, and keeps it across loads. Only the first call counts.
void LoadScene();

/// Opens the window on the log.
void ShowLog();

/// Lays a view over the one that the window shows. "Back" takes it away again.
void PushSubView(std::shared_ptr<ViewBuilder> view);

void Close();

/// One line or control that the window shows.
struct Row {
    std::string text;  ///< Without its tags. Of a control, only the first line of its label.
    Vector2 middle;    ///< Pixels from the bottom left.
    bool pressable = false;
};

/// From the top down; none while the window is closed.
std::vector<Row> VisibleRows();

void RegisterTypes();

}  // namespace Engine::Console
