/*
 * Plays the skin shop the way a player does, by taps, drags and ads, and checks what was paid,
 * what is owned and what the ball wears. A test starts the game first, since the helpers read the
 * live shop and scene, and then moves on by waiting for game time to pass. Purchases are compared
 * in three places: the shop's records, the model on the ball and the texts on screen. Several
 * tests break a roulette or an ad off midway, and some start the game again to see what was saved.
 */
#include <set>

#include <fmt/core.h>

#include "engine/render/material.h"
#include "engine/render/mesh_renderer.h"
#include "engine/ui/canvas_group.h"
#include "engine/ui/image.h"
#include "engine/ui/rect_transform.h"
#include "engine/ui/text.h"
#include "game/game_events.h"
#include "game/inventory_manager.h"
#include "game/skins/ball_skin_controller.h"
#include "game/skins/shop_button.h"
#include "game/skins/shop_displays.h"
#include "game/skins/sub_shop_controller.h"
#include "game/skins/sub_shop_item.h"
#include "game/skins/unlock_buttons.h"
#include "game/ui/end_game_win_menu.h"
#include "golf_test.h"
#include "shell/core/ui/ui_rotator.h"
#include "shop/views/category_scroll_view_manager.h"
#include "shop/views/shop_item_ui.h"

namespace Game {
namespace {

using namespace Engine;
using testing::Contains;
using testing::Not;

class SkinShopTest : public GolfTest {
protected:
    // Ads work unless a test says otherwise; a test that wants them to fail changes the option and
    // starts the game again.
    SkinShopTest() { options.device.adFailures = 0; }

    static SubShopController& Shop() { return *SubShopController::Instance(); }
    static int Owned() { return Shop().GetNbUnlockedItems(); }
    static int Coins() { return InventoryManager::CoinAmount(); }
    /// A model bears the name of its file, which is its skin's id.
    static std::string Worn() {
        // No model, or an old one left beside the new, gives a text that equals no skin id, so a
        // comparison with an id fails in both cases.
        const auto& models = The<BallSkinController>().Owner().Children();
        return models.size() == 1 ? models.front()->name : "not one model";
    }
    static bool BadgeIsLit() {
        return The<SkinNotificationSticker>().Owner().GetComponent<CanvasGroup>()->alpha > 0.9f;
    }

    void OpenShop() {
        Tap("Shop");
        Wait(0.5);
    }

    // The balance is set before the shop opens, so its buttons and prices are first seen with
    // these coins.
    void StartInShop(int coins) {
        Start();
        InventoryManager::SetCoinAmount(coins);
        OpenShop();
    }

    /// The drag starts on a cell.
    void TurnPage() {
        Drag({430, 330}, {100, 330}, 8);
        Wait(1);
    }

    // The length of the wait decides whether the ad pays: the tests close it after 1 second as
    // skipped, and after the default 4 as watched.
    void WatchAd(double seconds = 4) {
        Wait(seconds);
        Tap("CloseAd");
        Wait(0.5);
    }

