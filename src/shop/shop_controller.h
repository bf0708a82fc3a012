#pragma once

#include <map>
#include <memory>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/event.h"
#include "shell/core/singletons/persistent_singleton.h"
#include "shop/items/shop_item.h"
#include "shop/shop_category.h"

namespace Engine {
class Animator;
class Image;
class PagedView;
class RawImage;
class Text;
}  // namespace Engine

namespace Dravix::Shop {

class ShopColorPaletteScriptable;
class ShopViewCanvasReferencer;

/// The shop: its items, the selected one of each category, and the screen that shows them. Pointers to items and
/// categories are good for as long as it lists them. Pages count from 0 here, and from 1 in a `PagedView`.
class ShopController : public Shell::PersistentSingleton<ShopController> {
public:
    static constexpr const char* ItemSelectedKey = "DravixShopSelectedItem-";

    // Its events on the `EventDispatcher`. The first three carry an item's id.
    static constexpr const char* SHOP_ITEM_SELECTED_NOTIFICATION = "QZP-ShopItemSelectedNotification";
    static constexpr const char* SHOP_ITEM_UNLOCKED_NOTIFICATION = "QZP-ShopItemUnlockedNotification";
    static constexpr const char* LOCKED_SHOP_ITEM_CLICKED_NOTIFICATION = "QZP-LockedShopItemClickedNotification";
    static constexpr const char* SHOP_UI_UPDATED_NOTIFICATION = "QZP-ShopUIUpdatedNotification";
    static constexpr const char* SHOP_CELLS_FILLED_NOTIFICATION = "QZP-ShopCellsFilledNotification";

    static void Describe(Engine::TypeBuilder<ShopController>& type);

    /// While one lives, the screen shows what it showed: the count, the cells and the preview catch up with what has
    /// changed meanwhile only when the last one ends. The changes themselves are stored at once.
    class DisplayHold {
    public:
        DisplayHold() = default;
        explicit DisplayHold(ShopController& shop);
        DisplayHold(DisplayHold&& other) noexcept : _shop(std::exchange(other._shop, nullptr)) {}
        DisplayHold& operator=(DisplayHold other) noexcept;
        ~DisplayHold() { End(); }

        /// Lets the screen catch up when this was the last hold. Later calls do nothing.
        void End();

    private:
        Engine::Ref<ShopController> _shop;
    };

    Engine::Ref<ShopViewCanvasReferencer> shopViewCanvas;  ///< Unset: the first in the scenes.

    // Each is taken from the canvas when it is unset.
    Engine::Ref<Engine::Text> NbItemsUnlockedText;
    Engine::Ref<Engine::Text> SelectedItemNameText;
    Engine::Ref<Engine::Text> SelectedItemNameDescription;
    Engine::Ref<Engine::Image> SelectedItemPreviewImage;
    Engine::Ref<Engine::Animator> SelectedItemPreviewAnimator;
    Engine::Ref<Engine::RawImage> SelectedItemPreviewRenderTexture;
    Engine::Template<ShopItemUI> shopItemUi;

    std::shared_ptr<ShopColorPaletteScriptable> colorPalette;
    std::vector<std::shared_ptr<ShopItem>> items;
    bool MultiPages = false;  ///< Off: every page shows every item, and pages do not turn.
    bool canPreviewLockedItems = false;
    bool useDifferentViewForSelectedItem = false;  ///< A selected item keeps the picture of an unlocked one.

    bool useCategories = false;  ///< Toggles switch between the categories.
    std::vector<ShopCategory> categories{ShopCategory(ShopCategory::MAIN_CATEGORY_NAME)};
    bool moveCategoryScrollViewDownIfCategoriesEnabled = true;
    float categoryScrollviewOffset = 55;  ///< The room for the toggles, in canvas units.
    ShopCategory::ViewTemplate defaultCategoryTemplate;

    Engine::Event<> OnOpenShop;
    Engine::Event<> OnCloseShop;  ///< At the end of the closing animation.
    Engine::Event<> OnShopUIUpdate;
    Engine::Event<> OnShopCellsCreated;
    Engine::Event<> OnShopInitialized;
    Engine::Event<std::string> OnItemSelected;  ///< These three carry the item's id.
    Engine::Event<std::string> OnItemUnlocked;
    Engine::Event<std::string> OnLockedItemClicked;
    Engine::Event<int> OnShopPageChange;
    Engine::Event<int> OnShopCategoryChange;

