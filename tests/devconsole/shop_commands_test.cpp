/*
 * Runs the console's shop commands through their menus and compares the result with the shop's own
 * item states and with the ball model in the scene. SetItem fills in the command's form row by
 * row, and WornSkin reads the name of the model under the skin controller. Together they show that
 * a change of status also changes what the ball wears. The last test repeats this across scene
 * reloads.
 */
#include "devconsole/console_test.h"
#include "engine/scene/scenes.h"
#include "game/skins/ball_skin_controller.h"
#include "shop/shop_controller.h"

namespace Testing {
namespace {

using Dravix::Shop::ShopController;
using Dravix::Shop::ShopItem;
using Dravix::Shop::ShopItemStatus;

class ShopCommandsTest : public ConsoleTest {
protected:
    void SetUp() override { Start(); }

    static ShopController& Shop() { return *ShopController::Instance(); }
    static ShopItem& Item(const std::string& id) { return *Shop().GetItem(id); }

    /// The name of the ball's one model.
    static std::string WornSkin() {
        // Exactly one child is expected, so a skin that was put on without removing the previous
        // one shows up here. An empty list makes at() throw.
        const auto& models = Engine::Scenes::Find<Game::BallSkinController>()->Owner().Children();
        EXPECT_EQ(models.size(), 1u);
        return models.at(0)->name;
    }

    void SetItem(std::string_view id, std::string_view status) {
        Choose("Set Item");
        // Each parameter takes two taps, first its row and then the value to choose. Execute comes
        // last, once both are set.
        for (const auto row : std::vector<std::string_view>{"status", status, "itemId", id, "Execute"}) TapRow(row);
    }
};

TEST_F(ShopCommandsTest, UnlockAllAndLockAll) {
    // The second round starts from the locked state that Lock All left behind, so the items are
    // newly unlocked again. The item classic is never marked as new.
    for (const bool markAsNew : {false, true}) {
        Choose("Unlock All");
        if (markAsNew) TapRow("markItemsAsNew");
        TapRow("Execute");
        for (const auto& item : Shop().items) {
            EXPECT_TRUE(item->IsUnlocked()) << item->id;
            EXPECT_EQ(item->IsNewlyUnlocked(), markAsNew && item->id != "classic") << item->id;
        }

        // With tennis selected, Lock All has to move the selection back to classic as well as lock
        // the rest.
        Shop().SelectItem("tennis");
        Choose("Lock All");
        for (const auto& item : Shop().items) {
            EXPECT_EQ(item->Status(), item->id == "classic" ? ShopItemStatus::Selected : ShopItemStatus::Locked)
                << item->id;
        }
    }
}

TEST_F(ShopCommandsTest, SetItemPutsOneItemIntoEachState) {
    Choose("Set Item");
    TapRow("Execute");  // With no item chosen.
    EXPECT_EQ(Shop().GetNbUnlockedItems(), 1);

    const std::string plain = WornSkin();
    SetItem("tennis", "Unlocked");
    EXPECT_EQ(Item("tennis").Status(), ShopItemStatus::Unlocked);
    EXPECT_TRUE(Item("tennis").IsNewlyUnlocked());
    // Football goes from locked to selected in one step, without being unlocked first.
    SetItem("football", "Selected");
    EXPECT_EQ(Item("football").Status(), ShopItemStatus::Selected);
    EXPECT_NE(WornSkin(), plain);
    // Locking the item that is being worn puts the first skin back on the ball.
    SetItem("football", "Locked");
    EXPECT_EQ(Item("football").Status(), ShopItemStatus::Locked);
    EXPECT_EQ(WornSkin(), plain);
}

TEST_F(ShopCommandsTest, TheShopOutlivesReloadsAlsoWhileItIsOpen) {
    // Football is unlocked now so that the tap near the end can put it on.
    Item("football").Unlock(false);
    SetItem("tennis", "Selected");
    const std::string tennis = WornSkin();
    for (int reload = 0; reload < 5; ++reload) {
        // In the fourth round the data is reset while the shop is open, and the shop is closed
        // only after the reload.
        if (reload == 3) Tap("Shop");
        Choose("Reset Data");
        Wait(1);
        if (reload == 3) Tap("CloseShop");
        EXPECT_EQ(WornSkin(), tennis);
    }
    EXPECT_EQ(Engine::Scenes::FindAll<ShopController>().size(), 1u);

    Tap("Shop");
    Wait(1);
    Tap("football");
    EXPECT_NE(WornSkin(), tennis);
    Tap("CloseShop");
    Wait(1);
    FinishLevel();
}

}  // namespace
}  // namespace Testing