    void ReachChest() {
        StartOnPlainCourse();
        // A count of 10 is enough for the chest to be offered. It is set before the winning shot,
        // because finishing the level and tapping Continue already work with it.
        UI::EndGameWinMenu::SetLevelCountSinceFreeSkinPopup(10);
        Shoot(kIntoTheCup);
        Wait(1);
        Tap("Continue");
        Wait(0.5);
    }
};

TEST_F(SkinShopTest, TheFirstRewardLevelPaysASkinAndTheCoinsForAnother) {
    StartOn("reward_01");
    FinishLevel();
    // A new game owns one skin, so the prize makes two. It counts as new and lights the badge but
    // is not put on.
    EXPECT_EQ(Owned(), 2);
    EXPECT_EQ(Shop().GetNbNewItems(), 1);
    EXPECT_EQ(Worn(), "classic");
    EXPECT_TRUE(BadgeIsLit());

    OpenShop();
    Tap("BuySkin");
    Wait(5);
    const std::string bought = Worn();
    EXPECT_NE(bought, "classic");
    EXPECT_EQ(Shop().GetItem(bought)->pageIndex, 0);
    // The level's coins cover the first price, 150, exactly; the button then asks 200 for the next
    // skin.
    EXPECT_EQ(Coins(), 0);
    EXPECT_THAT(Texts(), testing::IsSupersetOf({"3/27", "200", "0"}));
    Tap("CloseShop");
    Wait(0.5);
    EXPECT_FALSE(BadgeIsLit());

    // Starting again shows that the purchase and the choice were saved, not merely held in memory.
    Start();
    EXPECT_EQ(Worn(), bought);
    EXPECT_EQ(Owned(), 3);
}

TEST_F(SkinShopTest, EverySkinHasAPictureAndAModel) {
    Start();
    Shop().UnlockAllItems();
    for (SubShopItem* skin : Shop().GetAllSubShopItem()) {
        skin->Select();
        // No frame runs in between, so Select() has to change the model at once.
        EXPECT_EQ(Worn(), skin->id);
        EXPECT_TRUE(skin->ShouldEnable2DImage() && Ball().Owner().GetComponentInChildren<MeshRenderer>()) << skin->id;
        EXPECT_EQ(skin->GetSubShopItemUI().GetSubShopItem(), skin);
    }
}

TEST_F(SkinShopTest, TheBallKeepsOneStillModelUntilAnotherSkinIsChosen) {
    WriteContent("templates/skins/spinner.yaml", "{UIRotator: {}, children: [{use: templates/skins/football}]}");
    Start();
    Shop().UnlockAllItems();
    SubShopItem& football = *Shop().GetSubShopItem("football");
    // Football now points at a template whose root carries a rotator. The model is named after
    // that file, hence "spinner", and must lose the rotator when it is worn.
    football.ballModelTemplate = Template<>("templates/skins/spinner");
    football.Select();
    EXPECT_EQ(Worn(), "spinner");
    const Ref<SceneObject> model = The<BallSkinController>().Owner().Children().front();
    EXPECT_FALSE(model->GetComponent<Dravix::Shell::UIRotator>());

    football.Select();
    // Compares the objects and not their names, since a rebuilt model would bear the same name.
    EXPECT_EQ(The<BallSkinController>().Owner().Children().front(), model.Get()) << "the same skin is no new choice";
}

TEST_F(SkinShopTest, TheShopButtonNeverShowsAPictureTwiceInARow) {
    Start();
    auto& button = The<HomeSkinButtonDisplay>();
    const Image& picture = *button.Owner().GetComponent<Image>();
    std::set<const Sprite*> shown;
    for (int change = 0; change < 40; ++change) {
        const auto before = picture.sprite;
        button.ChangeSkin();
        ASSERT_TRUE(picture.sprite);
        EXPECT_NE(picture.sprite, before);
        shown.insert(picture.sprite.get());
    }
    // Two pictures shown in turn would pass every check in the loop; the count of different
    // sprites rules that out.
    EXPECT_GT(shown.size(), 10u);

    // Leaves the shop with its first skin only, and keeps the full list to put back.
    const auto all = std::exchange(Shop().items, {Shop().items.front()});
    SceneObject& lone = SceneObject::Create("Lone", button.Owner().Parent());
    const Image& lonePicture = lone.AddComponent<Image>();
    auto& loneButton = lone.AddComponent<HomeSkinButtonDisplay>();
    RunFrames();
    // The full list returns before ChangeSkin(), so the picture stays only if the display still
    // uses the list it found in its first frames.
    Shop().items = all;
    const auto only = lonePicture.sprite;
    loneButton.ChangeSkin();
    EXPECT_TRUE(only && lonePicture.sprite == only) << "a single skin stays";
}

TEST_F(SkinShopTest, TurningAPageRecoloursTheShop) {
    StartInShop(0);
    TurnPage();
    const auto& colors = The<DynamicColorController>();
    // Pages count from 0, so one turn from the first page leads to index 1.
    const Color page = colors.pageColors.at(1);
    EXPECT_EQ(The<Dravix::Shop::CategoryScrollViewManager>().pageTitleText->color, page);
    EXPECT_EQ(colors.background->color, page);
    EXPECT_EQ(colors.backgroundGradient->color, colors.pageColorsGradient.at(1));
    EXPECT_EQ(colors.randomUnlockSelectionMaterial->color, page);
}

TEST_F(SkinShopTest, EachTypeOfCellUnlocksByTouch) {
    StartInShop(0);
    Tap("football");
    EXPECT_THAT(Texts(), Contains("Football"));
    Tap("bowling");
    WatchAd(1);
    EXPECT_EQ(Owned(), 1) << "A preview and a skipped ad give nothing";
    // The first tap brings the ad that pays for the skin; the second touches a cell that is by
    // then unlocked, after which the skin must be worn.
    Tap("bowling");
    WatchAd();
    Tap("bowling");
    EXPECT_EQ(Worn(), "bowling");

    // This cell asks for no ad: the tap sends an address to the browser and the skin is unlocked.
    Tap("baseball");
    Wait(1);
    EXPECT_TRUE(Shop().IsItemUnlocked("baseball"));
    EXPECT_EQ(Outbox("browser").at(0)["url"].Value(), "https://www.dravix.example");

    TurnPage();
    EXPECT_EQ(Shop().GetCurrentPageIndex(), 1);
    // The drag began on a cell, and a click there would have put another name in the preview.
    EXPECT_THAT(Texts(), Contains("Bowling Ball")) << "The drag clicked a cell";
    // The panda takes two ads: one remains after the first, none after the second, and it stays
    // locked until then.
    for (const int left : {1, 0}) {
        EXPECT_FALSE(Shop().IsItemUnlocked("panda"));
        Tap("panda");
        WatchAd();
        EXPECT_EQ(Shop().GetItem("panda")->GetRemainingRewardedToUnlock(), left);
    }
    EXPECT_TRUE(Shop().IsItemUnlocked("panda"));
}

TEST_F(SkinShopTest, ACoinIsSpentOnlyForASkin) {
    // One coin short of the first price, 150.
    StartInShop(149);
    Tap("BuySkin");
    Wait(5);
    EXPECT_EQ(Coins(), 149);
    EXPECT_EQ(Owned(), 1);

    InventoryManager::SetCoinAmount(10'000);
    // The position is taken once and touched blindly, because the button goes away when the page
    // has nothing left to sell.
    const Vector2 button = RectTransform::Of(The<UnlockRandomItemCoins>().Owner()).GetTransform().Position();
    // A drag of no length is a touch. Many of these land while a roulette rolls or after the last
    // sale, and none of those may cost anything.
    for (int touch = 0; touch < 1500; ++touch) Drag(button, button);
    // The first skin and eight bought ones make 9; the eight prices add up to 2,650, which leaves
    // 7,350 coins.
    EXPECT_EQ(Owned(), 9);
    EXPECT_EQ(Coins(), 10'000 - (150 + 200 + 250 + 300 + 350 + 400 + 500 + 500));
    EXPECT_THAT(Buttons(), Not(Contains("BuySkin")));
    // Being sold out concerns one page only; the next still offers its own skins.
    TurnPage();
    EXPECT_THAT(Buttons(), Contains("BuySkin"));
}

TEST_F(SkinShopTest, ARouletteThatLandsOrIsCutShortShowsItsPrizeWorn) {
    // Four ways for a roulette to end: it runs out, the game loses focus, the shop closes, or the
    // game starts anew. Each must leave the same result.
    const std::function<void()> ends[] = {
        [&] { Wait(5); },
        [&] { SetFocus(false), SetFocus(true); },
        [&] { Shop().CloseShop(), Wait(0.5), OpenShop(); },
        [&] { Start(), OpenShop(); },
    };
    // Enough for the four turns, which cost 150, 200, 250 and 300, or 900 in all.
    StartInShop(1000);
    for (const auto& end : ends) {
        const int owned = Owned();
        const std::string worn = Worn();
        Tap("BuySkin");
        Wait(0.6);
        EXPECT_THAT(Buttons(), testing::IsEmpty());
        end();
        EXPECT_EQ(Owned(), owned + 1);
        const Dravix::Shop::ShopItem& prize = *Shop().GetSelectedItem();
        EXPECT_NE(prize.id, worn);
        EXPECT_EQ(Worn(), prize.id);
        EXPECT_THAT(Texts(), Contains(fmt::format("{}/27", owned + 1)));
        EXPECT_THAT(Texts(), Contains(prize.itemName)) << "The preview";
        EXPECT_TRUE(prize.GetShopItemUi()->SelectedUIHolder->IsActive());
        EXPECT_TRUE(Shop().GetItem(worn)->GetShopItemUi()->UnlockedUIHolder->IsActive());
        EXPECT_THAT(Buttons(), Contains("CloseShop"));
        // Time for a whole roulette, so that one which went on behind the scenes would show itself
        // by giving a second skin.
        Wait(5);
        EXPECT_EQ(Owned(), owned + 1);
    }
}

TEST_F(SkinShopTest, ARouletteKilledAtAnyMomentHasGivenOneSkinForItsPrice) {
    const auto rolling = [] {
        return std::ranges::any_of(Scenes::FindAll<Dravix::Shop::UnlockRandomItemButton>(),
                                   &Dravix::Shop::UnlockRandomItemButton::IsRolling);
    };
    // What the shop shows of the skins owned: the count, the preview, and the look of each cell.
    const auto shown = [] {
        std::string screen = Shop().NbItemsUnlockedText->GetText() + ", " + Shop().SelectedItemNameText->GetText();
        for (const auto* cell : Scenes::FindAll<Dravix::Shop::ShopItemUI>()) {
            // Six digits for each cell. A part that a cell lacks counts as 0, so two screens can
            // be compared as plain text.
            for (const auto& holder : {cell->LockedUIHolder, cell->RewardedLockedUIHolder, cell->DravixLockedUIHolder,
                                       cell->UnlockedUIHolder, cell->SelectedUIHolder, cell->notificationUIImage}) {
                screen += holder && holder->IsActive() ? '1' : '0';
            }
        }
        return screen;
    };
    // Reads the shop's records and not its screen, since the two may differ while the roulette
    // rolls.
    const auto ownedIds = [] {
        std::set<std::string> ids;
        for (const auto& skin : Shop().items) {
            if (skin->IsUnlocked()) ids.insert(skin->id);
        }
        return ids;
    };
    StartInShop(10'000);
    for (const bool byAd : {false, true}) {
        for (const double moment : {2.5, 1.5, 0.3, 0.0}) {  // The last turn of all has one skin left to draw.
            SCOPED_TRACE(testing::Message() << moment << " s into the roulette, by ad: " << byAd);
            const auto owned = ownedIds();
            const int coins = Coins();
            // Read before the tap, as the price rises with each purchase.
            const int price = byAd ? 0 : The<UnlockRandomItemCoins>().SkinPrice();
            const std::string before = shown();
            if (byAd) {
                Tap("FreeRandomSkin");
                // WatchAd() is not used here, because its closing wait would eat into the roulette
                // that is being timed.
                Wait(4);
                Tap("CloseAd");
            } else {
                Tap("BuySkin");
            }
            double waited = 0;
            for (const double look : {0.0, 0.3, 1.2, 1.5, 2.5}) {
                if (look > moment) break;
                // Waits only for the time since the last look. For a moment of 1.5 the waits are
                // 0, 0.3, 0.9 and 0.3 seconds, and the loop leaves before 2.5.
                Wait(look - std::exchange(waited, look));
                // Without a rolling roulette the comparison below would prove nothing, so the test
                // stops here.
                ASSERT_TRUE(rolling());
                EXPECT_EQ(shown(), before) << "The prize shows " << look << " s in";
            }
            // With a moment of 0.0 the game dies as soon as the roulette is seen rolling, so price
            // and prize must be saved by its beginning, not at its end.
            Kill();
            Start();
            EXPECT_EQ(Owned(), std::ssize(owned) + 1);
            EXPECT_EQ(Coins(), coins - price);
            const std::string& worn = Shop().GetSelectedItem()->id;
            EXPECT_FALSE(owned.contains(worn)) << "The prize is worn";
            EXPECT_EQ(Worn(), worn);
            OpenShop();
        }
    }
}

TEST_F(SkinShopTest, AnAdTurnsTheRouletteOnlyIfItIsWatched) {
    StartInShop(0);
    for (const auto& [seconds, owned] : {std::pair(1, 1), {4, 2}}) {
        Tap("FreeRandomSkin");
        WatchAd(seconds);
        Wait(5);
        EXPECT_EQ(Owned(), owned);
    }
    // With no ad to be had, the button that needs one must not be offered at all.
    options.device.adFailures = 1;
    StartInShop(0);
    EXPECT_THAT(Buttons(), Not(Contains("FreeRandomSkin")));
}

TEST_F(SkinShopTest, AnAdThatPaysAfterTheShopHasClosedGivesASkinWorn) {
    StartInShop(0);
    const std::string worn = Worn();
    Tap("FreeRandomSkin");
    // The shop closes while the ad is still up, so the reward comes when no roulette can be
    // watched. The skin must be there within the half second that WatchAd() waits after closing
    // the ad.
    Shop().CloseShop();
    WatchAd();
    EXPECT_EQ(Owned(), 2);
    const Dravix::Shop::ShopItem& prize = *Shop().GetSelectedItem();
    EXPECT_NE(prize.id, worn);
    EXPECT_EQ(Worn(), prize.id);
    OpenShop();
    EXPECT_THAT(Texts(), Contains("2/27"));
    EXPECT_THAT(Texts(), Contains(prize.itemName));
}

TEST_F(SkinShopTest, ADragThatBeganBeforeTheShopOpenedShootsNothing) {
    StartOnPlainCourse();
    WaitUntilReady();
    // Opens the shop in the middle of the drag, at the moment when aiming starts, so the release
    // finds it open and must not move the ball.
    GameEvents::Get().OnStartAiming.Add([] { Shop().OpenShop(); });
    Golfer::Shoot(kIntoTheCup);
    EXPECT_FALSE(Ball().IsTraveling);
    EXPECT_FALSE(PlayerController::Instance()->CanShoot());
    Tap("CloseShop");
    EXPECT_TRUE(PlayerController::Instance()->CanShoot());
}

TEST_F(SkinShopTest, TheChestGivesASkinForAWatchedAdAndTakesOneAnswer) {
    ReachChest();
    Tap("GetSkin");
    // A skipped ad gives nothing but leaves the chest open, so it can be answered again.
    WatchAd(1);
    EXPECT_EQ(Owned(), 1);

    Tap("GetSkin");
    // Only the first answer counts. Had this refusal been taken, the game would have moved on and
    // would not be in EndWin after the ad.
    Tap("NoThanks");
    Tap("GetSkin");
    WatchAd();
    EXPECT_EQ(State(), GameStates::EndWin);
    Tap("Continue");
    Wait(2);
    EXPECT_EQ(Owned(), 2);
    // The chest draws from the second page, and the shop then opens at that page to show the
    // prize.
    EXPECT_EQ(Shop().GetItem(Worn())->pageIndex, 1);
    EXPECT_TRUE(Shop().IsOpen());
    EXPECT_EQ(Shop().GetCurrentPageIndex(), 1);
    EXPECT_EQ(UI::EndGameWinMenu::LevelCountSinceFreeSkinPopup(), 1);
}

TEST_F(SkinShopTest, WithEveryFreeSkinOwnedTheChestIsNeverOfferedAndTheCountGoesOn) {
    StartOnPlainCourse();
    for (const auto& item : Shop().GetAllItems()) {
        if (item->pageIndex == SubShopController::kFreeSkinPage) item->Unlock(false);
    }
    // The same count brings the chest in ReachChest(); here nothing is left to give, so Continue
    // leads straight to the next level and the count becomes 11 instead of starting again.
    UI::EndGameWinMenu::SetLevelCountSinceFreeSkinPopup(10);
    Shoot(kIntoTheCup);
    Wait(1);
    Tap("Continue");
    Wait(0.5);
    EXPECT_THAT(Buttons(), Not(Contains("GetSkin")));
    EXPECT_EQ(Level(), "classic_02");
    EXPECT_EQ(UI::EndGameWinMenu::LevelCountSinceFreeSkinPopup(), 11);
}

TEST_F(SkinShopTest, RefusingTheChestContinuesOnce) {
    ReachChest();
    const int level = Classic().LevelIndex();
    Tap("NoThanks");
    // Two late taps on a chest already refused: they must neither skip a second level nor start an
    // ad.
    Golfer::Tap("NoThanks");
    Golfer::Tap("GetSkin");
    Wait(2);
    EXPECT_EQ(Classic().LevelIndex(), level + 1);
    EXPECT_THAT(Buttons(), Not(Contains("CloseAd")));
    EXPECT_EQ(Owned(), 1);
}

}  // namespace
}  // namespace Game
