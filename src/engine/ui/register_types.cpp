/*
 * Registers the UI component types in a single call. A new one needs its header and a place in the
 * list. Bases such as `Graphic` and `Layout` are not listed, as types name them in their own
 * `Describe`.
 */
#include "engine/ui/register_types.h"

#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/canvas.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/grid_layout.h"
#include "engine/ui/icon_texture.h"
#include "engine/ui/image.h"
#include "engine/ui/page_dots.h"
#include "engine/ui/paged_view.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/rect_clip.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/stack_layout.h"
#include "engine/ui/text.h"

namespace Engine {

void RegisterUiTypes() {
    Register<RectTransform, Canvas, CanvasGroup, RectClip, Image, RawImage, Text, Button, GridLayout, StackLayout,
             ScrollView, PagedView, PageDots, IconTexture>();
}

}  // namespace Engine
