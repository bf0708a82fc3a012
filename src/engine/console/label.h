#pragma once

#include <string_view>
#include <vector>

#include "engine/console/rich_text.h"
#include "engine/core/math.h"

namespace Engine::Console {

/// A text with tags, broken into lines for the current ImGui pass. It points into that text.
class Label {
public:
    Label(std::string_view text, float wrapWidth);

    /// Blank lines at the end take no room.
    Vector2 Size() const { return _size; }

    void Draw(Vector2 topLeft) const;

private:
    struct Piece {
        RichText::Span span;
        Vector2 offset;
    };

    std::vector<Piece> _pieces;
    Vector2 _size;
};

}  // namespace Engine::Console
