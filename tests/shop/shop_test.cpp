/*
 * Runs a whole shop, built from YAML, through its categories, selections, locks, badges and
 * roulette. Open writes the templates, instantiates the controller and opens the shop; tests then
 * act through the controller, its items or the pressed buttons and read the visible texts, the
 * cells and the cached values. Unlocked items and selections live in DataCache, which lasts over a
 * Restart, whereas the scene does not and has to be opened again.
 */
#include "ads/ui/in_app_purchase_price_text_setter.h"
#include "analytics/register_types.h"
#include "engine/animation/animator_controller.h"
#include "engine/content/resources.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/button.h"
#include "engine/ui/hit_test.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "shell/services/cache/data_cache.h"
#include "shop/items/item_variants.h"
#include "shop/register_types.h"
#include "shop/roulette/unlock_random_item_button.h"
#include "shop/shop_controller.h"
#include "shop/views/category_scroll_view_manager.h"
#include "shop/views/shop_category_toggle_button.h"
#include "shop/views/shop_item_ui.h"
#include "shop/views/shop_renderer_controller.h"
#include "support/services_test.h"

namespace Dravix::Shop {
namespace {

using namespace Engine;
using namespace Engine::Ui;
using testing::ElementsAre;
using testing::HasSubstr;
namespace DataCache = Shell::DataCache;

/// A shop of three categories.
class ShopTest : public Testing::ServicesTest {
protected:
    // StartRun calls this for each run, so the types are registered again after every Restart.
    void Configure() override {
        ServicesTest::Configure();
        Analytics::RegisterSettingsTypes();
        Register<Ads::InAppPurchasePriceTextSetter>();
        Shop::RegisterTypes();
    }

    // Builds and opens the shop, leaving it in shop. Content that a test wants loaded as a
    // resource is written before this call. After a Restart it must be called again, since the
    // earlier scene is gone.
    void Open(bool multiPages = true) {
        // Fields refer to children by name, and one child may serve several of them: New is both
        // the badge and its animator, Price both the premium holder and the price label.
        WriteContent("cell.yaml", R"(
Button: {onClick: ShopItemUI.OnClick}
ShopItemUI: {previewImage: Picture, notificationUIImage: New, CellItemPreviewAnimator: New, randomUnlockAnimationIndicator: Light,
             LockedUIHolder: Lock, PremiumLockedUIHolder: Price, premiumTextPrice: Price}
children: [{name: Picture, Image: {}}, {name: New, Animator: {}}, {name: Light, active: false}, {name: Lock},
           {name: Price, InAppPurchasePriceTextSetter: {}}])");
        WriteContent("page.yaml", R"(
ShopPageUIRefs: {cellsHolder: Cells}
ShopScrollRectEx: {}
children: [{name: Cells, GridLayout: {}}])");
        WriteContent("toggle.yaml", R"(
RectTransform: {size: 100}
Image: {}
Button: {onClick: ShopCategoryToggleButton.OnClick}
ShopCategoryToggleButton: {LogoImg: ., LogoNotSelectedMat: [0, 0, 0]})");
        WriteContent("view.yaml", R"(
active: false
CategoryScrollViewManager:
  {pageTitleText: Title, pagedView: Pager, togglesBG: Toggles, togglesHolder: Toggles, toggleButtonTemplate: toggle}
children:
  - {name: Title, Text: {}}
  - {name: Pager, PagedView: {content: Pages}, children: [{name: Pages, RectTransform: {anchor: stretch}}]}
  - {name: Toggles, RectTransform: {anchor: stretch-top, size: [0, 100]}, StackLayout: {}})");
        // Eight items are listed, but the one with an empty id is left out, so counts read out of
        // 7. The first item of each category starts unlocked (plain, deal and cap), which gives
        // the "3/7" seen in the tests.
        Make(R"(
Canvas: {}
ShopController:
  MultiPages: )" +
             std::string(multiPages ? "true" : "false") + R"(
  useCategories: true
  defaultCategoryTemplate: view
  categories:
    - {name: Main, pages: [{name: Balls, template: page}, {name: More balls, template: page}]}
    - {name: Daily Deals, pages: [{name: Deals, template: page}]}
    - {name: Hats, pages: [{template: page}]}
  items: [{id: plain}, {id: red, itemName: Red}, {id: blue}, {id: gold, pageIndex: 1, type: Premium, iAPBundleId: gold.pack},
          {id: ""},
          {id: deal, categoryName: Daily Deals}, {id: cap, categoryName: Hats}, {id: fez, categoryName: Hats}]
children:
  - active: false
    CanvasGroup: {}
    Animator: {controller: {triggers: [Open, Close], states: {Idle: {}}}}
    ShopViewCanvasReferencer: {animator: ., shopItemUi: cell, NbItemsUnlockedText: Count}
    children:
      - {name: Count, Text: {}}
      - {name: Roulette, Button: {}, UnlockRandomItemButton: {autoSelectItem: false}})");
        shop = ShopController::Instance();
        shop->OpenShop();
        RunFrames(2);
    }