    /// Whether it has built its views and restored the selections.
    bool IsInitialized() const { return _isInitialized; }
    [[nodiscard]] DisplayHold HoldDisplay() { return DisplayHold(*this); }
    bool IsDisplayHeld() const { return _displayHolds > 0; }

    // Each answers null when there is none.
    ShopItem* GetItem(const std::string& id) const;
    /// By its name or its save key.
    ShopCategory* GetCategory(const std::string& name);
    ShopCategory* GetActiveCategory();
    /// With no category, that of the first.
    ShopItem* GetSelectedItem(const ShopCategory* category = nullptr) const;
    ShopItem* GetSelectedItem(const std::string& category) { return GetSelectedItem(GetCategory(category)); }
    Engine::PagedView* GetCurrentScrollView();
    ShopPage* GetCurrentPage();

    const std::vector<std::shared_ptr<ShopItem>>& GetAllItems() const { return items; }
    int GetCurrentPageIndex();
    std::string GetCurrentPageName();
    int GetNbUnlockedItems() const;
    int GetNbNewItems() const;
    void ResetNewItems();

    virtual void OpenShop();
    virtual void OpenShopOnPage(int page);
    virtual void OpenShopOnCategory(const ShopCategory* category, int page);
    void OpenShopOnCategory(int category, int page) { OpenShopOnCategory(&categories.at(category), page); }
    void OpenShopOnCategory(const std::string& category, int page) { OpenShopOnCategory(GetCategory(category), page); }
    virtual void CloseShop();

    /// Each does nothing when there is no such category.
    void ShowCategory(const ShopCategory* category);
    void ShowCategory(int id);
    void ShowCategory(const std::string& name);

    /// Null stands for the first item. False for a locked one.
    virtual bool SelectItem(ShopItem* item);
    /// False also for an unknown id.
    bool SelectItem(const std::string& itemId);
    /// Selects the category's first item, and unlocks it if need be.
    virtual void SelectDefaultItem(const ShopCategory& category);
    virtual void SetSelectedPreviewItem(ShopItem* item, bool force);
    /// Shows the item in these, if it has a cell.
    static void StartRendering(const ShopItem& item, ShopItemStatus status, const Engine::Ref<Engine::Image>& image,
                               const Engine::Ref<Engine::Text>& nameText,
                               const Engine::Ref<Engine::Text>& descriptionText);
    virtual void ClickedLocked(ShopItem& item);

    virtual bool UnlockItem(ShopItem* item, bool displayNotificationUI);
    bool UnlockItem(const std::string& itemId, bool displayNotificationUI);
    /// False for the selected item.
    virtual bool IsItemUnlocked(const ShopItem* item) const;
    bool IsItemUnlocked(const std::string& itemId) const { return IsItemUnlocked(GetItem(itemId)); }
    virtual bool CanUnlockItem(const ShopItem* item) const { return item && item->CanUnlock(); }
    bool CanUnlockItem(const std::string& itemId) const { return CanUnlockItem(GetItem(itemId)); }
    void UnlockAllItems();
    void LockAllItems();
    /// For a game that stores more of an item whenever its status has been set.
    virtual void SaveItem(ShopItem& /*item*/) {}

    void UpdateRefs();
    virtual void CreateItemsUI(bool forceDestroyAllItems);
    virtual void UpdateShopUI() { UpdateShopUI(true); }
    /// Does nothing while the display is held.
    virtual void UpdateShopUI(bool updateAllItems);
    void AutoAdjustCellSize() const;
    Engine::Routine AutoAdjustCellSizeRoutine() const;

    virtual void OnShopCategoryChangeEvent(int i) { OnShopCategoryChange.Raise(i); }
    virtual void OnShopPageChangeEvent(int i) { OnShopPageChange.Raise(i); }

protected:
    void OnWake() override;
    void OnEnable() override;

    void ShowPage(int page);

private:
    void RestoreSelection(const ShopCategory& category);
    void RebuildUI();
    void ReleaseDisplay();

    std::map<std::string, Engine::Ref<ShopItem>> _selectedItem;  ///< By category name.
    Engine::Ref<ShopItem> _previewingItem;
    int _displayHolds = 0;
    Engine::Ref<ShopItem> _heldPreviewItem;  ///< What the preview is to show when the display is released.
    std::string _activeCategory;
    bool _isInitialized = false;
    bool _firstEnable = true;
};

}  // namespace Dravix::Shop
