/*
 * Loads assets and shares them for the run. LoadAsset looks a path up in the run's table and
 * builds from the file only on a miss; ReadAsset takes a path or an asset written in place, which
 * it shares by content node. Both end in Build, where applying the fields can load further assets.
 */
#include "engine/content/resources.h"

#include <map>
#include <set>
#include <unordered_map>

#include "engine/content/content_files.h"
#include "engine/content/field_values.h"
#include "engine/content/value_reader.h"
#include "engine/core/per_run.h"
#include "engine/reflect/type_registry.h"

namespace Engine {
namespace {

struct Assets {
    std::map<std::string, std::shared_ptr<Asset>, std::less<>> byPath;
    std::vector<std::shared_ptr<Asset>> inOrder;
    std::unordered_map<const ContentNode*, std::weak_ptr<Asset>> writtenInPlace;
    std::set<const ContentNode*> beingRead;
};

/// Marks an asset as being read, so that one which needs itself is a mistake and not an endless descent.
class Reading {
public:
    explicit Reading(const ContentNode& node) : _node(node) {
        // A failed insert means that an outer Reading holds the mark. Throwing from the
        // constructor skips the destructor, so the outer mark stays.
        if (!PerRun<Assets>().beingRead.insert(&node).second) node.Fail("the asset uses itself");
    }
    ~Reading() { PerRun<Assets>().beingRead.erase(&_node); }

private:
    const ContentNode& _node;
};

std::string FileOf(std::string_view path) {
    return "resources/" + std::string(path);
}

/// Gathers the fields of `{Type: {fields}}`, of `{use: path, fields}` or, if a type is expected, of `{fields}`.
const Type& Gather(const ContentNode& node, const Type* expected, FieldValues& fields) {
    const auto entries = node.Entries();
    // A single entry whose key names a type is the long form, unless the expected type has a field
    // of that name.
    if (entries.size() == 1 && NamesAType(entries[0].Key()) && !(expected && expected->FindField(entries[0].Key()))) {
        fields.Add(entries[0]);
        return TypeNamedBy(entries[0], typeid(Asset));
    }
    if (const ContentNode* use = node.Find("use")) {
        if (!ContentFiles::HasDocument(FileOf(use->Text()))) use->Fail("there is no resource '" + use->Text() + "'");
        const Reading reading(*use);
        // With nothing expected, the used file must give its type itself or through its own `use`.
        // That type replaces the caller's.
        expected = &Gather(ContentFiles::Document(FileOf(use->Text())), nullptr, fields);
        fields.Add(node, use);
    } else if (expected) {
        fields.Add(node);
    } else {
        node.Fail("expected the asset's type, with its fields below it");
    }
    return *expected;
}

std::shared_ptr<Asset> Build(const ContentNode& node, const Type* expected, std::string_view name) {
    const Reading reading(node);
    FieldValues fields;
    const Type& type = Gather(node, expected, fields);
    std::shared_ptr<Asset> asset = node.Blame([&] { return type.Create<Asset>(); });
    asset->name = name;
    fields.ApplyTo(Reflect(*asset), {});
    return asset;
}

}  // namespace

std::shared_ptr<Asset> Resources::LoadAsset(std::string_view path) {
    Assets& assets = PerRun<Assets>();
    if (const auto known = assets.byPath.find(path); known != assets.byPath.end()) return known->second;
    if (!ContentFiles::HasDocument(FileOf(path))) return nullptr;

    auto asset = Build(ContentFiles::Document(FileOf(path)), nullptr, path.substr(path.rfind('/') + 1));
    // Entered only once Build has succeeded. Assets that this one names by path finish inside
    // Build, so they come earlier in the order.
    assets.byPath.emplace(path, asset);
    assets.inOrder.push_back(asset);
    return asset;
}

const std::vector<std::shared_ptr<Asset>>& Resources::Loaded() {
    return PerRun<Assets>().inOrder;
}

std::shared_ptr<Asset> ReadAsset(const ContentNode& node, const Type& expected) {
    if (node.IsNull()) return nullptr;

    std::shared_ptr<Asset> asset;
    if (node.IsText()) {
        asset = Resources::LoadAsset(node.Text());
        if (!asset) node.Fail("there is no resource '" + node.Text() + "'");
    } else {
        // Every instance of a template shares what the template writes in place.
        std::weak_ptr<Asset>& shared = PerRun<Assets>().writtenInPlace[&node];
        asset = shared.lock();
        // Build may add entries for nested nodes, but `shared` stays valid: an unordered_map moves
        // no elements when it rehashes.
        if (!asset) shared = asset = Build(node, &expected, {});
    }
    // A path or a `{Type: ...}` can yield any asset type, and the shared_ptr reader casts
    // statically on the strength of this check.
    const Type& type = *Reflect(*asset).type;
    if (!type.IsA(*expected.id)) node.Fail("expected a " + expected.name + ", but this is a " + type.name);
    return asset;
}

}  // namespace Engine
