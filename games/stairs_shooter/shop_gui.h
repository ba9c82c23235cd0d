#pragma once

#include <string>
#include <vector>

#include "common/casual/shop_ledger.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {
class Service;
class Text;
}  // namespace sg

namespace sg::stairs {

// The gun shop: a row of guns with the selected one in the middle; a locked gun shows its price
// and an unlock button, an unlocked one a button that makes it the gun the climber carries.
class ShopGUI : public Component {
 public:
  static Ref<ShopGUI> instance;
  static constexpr int kUnlockVideo = 16;

  Ref<Text> selectedItemText;
  Ref<Text> selectedItemPriceText;
  Ref<Text> specialPointsText;
  Ref<GameObject> unlockButton;
  Ref<GameObject> playButton;
  Ref<GameObject> bottomSpecialPointImage;
  Ref<Service> service;
  std::vector<casual::ShopItemInfo> items;
  std::vector<Ref<GameObject>> itemPictures;  // one per item, in the row's order
  std::vector<Ref<GameObject>> itemLocks;     // the lock over a locked item's picture
  int selected = 0;

  ShopGUI();
  void Awake() override;
  void Start() override;
  void Update() override;

  void Open();
  void Close();
  void onUnlockButtonClick();
  void onPlayButtonClick();
  void OnBackButtonClick();
  void OnNextButtonClick();
  void OnPreviousButtonClick();
  static std::string SetSelectedItemTextName(std::string_view itemName);

  const casual::ShopItemInfo* selectedItem() const;
  // The reward of video 16: the item that was selected when the video was asked for is
  // unlocked and recorded as bought, without spending coins. Nothing is pending: nothing.
  static void GrantVideoUnlock();
  static const std::string& pendingVideoItem() { return pendingVideoItem_; }

 private:
  void LayOutRow();
  static std::string pendingVideoItem_;
};

}  // namespace sg::stairs