    // Lists the names in the order PressableButtons gives them. Cells are named after their items
    // and toggles after their template.
    static std::vector<std::string> Pressable() {
        std::vector<std::string> names;
        for (const PressableButton& each : PressableButtons()) names.push_back(each.button->Name());
        return names;
    }

    // The item must exist and have a cell, so this is of use only after Open.
    bool IsLit(const std::string& id) const {
        return shop->GetItem(id)->GetShopItemUi()->randomUnlockAnimationIndicator->IsActive();
    }

    Ref<ShopController> shop;
};

TEST_F(ShopTest, TogglesSwitchBetweenCategoriesThatEachHaveASelection) {
    Open();
    EXPECT_THAT(VisibleTexts(), ElementsAre("3/7", "Balls"));
    EXPECT_THAT(Pressable(), ElementsAre("plain", "red", "blue", "toggle", "toggle", "toggle"));
    EXPECT_EQ(RectTransform::Of(shop->categories[0].instance->Owner()).OffsetMax().y, -55);
    // The key holds the category's name in lower case with an underscore for the space: "Daily
    // Deals" becomes "daily_deals". The category has a stored selection before it was ever shown.
    EXPECT_EQ(DataCache::GetValue("DravixShopSelectedItem-daily_deals").Value(), "deal");

    // The last pressable button is the third toggle, index 2, which belongs to Hats.
    PressableButtons().back().button->onClick.Raise();
    RunFrames();
    EXPECT_THAT(Pressable(), ElementsAre("cap", "fez", "toggle", "toggle", "toggle"));
    // The page of Hats has no name, so the title falls back to "Items".
    EXPECT_THAT(VisibleTexts(), ElementsAre("3/7", "Items"));
    for (const auto* toggle : Scenes::FindAll<ShopCategoryToggleButton>()) {
        // Only the chosen toggle keeps a white logo; the others take the black of
        // LogoNotSelectedMat.
        EXPECT_EQ(toggle->LogoImg->color == kWhite, toggle->index == 2);
    }

    // A locked item refuses selection, and the same call succeeds once it is unlocked.
    EXPECT_FALSE(shop->SelectItem("fez"));
    EXPECT_TRUE(shop->UnlockItem("fez", false) && shop->SelectItem("fez"));
    // Asked without a category, the shop still answers with the selection of Main, although Hats
    // is on display and has just changed its own.
    EXPECT_EQ(shop->GetSelectedItem()->id, "plain");
    // The category is found although its name is written "Main"; page index 1 is its second page.
    shop->OpenShopOnCategory("main", 1);
    EXPECT_EQ(shop->GetCurrentPageName(), "More balls");
}

TEST_F(ShopTest, AStoredSelectionThatCannotBeUsedFallsBackToTheDefault) {
    DataCache::CacheValue("DravixShopItemUnlocked-red", true);
    DataCache::CacheValue("DravixShopItemUnlocked-plain", true);
    DataCache::CacheValue("DravixShopSelectedItem-main", "red");
    // Each value fails for its own reason: "gone" is no item, "fez" is still locked, and "plain"
    // is unlocked but belongs to Main. Red in Main is a valid selection and must survive each
    // round.
    for (const char* stored : {"gone", "fez", "plain"}) {
        // Stored before the restart, so that the next shop finds it while opening.
        DataCache::CacheValue("DravixShopSelectedItem-hats", stored);
        Restart();
        Open();
        EXPECT_EQ(shop->GetSelectedItem("Hats")->id, "cap") << stored;
        EXPECT_EQ(shop->GetSelectedItem("Main")->id, "red") << stored;
    }
}

TEST_F(ShopTest, LockingTheSelectedItemSelectsTheDefault) {
    Open();
    shop->UnlockAllItems();
    shop->SelectItem("red");
    // Selected is a status of its own, so a selected item does not count as unlocked here.
    EXPECT_FALSE(shop->IsItemUnlocked("red"));
    shop->LockAllItems();
    EXPECT_EQ(shop->GetItem("red")->Status(), ShopItemStatus::Locked);
    // Locking everything still leaves a selection: the default item ends up selected, not locked.
    EXPECT_EQ(shop->GetItem("plain")->Status(), ShopItemStatus::Selected);
}

TEST_F(ShopTest, ABadgeWaitsForTheNextVisitAndIsThenForgotten) {
    Open();
    // The true argument marks the item as new. As its category is already on display, the badge
    // stays hidden while the count goes up.
    shop->UnlockItem("red", true);
    const SceneObject& badge = *shop->GetItem("red")->GetShopItemUi()->notificationUIImage;
    EXPECT_FALSE(badge.IsActive());
    EXPECT_EQ(shop->GetNbNewItems(), 1);
    shop->ShowCategory(1);
    shop->ShowCategory(0);
    RunFrames();
    EXPECT_TRUE(badge.IsActive());
    // Showing the badge uses up the mark, so the count is 0 while the badge can still be seen.
    EXPECT_EQ(shop->GetNbNewItems(), 0);
}

TEST_F(ShopTest, ARebuildReusesTheCellsUnlessItIsForced) {
    Open();
    const Ref<ShopItemUI> cell = shop->GetItem("red")->GetShopItemUi();
    shop->CreateItemsUI(false);
    EXPECT_EQ(shop->GetItem("red")->GetShopItemUi(), cell);
    shop->MultiPages = false;
    shop->CreateItemsUI(true);
    // A forced rebuild destroys the old cells, which empties the reference.
    EXPECT_FALSE(cell);
    // With MultiPages off, each page receives all items: 4 pages (two in Main, one each in Daily
    // Deals and Hats) times 7 items make 28 cells. Most are in hidden categories, hence the search
    // among inactive objects.
    EXPECT_EQ(Scenes::FindAll<ShopItemUI>(Search::IncludeInactive).size(), 4u * 7);
}

TEST_F(ShopTest, TheRouletteDrawsFromTheShownPageAndNeverEndsOnTheLastLight) {
    Open();
    UnlockRandomItemButton& roulette = *Scenes::Find<UnlockRandomItemButton>();
    // On the first page plain is already unlocked, so red and blue are the candidates.
    roulette.Onclick();
    std::string lastLit;
    int changes = 0;
    while (roulette.IsRolling()) {
        // While it rolls, no button can be pressed.
        EXPECT_THAT(Pressable(), ElementsAre());
        const std::string lit = IsLit("red") ? "red" : IsLit("blue") ? "blue" : "";
        // Frames with no light, or with the same light as before, are not counted; only a move to
        // the other cell is.
        if (!lit.empty() && lit != lastLit) {
            ++changes;
            lastLit = lit;
        }
        RunFrames();
    }
    EXPECT_EQ(changes, roulette.nbRepeat) << "Each step lights the other one";
    // The 3 defaults and the prize. The light last rested on the item that was not won, and
    // autoSelectItem is false, so plain stays selected.
    EXPECT_EQ(shop->GetNbUnlockedItems(), 4);
    EXPECT_FALSE(shop->GetItem(lastLit)->IsUnlocked());
    EXPECT_EQ(shop->GetSelectedItem()->id, "plain");

    // Only one candidate is left, so its light comes on at once, before a frame has run.
    roulette.Onclick();
    EXPECT_TRUE(IsLit(lastLit));
    RunSeconds(0.5);
    // With a single candidate, autoSelectItem being false makes no difference.
    EXPECT_EQ(shop->GetSelectedItem()->id, lastLit) << "The only candidate is always selected";
    EXPECT_FALSE(IsLit(lastLit));
}

TEST_F(ShopTest, WithNoStepsTheRouletteShowsItsPrizeAfterItsFirstWaitWithoutALight) {
    Open();
    UnlockRandomItemButton& roulette = *Scenes::Find<UnlockRandomItemButton>();
    roulette.nbRepeat = 0;
    roulette.Onclick();
    // The unlock is recorded as the roll begins, while the cell and the counter still show the old
    // state until the wait is over.
    EXPECT_EQ(shop->GetNbUnlockedItems(), 4) << "The prize is kept from the start";
    const std::string prize = shop->GetItem("red")->IsUnlocked() ? "red" : "blue";
    // The wait ends between 0.3 and 0.5 seconds: the first look finds the lock and "3/7", the
    // second finds "4/7".
    RunSeconds(0.3);
    EXPECT_FALSE(IsLit("red") || IsLit("blue"));
    EXPECT_TRUE(shop->GetItem(prize)->GetShopItemUi()->LockedUIHolder->IsActive());
    EXPECT_EQ(shop->NbItemsUnlockedText->GetText(), "3/7");
    RunSeconds(0.2);
    EXPECT_FALSE(roulette.IsRolling());
    EXPECT_FALSE(shop->GetItem(prize)->GetShopItemUi()->LockedUIHolder->IsActive());
    EXPECT_EQ(shop->NbItemsUnlockedText->GetText(), "4/7");
}

TEST_F(ShopTest, OnOnePageForAllTheRouletteStillDrawsByThePageIndexShown) {
    Open(false);
    UnlockRandomItemButton& roulette = *Scenes::Find<UnlockRandomItemButton>();
    for (int roll = 0; roll < 3; ++roll) {
        roulette.Onclick();
        // Long enough for a roll to finish before the next one starts.
        RunSeconds(6);
    }
    EXPECT_TRUE(shop->GetItem("red")->IsUnlocked() && shop->GetItem("blue")->IsUnlocked());
    // Gold shares the page on screen but has pageIndex 1 while index 0 is shown, so it is not
    // drawn. After three rolls nothing is left to win and the button is switched off.
    EXPECT_FALSE(shop->GetItem("gold")->IsUnlocked());
    EXPECT_FALSE(roulette.Owner().GetComponent<Button>()->interactable);
}

TEST_F(ShopTest, APremiumItemShowsItsPriceLabelButCannotBeBought) {
    Open();
    ShopItem& gold = *shop->GetItem("gold");
    const ShopItemUI& cell = *gold.GetShopItemUi();
    // The premium holder takes the place of the ordinary lock; the two are not shown together.
    EXPECT_TRUE(cell.PremiumLockedUIHolder->IsActive());
    EXPECT_FALSE(cell.LockedUIHolder->IsActive());
    EXPECT_EQ(cell.premiumTextPrice->inAppName, "gold.pack");

    gold.OnClick();
    // The click reports an error line and leaves the item locked. Taking the line keeps TearDown
    // from failing.
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("KV_IAP disabled!")));
    EXPECT_EQ(gold.Status(), ShopItemStatus::Locked);
    EXPECT_THROW(ShopItem::BuyProduct("gold.pack").Result(), std::runtime_error);

    // Unlocking directly needs no purchase and removes the price.
    gold.Unlock(false);
    EXPECT_FALSE(cell.PremiumLockedUIHolder->IsActive());
}

