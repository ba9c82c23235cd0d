/*
 * Runs the gun shop around one index, selected: Open and the arrow handlers move it, and Update
 * redraws the texts, the buttons and the row from it every frame, so the handlers needn't touch
 * the display. Purchases and the gun in use are kept by ShopLedger. An unlock by video takes two
 * steps: the click stores the item's name, and GrantVideoUnlock later records the purchase under
 * it.
 */
#include "games/stairs_shooter/shop_gui.h"

#include "common/casual/game_state_manager.h"
#include "common/casual/score_store.h"
#include "common/casual/screen_manager.h"
#include "games/stairs_shooter/main_menu_gui.h"
#include "games/stairs_shooter/sounds_manager.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/core/game_object.h"
#include "platform/ui/rect_transform.h"
#include "platform/ui/text.h"
#include "shell/global_value.h"
#include "shell/service.h"

namespace sg::stairs {

namespace {
constexpr float kRowSpacing = 380;  // reference units between two pictures of the row
}  // namespace

Ref<ShopGUI> ShopGUI::instance;
std::string ShopGUI::pendingVideoItem_;

ShopGUI::ShopGUI() {
  Expose("onUnlockButtonClick", [this] { onUnlockButtonClick(); });
  Expose("onPlayButtonClick", [this] { onPlayButtonClick(); });
  Expose("OnBackButtonClick", [this] { OnBackButtonClick(); });
  Expose("OnNextButtonClick", [this] { OnNextButtonClick(); });
  Expose("OnPreviousButtonClick", [this] { OnPreviousButtonClick(); });
}

void ShopGUI::Awake() {
  instance = this;
}

// Both stay hidden until an Update finds a selected item and shows the one that fits; with no
// items neither appears.
void ShopGUI::Start() {
  if (unlockButton)
    unlockButton->SetActive(false);
  if (playButton)
    playButton->SetActive(false);
}

// Translates for display only; the English name remains the key for the ledger. An unknown name
// gives an empty label.
std::string ShopGUI::SetSelectedItemTextName(std::string_view itemName) {
  if (itemName == "Pistol")
    return "手枪";
  if (itemName == "Revolver")
    return "左轮手枪";
  if (itemName == "Uzi")
    return "冲锋枪";
  if (itemName == "Shotgun")
    return "散弹枪";
  return {};
}

// The pointer leads into items, so it must not be kept across a change to that vector.
const casual::ShopItemInfo* ShopGUI::selectedItem() const {
  if (selected < 0 || selected >= int(items.size()))
    return nullptr;
  return &items[size_t(selected)];
}

void ShopGUI::Open() {
  // The row opens on the gun the climber carries.
  const std::string inUse = casual::ShopLedger::ItemInUse(items);
  // If no item matches, the previous selection stays.
  for (size_t i = 0; i < items.size(); ++i) {
    if (items[i].name == inUse)
      selected = int(i);
  }
  gameObject().SetActive(true);
  if (casual::GameStateManager::instance)
    casual::GameStateManager::instance->OpenShop();
}

void ShopGUI::Close() {
  if (casual::GameStateManager::instance)
    casual::GameStateManager::instance->CloseShop();
  gameObject().SetActive(false);
}

void ShopGUI::Update() {
  const casual::ShopItemInfo* item = selectedItem();
  if (item == nullptr)
    return;
  const bool unlocked = casual::ShopLedger::IsUnlocked(*item);
  if (selectedItemText)
    selectedItemText->text = SetSelectedItemTextName(item->name);
  if (selectedItemPriceText) {
    selectedItemPriceText->text = std::to_string(item->price);
    selectedItemPriceText->gameObject().SetActive(!unlocked);
  }
  if (bottomSpecialPointImage)
    bottomSpecialPointImage->SetActive(!unlocked);
  if (specialPointsText)
    specialPointsText->text = std::to_string(casual::ScoreStore::coins());
  if (unlockButton)
    unlockButton->SetActive(!unlocked);
  if (playButton)
    playButton->SetActive(unlocked);
  LayOutRow();
}

void ShopGUI::LayOutRow() {
  for (size_t i = 0; i < itemPictures.size(); ++i) {
    GameObject* picture = itemPictures[i];
    if (picture == nullptr)
      continue;
    // With item 1 selected, pictures 0, 1 and 2 land at x = -380, 0 and 380; their height is left
    // alone.
    const int offset = int(i) - selected;
    if (auto* rect = picture->GetComponent<RectTransform>())
      rect->anchoredPosition = {float(offset) * kRowSpacing, rect->anchoredPosition.y};
    picture->transform().SetLocalScale(Vec3::One() * (offset == 0 ? 1.0f : 0.7f));
    // The pictures, locks and items are separate lists, so the index is checked against each one.
    if (i < itemLocks.size() && itemLocks[i] && i < items.size())
      itemLocks[i]->SetActive(!casual::ShopLedger::IsUnlocked(items[i]));
  }
}

void ShopGUI::onUnlockButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  const casual::ShopItemInfo* item = selectedItem();
  // An item already owned stops here, before Buy could be asked for it again.
  if (item == nullptr || casual::ShopLedger::IsUnlocked(*item))
    return;
  // Any other result falls through to the video offer or, where videos are off, to the toast.
  if (casual::ShopLedger::Buy(*item) == casual::ShopLedger::BuyResult::kBought)
    return;
  if (GlobalValue::VideoAppear() == 1) {
    // Stored before the call, so a reward that arrives during it finds the name. A later request
    // replaces an earlier one.
    pendingVideoItem_ = item->name;
    if (service)
      service->CallVideo(kUnlockVideo);
    return;
  }
  if (service)
    service->CallShowToast("金币不足");
}

void ShopGUI::GrantVideoUnlock() {
  if (pendingVideoItem_.empty())
    return;
  casual::ShopLedger::RecordPurchase(pendingVideoItem_);
  // Clearing the name makes a repeated reward do nothing.
  pendingVideoItem_.clear();
}

void ShopGUI::onPlayButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  if (MainMenuGUI::instance)
    MainMenuGUI::instance->gameObject().SetActive(true);
  Close();
  // Close leaves selected as it was, so the item can still be read here.
  if (const casual::ShopItemInfo* item = selectedItem())
    casual::ShopLedger::SetItemInUse(item->name);
}

// Unlike the play button, this leaves the gun in use unchanged, so browsing alone has no effect on
// it.
void ShopGUI::OnBackButtonClick() {
  if (SoundsManager::instance)
    SoundsManager::instance->PlayMenuButtonSound();
  if (MainMenuGUI::instance)
    MainMenuGUI::instance->gameObject().SetActive(true);
  Close();
}

void ShopGUI::OnNextButtonClick() {
  // The row stops at its ends and doesn't wrap; with no items, 1 < 0 fails and nothing moves.
  if (selected + 1 < int(items.size()))
    ++selected;
}

void ShopGUI::OnPreviousButtonClick() {
  if (selected > 0)
    --selected;
}

}  // namespace sg::stairs
