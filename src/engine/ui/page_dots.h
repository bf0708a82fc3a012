#pragma once

#include "engine/ui/graphic.h"

namespace Engine {

/// A row of dots, as high as its rectangle, in which the current page's is long and bright.
class PageDots final : public Graphic {
public:
    static void Describe(TypeBuilder<PageDots>& type);

    PageDots() { raycastTarget = false; }

    void Paint(Painter& painter) const override;

    int count = 0;
    float position = 0;  ///< In pages from the first. It lies between two while they slide.
};

}  // namespace Engine