TEST_F(ShopTest, AnimatedAnd3DItemsLoadAndUnlockLikeAnyOther) {
    WriteContent("model.yaml", "name: Model");
    WriteContent(
        "resources/Flame.yaml",
        "ShopItem2DAnimated: {id: flame, cellLockedTrigger: Dim, cellAnimatorController: {states: {Idle: {}}}}");
    // The template key fills templateObject. Cube and top name the same model, so their templates
    // compare equal below.
    WriteContent("resources/Cube.yaml", "ShopItem3D: {id: cube, template: model, cameraSettings: {fieldOfView: 20}}");
    WriteContent("resources/Top.yaml", "ShopItem3DAnimated: {id: top, template: model, cellLockedTrigger: Still}");
    Open();
    const auto flame = Resources::Load<ShopItem2DAnimated>("Flame");
    const auto cube = Resources::Load<ShopItem3D>("Cube");
    const auto top = Resources::Load<ShopItem3DAnimated>("Top");
    ASSERT_TRUE(flame && cube && top);
    EXPECT_TRUE(flame->cellAnimatorController);
    EXPECT_EQ(flame->cellLockedTrigger, "Dim");
    EXPECT_EQ(cube->cameraSettings.fieldOfView, 20);
    EXPECT_EQ(top->cellLockedTrigger, "Still");
    EXPECT_EQ(top->templateObject, cube->templateObject);

    // The element type is written out because three different pointer types would not let it be
    // deduced. None of these items is in the shop's own list, yet they store their unlocking under
    // the same kind of key.
    for (GenericShopItem* item : std::initializer_list<GenericShopItem*>{flame.get(), cube.get(), top.get()}) {
        EXPECT_TRUE(item->Unlock(true));
        // The false is the answer for a missing key, so an unlock that was not stored fails here.
        EXPECT_TRUE(DataCache::GetValue("DravixShopItemUnlocked-" + item->id, false).ToBool()) << item->id;
        item->Lock();
        EXPECT_EQ(item->Status(), ShopItemStatus::Locked) << item->id;
    }
}

