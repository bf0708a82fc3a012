#pragma once

#include <string>
#include <variant>

#include "engine/core/event.h"
#include "engine/core/per_run.h"

namespace Engine {

enum class EditKey { Backspace, Delete, Left, Right, Home, End, Enter };

/// Typed UTF-8 text, or one press of a key that edits it.
using Keystroke = std::variant<std::string, EditKey>;

/// What is typed for a text field. The host raises it, between frames.
struct Keyboard {
    static Event<Keystroke>& Typed() { return PerRun<Keyboard>()._typed; }

private:
    Event<Keystroke> _typed;
};

}  // namespace Engine
