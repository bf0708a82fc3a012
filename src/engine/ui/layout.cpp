/*
 * Keeps a list of the enabled layouts and rebuilds the stale ones once a frame. OnEnable enters a
 * layout and marks it; Invalidate sets its own flag and a shared one, which lets UpdateAll skip
 * the passes when nothing changed. Rebuild notes the children it arranged, and HasOtherChildren
 * compares them with the present ones.
 */
#include "engine/ui/layout.h"

#include "engine/reflect/type_builder.h"
#include "engine/scene/world.h"
#include "engine/ui/rect_transform.h"

namespace Engine {
namespace {

constexpr int kMostPasses = 4;  // Layouts within layouts resize each other, and should soon agree.

struct Layouts {
    struct Entry {
        Layout* layout;
        Lifetime whileEnabled;
    };

    std::vector<Entry> enabled;
    bool anyStale = false;
    std::uint64_t hierarchyVersion = 0;
};

}  // namespace

void Layout::Describe(TypeBuilder<Layout>& type) {
    type.Base<UiComponent>().Field("alignment", &Layout::alignment);
}

void Layout::UpdateAll() {
    auto& layouts = PerRun<Layouts>();

    const std::uint64_t version = PerRun<World>().HierarchyVersion();
    if (std::exchange(layouts.hierarchyVersion, version) != version) {
        // Ended entries must go first, as the loop below uses the layout pointers.
        std::erase_if(layouts.enabled, [](const Layouts::Entry& entry) { return entry.whileEnabled.HasEnded(); });
        for (const Layouts::Entry& entry : layouts.enabled) {
            if (entry.layout->HasOtherChildren()) entry.layout->Invalidate();
        }
    }
    // The shared flag is cleared before a pass, so a layout that is invalidated during it asks for
    // another. After the last pass the flag is left as it is, and the rest waits for the next
    // frame.
    for (int pass = 0; pass < kMostPasses && std::exchange(layouts.anyStale, false); ++pass) {
        for (const Layouts::Entry& entry : layouts.enabled) {
            if (entry.layout->_stale) entry.layout->Rebuild();
        }
    }
}

void Layout::RebuildBelow(const SceneObject& object) {
    for (Layout* layout : object.GetComponentsInChildren<Layout>()) {
        if (layout->Enabled()) layout->Rebuild();
    }
}

void Layout::Rebuild() {
    _arranged.clear();
    std::vector<RectTransform*> children;
    for (SceneObject* child : Owner().Children()) {
        if (!child->IsActive()) continue;
        _arranged.emplace_back(child);
        children.push_back(&RectTransform::Of(*child));
    }
    Arrange(children);
    // Cleared last, so that placing its own children does not leave the layout stale.
    _stale = false;
}

void Layout::Invalidate() {
    _stale = PerRun<Layouts>().anyStale = true;
}

void Layout::Place(RectTransform& child, const Rect& area, Vector2 blockSize) const {
    // The block's corner, seen from the anchor. Centred, in a block 320 wide, a child at 110..210
    // with its pivot in the middle lands at -160 + 110 + 50 = 0.
    const Vector2 corner = -blockSize * alignment;
    child.SetAnchors(alignment, alignment);
    child.SetSizeDelta(area.Size());
    child.SetAnchoredPosition(corner + area.min + area.Size() * child.Pivot());
}

void Layout::OnEnable() {
    PerRun<Layouts>().enabled.push_back({this, WhileEnabled()});
    Invalidate();
}

bool Layout::HasOtherChildren() const {
    auto arranged = _arranged.begin();
    for (const SceneObject* child : Owner().Children()) {
        // Both lists advance together, so an added, replaced or reordered child shows at once.
        // Children missing from the end are caught by the return below.
        if (child->IsActive() && (arranged == _arranged.end() || (arranged++)->Get() != child)) return true;
    }
    return arranged != _arranged.end();
}

}  // namespace Engine