TEST_F(ShopTest, AnItemDescribesAndCopiesItself) {
    Open();
    const ShopItem& red = *shop->GetItem("red");
    EXPECT_THAT(red.ToString(), testing::StartsWith("ShopItem\n{\n\tString id = red\n"));
    EXPECT_EQ(red.ToType(TypeOf<ShopItem>())->itemName, "Red");
    // Copying to a type that the item is not throws instead of giving a partly filled object.
    EXPECT_THROW(red.ToType(TypeOf<ShopItem3DAnimated>()), std::invalid_argument);
}

TEST_F(ShopTest, AModelStandsOnItsContainersHolder) {
    WriteContent("model.yaml", "name: Model");
    WriteContent("stand.yaml", "{Shop3DItemContainer: {holder: Top}, children: [{name: Top, at: [0, 2, 0]}]}");
    auto& previews = ShopRendererController::GetOrCreateRenderer("Previews", true, false, false);
    const ShopRendererController::Subject subject{Template<>("model"), Template<Shop3DItemContainer>("stand")};
    const auto settings = std::make_shared<CameraSettings>();

    const auto renderer = previews.GetOrCreateRendererFor(subject, Vector2(64), {}, settings);
    EXPECT_EQ(renderer->rootObject()->name, renderer->id + " Container");
    // The renderer's place in the line-up is subtracted, which leaves only the holder's offset.
    EXPECT_EQ(renderer->object3D->GetTransform().Position() - renderer->rootObject()->GetTransform().Position(),
              Vector3(0, 2, 0));
    EXPECT_EQ(previews.GetOrCreateRendererFor(subject, Vector2(64), {}, settings), renderer);
    // The true argument asks for a new renderer even though one matches.
    EXPECT_NE(previews.GetOrCreateRendererFor(subject, Vector2(64), true, settings), renderer);

    // A container without a model gets nothing from GetOrCreateRendererFor, but
    // SubCreateRendererFor still builds the container, named after the renderer's id.
    const ShopRendererController::Subject emptyStand{{}, subject.containerTemplate};
    EXPECT_EQ(previews.GetOrCreateRendererFor(emptyStand, Vector2(64)), nullptr);
    previews.SubCreateRendererFor(std::make_shared<ShopSpecificRenderItem>("empty", previews), emptyStand, nullptr);
    EXPECT_EQ(previews.GetRenderer("empty")->rootObject()->name, "empty Container");
}

}  // namespace
}  // namespace Dravix::Shop
