#pragma once

#include <algorithm>
#include <string>
#include <string_view>

#include "engine/input/keyboard.h"
#include "support/game/game_test.h"

namespace Testing {

/// The game on a staff install, whose console is worked by a finger and the keyboard.
class ConsoleTest : public GameTest {
protected:
    ConsoleTest() { options.device.staff = true; }

    bool CanPress(std::string_view name) const { return std::ranges::count(Buttons(), name) > 0; }

    /// Scrolls down as far as the row lies.
    void TapRow(std::string_view label) {
        for (int drags = 0; drags < 20 && !CanPress(label); ++drags) {
            Drag({100, 300}, {100, 500}, 60);
            Wait(1.5);
        }
        Golfer::Tap(label);
    }

    void Choose(std::string_view command) {
        Tap("Console");
        TapRow("Commands");
        TapRow(command);
    }

    /// Replaces what the field holds.
    void TypeInto(std::string_view field, std::string text) {
        TapRow(field);
        Engine::Keyboard::Typed().Raise(std::move(text));
        Engine::Keyboard::Typed().Raise(Engine::EditKey::Enter);
        Wait(0.5);
    }
};

}  // namespace Testing
