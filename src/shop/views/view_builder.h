#pragma once

#include <vector>

#include "engine/scene/scene_object.h"

namespace Dravix::Shop {

class ShopController;

/// Gives each category its view on the shop's canvas, with a page object for each page and a cell for each item.
/// It reuses what is there, unless told to start afresh. It stops at a category with no template or no pages, and
/// then answers false.
bool BuildViews(ShopController& shop, bool afresh);

/// The first `count` T among the direct children. Those beyond are destroyed with their objects.
template <class T>
std::vector<T*> KeepFirstChildren(const Engine::SceneObject& parent, std::size_t count) {
    std::vector<T*> kept;
    for (const auto children = parent.Children(); Engine::SceneObject * child : children) {
        T* component = child->GetComponent<T>();
        if (!component) continue;
        kept.size() < count ? kept.push_back(component) : child->Destroy();
    }
    return kept;
}

}  // namespace Dravix::Shop
