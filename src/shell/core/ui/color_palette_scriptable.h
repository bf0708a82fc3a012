#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/content/asset.h"
#include "engine/core/color.h"

namespace Engine {
class Material;
}

namespace Dravix::Shell {

/// Recolours a list of named materials from named sets of colours.
class ColorPaletteScriptable : public Engine::Asset {
public:
    using Names = std::vector<std::string>;

    /// A colour for each of some materials, by name.
    struct ColorPaletteSave {
        static void Describe(Engine::TypeBuilder<ColorPaletteSave>& type);

        explicit ColorPaletteSave(std::string saveName = {}, Engine::Color color = Engine::kWhite,
                                  const Names& names = {});

        /// False when the name is there already.
        bool AddMaterial(const std::string& materialName, Engine::Color color = Engine::kWhite);
        /// False when the name is not there.
        bool RemoveMaterial(std::string_view materialName);
        ColorPaletteSave Clone(std::string newName) const;

        std::string name;
        Names materialNames;
        std::vector<Engine::Color> materialColors;  ///< One for each name.
    };

    static void Describe(Engine::TypeBuilder<ColorPaletteScriptable>& type);

    /// Gives a palette with no saves a white one, and paints the first save when no save is selected.
    virtual void OnValidate();

    /// Also adds it, in white, to every save. False when the name is there already.
    bool AddMaterial(const std::string& materialName, std::shared_ptr<Engine::Material> material);
    /// Also takes it out of every save. False when the name is not there.
    bool RemoveMaterial(std::string materialName);

    /// Sets each material's main colour: to white where the save does not name it.
    bool ApplySave(const ColorPaletteSave& save) const;
    bool ApplySave(int index) const { return ApplySave(saves.at(index)); }
    /// False when there is no such save.
    bool ApplySave(std::string_view saveName) const;
    bool ApplyCurrentSave() const { return ApplySave(selectedSave); }

    /// Without `names`, the save holds every material.
    void CreateSave(std::string saveName, const std::optional<Names>& names = {});
    void CreateSave(std::string saveName, Engine::Color color, const Names& names);
    /// The copy is selected.
    void DuplicateCurrentSave(std::string saveName);
    /// The first save is selected.
    void DeleteCurrentSave();
    /// The first save while `selectedSave` names none.
    ColorPaletteSave& GetCurrentSave();

    std::vector<ColorPaletteSave>& GetSaves() { return saves; }
    Names& GetMaterialNames() { return materialNames; }
    std::vector<std::shared_ptr<Engine::Material>>& GetMaterials() { return materials; }

    /// These throw `std::out_of_range` when there is no such entry.
    std::shared_ptr<Engine::Material> GetMaterial(int index) const { return materials.at(index); }
    std::shared_ptr<Engine::Material> GetMaterial(std::string_view materialName) const;

    int selectedSave = 0;
    Names materialNames;
    std::vector<std::shared_ptr<Engine::Material>> materials;  ///< One for each name; it may be null.
    std::vector<ColorPaletteSave> saves;

private:
    bool HasSelection() const { return selectedSave >= 0 && selectedSave < std::ssize(saves); }
};

}  // namespace Dravix::Shell
