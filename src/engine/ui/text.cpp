/*
 * Shapes text into a block of letters and paints each as a quad from the glyph atlas. Setting text
 * or an icon only queues its characters for the atlas; `Paint` shapes anew each time, as the block
 * is not kept. The atlas is shared by all texts through `PerRun`, and shadow, outline and face are
 * separate passes over the same block.
 */
#include "engine/ui/text.h"

#include <utility>

#include "engine/core/per_run.h"
#include "engine/core/ref.h"
#include "engine/core/utf8.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/graphics.h"
#include "engine/ui/painter.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text/glyph_atlas.h"
#include "engine/ui/text/icons.h"
#include "engine/ui/text/text_block.h"

namespace Engine {
namespace {

constexpr float kShrinkStep = 0.95f;
constexpr float kSmallestShare = 0.2f;
// Keeps a rounding error from shrinking or wrapping a text whose rectangle is exactly its size.
constexpr float kRounding = 0.01f;

/// One pass over the letters. `grow` and `softness` are in the text's units.
void PaintLetters(Painter& painter, const TextBlock& block, Vector2 origin, Color color, float grow = 0,
                  float softness = 0) {
    if (color.a <= 0) return;
    auto& atlas = PerRun<GlyphAtlas>();
    // The sizes become shares of the font size and then of the atlas's range, so an outline keeps
    // its proportions at any size.
    const Vector4 edge =
        Vector4(Vector2(grow, softness) / block.fontSize, 1.0f / GlyphAtlas::kPixelsPerSize, 0) / GlyphAtlas::kRange;
    for (const TextBlock::Letter& letter : block.letters) {
        const GlyphAtlas::Entry& entry = atlas.Find(letter.character);
        const Vector2 pen = origin + letter.pen;
        const Rect area{pen + entry.area.min * block.fontSize, pen + entry.area.max * block.fontSize};
        painter.Add({area, entry.texels, color, color, edge}, UiShader::Glyph, &atlas.GetTexture());
    }
}

}  // namespace

void Text::Describe(TypeBuilder<Text>& type) {
    type.Base<Graphic>()
        .Property("text", &Text::GetText, &Text::SetText)
        .Property("icon", &Text::Icon, &Text::SetIcon)
        .Field("fontSize", &Text::fontSize)
        .Field("align", &Text::align)
        .Field("verticalAlign", &Text::verticalAlign)
        .Field("wrap", &Text::wrap)
        .Field("shrinkToFit", &Text::shrinkToFit)
        .Field("outline", &Text::outline)
        .Field("shadow", &Text::shadow);
}

void Text::SetText(std::string text) {
    if (text == _text) return;
    _text = std::move(text);
    AddLettersAhead();
}

void Text::SetIcon(std::string name) {
    // Looked up only for its throw on an unknown name, before `_icon` changes, so that the old
    // icon stays.
    if (!name.empty()) IconCharacter(name);
    _icon = std::move(name);
    AddLettersAhead();
}

TextBlock Text::Shape() const {
    const std::u32string characters = Characters();
    const Vector2 room = GetRectTransform().Size() + kRounding;
    TextBlock::Style style{.fontSize = fontSize, .alignment = static_cast<float>(align) / 2};
    if (wrap) style.wrapWidth = room.x;
    for (;; style.fontSize *= kShrinkStep) {
        TextBlock block = TextBlock::Shape(characters, style);
        const bool fits = block.size.x <= room.x && block.size.y <= room.y;
        // The limit is tested after shaping, so the last size may be just below it: 56 goes down
        // to about 10.8, where a fifth is 11.2. Text that still does not fit then sticks out.
        if (fits || !shrinkToFit || style.fontSize <= fontSize * kSmallestShare) return block;
    }
}

void Text::Paint(Painter& painter) const {
    // The size is a divisor below, so zero must not get past here.
    if (fontSize <= 0 || ShownColor().a <= 0) return;
    const TextBlock block = Shape();
    const Rect& rect = GetRectTransform().LocalRect();
    // The enums count from 0 to 2, so half of each is the share of the free room before the text:
    // 0, 0.5 or 1.
    const Vector2 origin = rect.min + (rect.Size() - block.size) * Vector2(align, verticalAlign) / 2.0f;
    const float shrunk = block.fontSize / fontSize;
    const float grow = outline.width * shrunk;
    // From back to front. The shadow grows by the outline's width too, as it is cast by the
    // outlined letters, and all effects shrink along with the font.
    PaintLetters(painter, block, origin + shadow.offset * shrunk, Faded(shadow.color), grow, shadow.softness * shrunk);
    if (grow > 0) PaintLetters(painter, block, origin, Faded(outline.color), grow);
    PaintLetters(painter, block, origin, ShownColor());
}

std::u32string Text::Characters() const {
    if (_icon.empty()) return DecodeUtf8(_text);
    // The space parts the icon from the text, so an icon alone gets none and stays centred.
    return IconCharacter(_icon) + DecodeUtf8(_text.empty() ? _text : " " + _text);
}

void Text::AddLettersAhead() {
    // However often the text changes before the queued work runs, it is queued once, and reads the
    // characters as they are by then.
    if (std::exchange(_lettersWaiting, true)) return;
    Graphics::DoAhead([text = Ref(this)] {
        // The text may be destroyed while the work waits, which the `Ref` shows.
        if (!text) return false;
        // Cleared before the characters are read, so that any later change queues them again.
        text->_lettersWaiting = false;
        return PerRun<GlyphAtlas>().Add(text->Characters());
    });
}

}  // namespace Engine
