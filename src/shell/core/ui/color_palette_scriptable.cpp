/*
 * Keeps names and their values in parallel lists, joined by index: materials in the palette,
 * colours in each save. Adding or removing a material goes through the same two helpers for both,
 * and is passed on from the palette to its saves. Applying a save looks up each of the palette's
 * materials by name, so a save may hold its names in another order or lack some.
 */
#include "shell/core/ui/color_palette_scriptable.h"

#include <algorithm>
#include <stdexcept>

#include "engine/core/log.h"
#include "engine/reflect/type_builder.h"
#include "engine/render/material.h"

namespace Dravix::Shell {
namespace {

using Names = ColorPaletteScriptable::Names;
using Save = ColorPaletteScriptable::ColorPaletteSave;

/// The size of the list when the name is not in it.
std::size_t IndexOf(const Names& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) - names.begin();
}

template <class Value>
bool AddNamed(Names& names, std::vector<Value>& values, const std::string& name, Value value) {
    // A known name is turned away before either list grows, so the two stay equally long and a
    // name leads to one value.
    if (IndexOf(names, name) < names.size()) return false;
    names.push_back(name);
    values.push_back(std::move(value));
    return true;
}

template <class Value>
bool RemoveNamed(Names& names, std::vector<Value>& values, std::string_view name) {
    const auto index = static_cast<std::ptrdiff_t>(IndexOf(names, name));
    if (index == std::ssize(names)) return false;
    // The lists can also be changed from outside, so the value may be missing; the name is removed
    // all the same.
    if (index < std::ssize(values)) values.erase(values.begin() + index);
    names.erase(names.begin() + index);
    return true;
}

void RequireOneForEach(const Names& names, std::size_t valueCount, const std::string& field) {
    // Checked after loading, so that uneven lists fail there and not at a later lookup by index.
    if (names.size() != valueCount) throw std::invalid_argument(field + " needs one entry for each of materialNames");
}

}  // namespace

void Save::Describe(Engine::TypeBuilder<Save>& type) {
    type.Field("name", &Save::name)
        .Field("materialNames", &Save::materialNames)
        .Field("materialColors", &Save::materialColors)
        .AfterLoad(
            [](Save& save) { RequireOneForEach(save.materialNames, save.materialColors.size(), "materialColors"); });
}

Save::ColorPaletteSave(std::string saveName, Engine::Color color, const Names& names) : name(std::move(saveName)) {
    // By way of AddMaterial, a name that is given twice is taken once.
    for (const std::string& materialName : names) AddMaterial(materialName, color);
}

bool Save::AddMaterial(const std::string& materialName, Engine::Color color) {
    return AddNamed(materialNames, materialColors, materialName, color);
}

bool Save::RemoveMaterial(std::string_view materialName) {
    return RemoveNamed(materialNames, materialColors, materialName);
}

Save Save::Clone(std::string newName) const {
    Save copy = *this;
    copy.name = std::move(newName);
    return copy;
}

void ColorPaletteScriptable::Describe(Engine::TypeBuilder<ColorPaletteScriptable>& type) {
    type.Field("selectedSave", &ColorPaletteScriptable::selectedSave)
        .Field("materialNames", &ColorPaletteScriptable::materialNames)
        .Field("materials", &ColorPaletteScriptable::materials)
        .Field("saves", &ColorPaletteScriptable::saves)
        .AfterLoad([](ColorPaletteScriptable& palette) {
            RequireOneForEach(palette.materialNames, palette.materials.size(), "materials");
        });
}

void ColorPaletteScriptable::OnValidate() {
    // This must come first, as ApplySave(0) throws on an empty list. The painting leaves
    // selectedSave as it is, even when it names no save.
    if (saves.empty()) CreateSave("White");
    if (!HasSelection()) ApplySave(0);
}

bool ColorPaletteScriptable::AddMaterial(const std::string& materialName, std::shared_ptr<Engine::Material> material) {
    if (!AddNamed(materialNames, materials, materialName, std::move(material))) return false;
    for (Save& save : saves) save.AddMaterial(materialName);
    return true;
}

// The name is taken by value: a reference into materialNames would no longer hold it after the
// erase, and the saves would then be searched for the wrong name.
bool ColorPaletteScriptable::RemoveMaterial(std::string materialName) {
    if (!RemoveNamed(materialNames, materials, materialName)) return false;
    for (Save& save : saves) save.RemoveMaterial(materialName);
    return true;
}

bool ColorPaletteScriptable::ApplySave(const Save& save) const {
    for (std::size_t i = 0; i < materialNames.size(); ++i) {
        // An entry without a material is logged and passed over, so the others still get their
        // colours and the result is still true.
        if (i >= materials.size() || !materials[i]) {
            Engine::Log::Info("Color Palette: Material `" + materialNames[i] + "` is null, can't apply color.");
            continue;
        }
        const std::size_t index = IndexOf(save.materialNames, materialNames[i]);
        materials[i]->color = index < save.materialNames.size() ? save.materialColors.at(index) : Engine::kWhite;
    }
    return true;
}

bool ColorPaletteScriptable::ApplySave(std::string_view saveName) const {
    const auto found =
        std::find_if(saves.begin(), saves.end(), [&](const Save& save) { return save.name == saveName; });
    // Names of saves need not be unique, and the first match is the one applied.
    return found != saves.end() && ApplySave(*found);
}

void ColorPaletteScriptable::CreateSave(std::string saveName, const std::optional<Names>& names) {
    CreateSave(std::move(saveName), Engine::kWhite, names.value_or(materialNames));
}

// The new save goes to the end of the list, and is neither selected nor applied.
void ColorPaletteScriptable::CreateSave(std::string saveName, Engine::Color color, const Names& names) {
    saves.emplace_back(std::move(saveName), color, names);
}

void ColorPaletteScriptable::DuplicateCurrentSave(std::string saveName) {
    // Clone finishes its copy before the list grows, so the reference from GetCurrentSave is not
    // used after the saves may have moved.
    saves.push_back(GetCurrentSave().Clone(std::move(saveName)));
    selectedSave = static_cast<int>(saves.size()) - 1;
}

void ColorPaletteScriptable::DeleteCurrentSave() {
    // Unlike GetCurrentSave, this does not fall back to the first save, so nothing is deleted that
    // was not selected.
    if (!HasSelection()) throw std::out_of_range("No save of the palette is selected");
    saves.erase(saves.begin() + selectedSave);
    // Nothing is repainted here. After the last save is gone, index 0 names none until another is
    // created.
    selectedSave = 0;
}

Save& ColorPaletteScriptable::GetCurrentSave() {
    // OnValidate is virtual; should an override add no save, the at() below throws.
    if (saves.empty()) OnValidate();
    return saves.at(HasSelection() ? selectedSave : 0);
}

std::shared_ptr<Engine::Material> ColorPaletteScriptable::GetMaterial(std::string_view materialName) const {
    // A name that is not found gives the size of the name list, which at() rejects while both
    // lists are equally long.
    return materials.at(IndexOf(materialNames, materialName));
}

}  // namespace Dravix::Shell
