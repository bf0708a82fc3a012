/*
 * Checks a bundle's text once, keeps its parsed nodes for the run, and turns a node into a shared
 * asset when its name is first asked for.
 */
#include "engine/content/asset_bundle.h"

#include <deque>

#include "engine/core/routine.h"
#include "engine/reflect/type_builder.h"

namespace Engine {
namespace {

/// Assets that are written in place are known by their node's address, so nodes stay for the whole run.
struct BundleDocuments {
    std::deque<ContentNode> all;
};

}  // namespace

AssetBundle::AssetBundle(const std::string& text, std::string fileName) {
    ContentNode document = ContentNode::Parse(text, std::move(fileName));
    if (document.Entries().empty()) document.Fail("expected named assets");
    for (const ContentNode& entry : document.Entries()) {
        if (!entry.IsMap()) entry.Fail("expected an asset");
    }
    // Pointers are taken only after the move into the deque, whose `emplace_back` leaves earlier
    // documents where they are.
    for (const ContentNode& entry : PerRun<BundleDocuments>().all.emplace_back(std::move(document)).Entries()) {
        _entries[entry.Key()].node = &entry;
    }
}

std::shared_ptr<Asset> AssetBundle::LoadAsset(const std::string& name) {
    if (!Contains(name)) return nullptr;
    Entry& entry = _entries.at(name);
    // A read that throws leaves `asset` null, so the next call tries again.
    if (!entry.asset) {
        entry.asset = ReadAsset(*entry.node, TypeOf<Asset>());
        entry.asset->name = name;
    }
    return entry.asset;
}

// The parameters are values, so they live in the coroutine's frame across the wait.
Promise<std::shared_ptr<Asset>> AssetBundle::LoadAssetAsync(std::shared_ptr<AssetBundle> bundle, std::string name) {
    co_await NextFrame();
    co_return bundle->LoadAsset(name);
}

}  // namespace Engine
