/*
 * Draws one shop item's cell and passes clicks, selection and unlocking on to the item. SetItem
 * ties cell and item to each other and draws the cell. UpdateUI reads the item's status and hands
 * it to ShowHolders, which picks the holder, and to AutoSetUIForState, which fills the texts and
 * the picture. ShowBadge runs beside this from OnEnable, and shares the item's newly-unlocked mark
 * with EnableNewItemNotificationUI and AnimateUnlock.
 */
#include "shop/views/shop_item_ui.h"

#include "ads/ui/in_app_purchase_price_text_setter.h"
#include "engine/animation/animator.h"
#include "engine/reflect/type_builder.h"
#include "engine/ui/image.h"
#include "engine/ui/raw_image.h"
#include "engine/ui/text.h"
#include "shell/core/scene/scene_object_extensions.h"
#include "shell/core/ui/color_extensions.h"
#include "shell/core/ui/ui_extensions.h"
#include "shop/shop_controller.h"
#include "shop/shop_log.h"

namespace Dravix::Shop {

using namespace Engine;
using namespace Shell;
using SceneObjectExtensions::SetActiveIfNeeded;

void ShopItemUI::Describe(TypeBuilder<ShopItemUI>& type) {
    type.Field("nameText", &ShopItemUI::nameText)
        .Field("descriptionText", &ShopItemUI::descriptionText)
        .Field("previewImage", &ShopItemUI::previewImage)
        .Field("CellItemPreviewAnimator", &ShopItemUI::CellItemPreviewAnimator)
        .Field("rawImageToDrawTexture", &ShopItemUI::rawImageToDrawTexture)
        .Field("LockedUIHolder", &ShopItemUI::LockedUIHolder)
        .Field("UnlockedUIHolder", &ShopItemUI::UnlockedUIHolder)
        .Field("SelectedUIHolder", &ShopItemUI::SelectedUIHolder)
        .Field("RewardedLockedUIHolder", &ShopItemUI::RewardedLockedUIHolder)
        .Field("MultiRewardedLockedUIHolder", &ShopItemUI::MultiRewardedLockedUIHolder)
        .Field("PremiumLockedUIHolder", &ShopItemUI::PremiumLockedUIHolder)
        .Field("DravixLockedUIHolder", &ShopItemUI::DravixLockedUIHolder)
        .Field("FacebookLockedUIHolder", &ShopItemUI::FacebookLockedUIHolder)
        .Field("TwitterLockedUIHolder", &ShopItemUI::TwitterLockedUIHolder)
        .Field("InstagramLockedUIHolder", &ShopItemUI::InstagramLockedUIHolder)
        .Field("YoutubeLockedUIHolder", &ShopItemUI::YoutubeLockedUIHolder)
        .Field("multiRewardedCountText", &ShopItemUI::multiRewardedCountText)
        .Field("premiumTextPrice", &ShopItemUI::premiumTextPrice)
        .Field("notificationUIImage", &ShopItemUI::notificationUIImage)
        .Field("randomUnlockAnimationIndicator", &ShopItemUI::randomUnlockAnimationIndicator)
        .Field("linkedItemId", &ShopItemUI::linkedItemId)
        .Method("OnClick", &ShopItemUI::OnClick)
        .Method("SelectItem", &ShopItemUI::SelectItem)
        .Method("UnlockItem", static_cast<bool (ShopItemUI::*)() const>(&ShopItemUI::UnlockItem));
}

// The lookup by id is not kept in _item, so a cell that was given only linkedItemId asks the shop
// again at each call. Callers must be ready for null.
ShopItem* ShopItemUI::Item() const {
    return _item ? _item.Get() : GetShopController()->GetItem(linkedItemId);
}

// UpdateUI comes last because it reads the item through Item(), which would still give the former
// one before _item is set. Setting _item also lets a waiting ShowBadge go on.
void ShopItemUI::SetItem(ShopItem& item) {
    linkedItemId = item.id;
    _item = &item;
    item.SetShopItemUi(this);
    UpdateUI();
}

Ref<ShopController> ShopItemUI::GetShopController() const {
    // Looked up on first use and then kept, which is why the field is mutable. A controller given
    // through SetShopController takes precedence over the singleton.
    if (!_shopController) _shopController = ShopController::Instance();
    return _shopController;
}

bool ShopItemUI::isVisibleonUI() const {
    return Owner().IsActiveInHierarchy() && ShellRectTrasformExtensions::IsVisible(&RectTransform::Of(Owner()));
}

void ShopItemUI::OnClick() {
    if (ShopItem* item = Item()) item->OnClick();
}

bool ShopItemUI::SelectItem() {
    // When there is no item or it refuses to be selected, the badge and the newly-unlocked mark
    // stay as they are.
    if (!Item() || !Item()->Select()) return false;
    EnableNewItemNotificationUI(false);
    return true;
}

bool ShopItemUI::UnlockItem(bool displayNotif) const {
    return Item() && Item()->Unlock(displayNotif);
}

// The animators are only tested here, not played. With at least one of them the item stops
// counting as new; with neither it keeps its mark. An override that plays something must still see
// to the mark.
void ShopItemUI::AnimateUnlock(const Animator* animator, const Animator* animator3D) {
    if (Item() && (animator || animator3D)) Item()->ForgetNewlyUnlocked();
}

void ShopItemUI::EnableNewItemNotificationUI(bool enable) {
    // The mark on the item changes together with the badge, because ShowBadge reads the mark when
    // the cell is next enabled and would otherwise bring back the old state.
    if (const ShopItem* item = Item()) item->SetNewlyUnlocked(enable);
    SetActiveIfNeeded(notificationUIImage, enable);
}

void ShopItemUI::EnableRandomAnimationIndicator(bool enable) {
    SetActiveIfNeeded(randomUnlockAnimationIndicator, enable);
}

void ShopItemUI::UpdateUI() {
    const ShopItem* item = Item();
    // During a hold the cell keeps its old look and the request is not remembered here, so the
    // cell needs another UpdateUI once the hold has ended.
    if (!item || GetShopController()->IsDisplayHeld()) return;
    const ShopItemStatus status = item->Status();
    ShowHolders(*item, status);
    if (multiRewardedCountText) multiRewardedCountText->SetText(std::to_string(item->GetRemainingRewardedToUnlock()));
    if (premiumTextPrice) premiumTextPrice->inAppName = item->iAPBundleId;

    // Only the picture and texts are drawn as unlocked; ShowHolders has already been given the
    // true status. A selected item with the flag on thus shows SelectedUIHolder around the sprite
    // for Unlocked.
    const bool asUnlocked = status == ShopItemStatus::Selected && GetShopController()->useDifferentViewForSelectedItem;
    AutoSetUIForState(asUnlocked ? ShopItemStatus::Unlocked : status);
    ShopLog("Updated item's cell UI: " + item->id);
}

void ShopItemUI::AutoSetUIForState(ShopItemStatus itemStatus) {
    SetUIForState(itemStatus, previewImage, nameText, descriptionText);
}

// The item is this cell's, but the widgets are the caller's, so a larger preview can be filled
// through the cell. Unset widgets are skipped, and the texts are the same for every status.
void ShopItemUI::SetUIForState(ShopItemStatus itemStatus, const Ref<Image>& image, const Ref<Text>& newNameText,
                               const Ref<Text>& newDescriptionText) {
    const ShopItem* item = Item();
    if (!item) return;
    if (newNameText) newNameText->SetText(item->itemName);
    if (newDescriptionText) newDescriptionText->SetText(item->description);
    SetPreviewImageState(itemStatus, image);
}

void ShopItemUI::SetPreviewImageState(ShopItemStatus status, const Ref<Image>& image) const {
    const ShopItem* item = Item();
    if (!item || !image) return;
    image->sprite = item->GetSpriteFor(status);
    // The alpha tells whether the 2D picture is wanted: at 0 the image stays enabled but cannot be
    // seen, so a later call needs only to set the color again.
    image->color =
        ColorExtensions::WithAlpha(item->GetSpriteColorFor(status), item->ShouldEnable2DImageFor(status) ? 1 : 0);
}

Routine ShopItemUI::ShowBadge() {
    // The cell can be enabled before SetItem has been called, so the badge waits for the item.
    co_await Until([this] { return static_cast<bool>(_item); });
    const bool isNew = _item->IsNewlyUnlocked();
    SetActiveIfNeeded(notificationUIImage, isNew);
    if (!isNew) co_return;
    // A new item on a page that is out of view stays new until its cell is wholly on screen. Only
    // then may AnimateUnlock drop the mark.
    co_await Until([this] { return ShellRectTrasformExtensions::IsFullyVisible(&RectTransform::Of(Owner())); });
    AnimateUnlock(CellItemPreviewAnimator.Get(), nullptr);
}

void ShopItemUI::ShowHolders(const ShopItem& item, ShopItemStatus status) const {
    // Both helpers demand the Locked status, so no locked holder stays lit beside the unlocked or
    // selected one. A locked Social item for Facebook lights FacebookLockedUIHolder alone; once
    // unlocked, it lights UnlockedUIHolder alone.
    const auto lockedAs = [&](ShopItemType type) { return status == ShopItemStatus::Locked && item.type == type; };
    const auto leadsTo = [&](ShopItemSocialNetwork network) {
        return lockedAs(ShopItemType::Social) && item.socialNetwork == network;
    };
    SetActiveIfNeeded(UnlockedUIHolder, status == ShopItemStatus::Unlocked);
    SetActiveIfNeeded(SelectedUIHolder, status == ShopItemStatus::Selected);
    SetActiveIfNeeded(LockedUIHolder, lockedAs(ShopItemType::Normal));
    SetActiveIfNeeded(RewardedLockedUIHolder, lockedAs(ShopItemType::Rewarded));
    SetActiveIfNeeded(MultiRewardedLockedUIHolder, lockedAs(ShopItemType::MultiRewarded));
    SetActiveIfNeeded(PremiumLockedUIHolder, lockedAs(ShopItemType::Premium));
    SetActiveIfNeeded(DravixLockedUIHolder, leadsTo(ShopItemSocialNetwork::Dravix));
    SetActiveIfNeeded(FacebookLockedUIHolder, leadsTo(ShopItemSocialNetwork::Facebook));
    SetActiveIfNeeded(TwitterLockedUIHolder, leadsTo(ShopItemSocialNetwork::Twitter));
    SetActiveIfNeeded(InstagramLockedUIHolder, leadsTo(ShopItemSocialNetwork::Instagram));
    SetActiveIfNeeded(YoutubeLockedUIHolder, leadsTo(ShopItemSocialNetwork::Youtube));
}

}  // namespace Dravix::Shop
