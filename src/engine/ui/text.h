#pragma once

#include <string>

#include "engine/core/enum_names.h"
#include "engine/ui/graphic.h"

namespace Engine {

struct TextBlock;

enum class TextAlign { Left, Center, Right };
inline EnumNames<TextAlign> NamesOf(TextAlign) {
    return {"Left", "Center", "Right"};
}

enum class VerticalAlign { Bottom, Middle, Top };
inline EnumNames<VerticalAlign> NamesOf(VerticalAlign) {
    return {"Bottom", "Middle", "Top"};
}

/// UTF-8 text in the game's one typeface, sharp at any size. It is shaped only when it is drawn or measured, but its
/// new characters are added to the atlas in one of the drawn frames after they are set, so that the frame that first
/// shows them does not render them.
class Text final : public Graphic {
public:
    static void Describe(TypeBuilder<Text>& type);

    Text() { raycastTarget = false; }

    const std::string& GetText() const { return _text; }
    void SetText(std::string text);

    /// The name of an icon that stands before the text, or alone. Empty for none. An unknown name throws.
    const std::string& Icon() const { return _icon; }
    void SetIcon(std::string name);

    /// Its lines as they would be drawn now.
    TextBlock Shape() const;

    void Paint(Painter& painter) const override;

    float fontSize = 56;
    TextAlign align = TextAlign::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    bool wrap = false;        ///< Breaks lines between words at its rectangle's width.
    bool shrinkToFit = true;  ///< Gets smaller where it would stick out of its rectangle.
    UiOutline outline;        ///< Outside the letters. With the shadow's softness, it can reach 0.15 font sizes.
    UiShadow shadow;

private:
    std::u32string Characters() const;
    void AddLettersAhead();

    std::string _text;
    std::string _icon;
    bool _lettersWaiting = false;  ///< Its letters are queued to be added to the atlas.
};

}  // namespace Engine
