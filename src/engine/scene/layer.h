#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"

namespace Engine {

class ContentNode;

/// One of up to 32 groups of objects, by which physics and cameras tell them apart. Content gives it by name.
struct Layer {
    int index = 0;

    /// Throws when `SceneSettings` has no such name.
    static Layer Named(std::string_view name);
    static Layer FromContent(const ContentNode& node);

    bool operator==(const Layer&) const = default;
};

/// A set of layers: all of them by default. Content gives it as a list of names.
struct LayerMask {
    std::uint32_t bits = ~0u;

    static LayerMask FromContent(const ContentNode& node);

    bool Has(Layer layer) const { return (bits >> layer.index & 1) != 0; }
};

/// The layers and tags that content may use: the resource "Engine/SceneSettings".
class SceneSettings final : public Asset {
public:
    static void Describe(TypeBuilder<SceneSettings>& type);
    static const SceneSettings& Get();

    std::vector<std::string> layers{"Default"};
    std::vector<std::string> tags;

private:
    void Check() const;
};

}  // namespace Engine
