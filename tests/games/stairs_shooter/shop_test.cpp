#include <gtest/gtest.h>

#include "chiji_fixture.h"
#include "common/casual/screen_manager.h"
#include "games/stairs_shooter/bullets_manager.h"
#include "games/stairs_shooter/gun_shooter.h"
#include "games/stairs_shooter/player_gun.h"
#include "games/stairs_shooter/shop_gui.h"
#include "games/stairs_shooter/stairs_keys.h"
#include "platform/ui/text.h"

namespace sg {
namespace {

using stairs::ShopGUI;

class ShopTest : public testing::ChijiFixture {
 protected:
  ShopGUI& shop() { return *ShopGUI::instance; }
  void OpenShop() {
    stairs::MainMenuGUI::instance->OnShopButtonClick();
    Frame();
  }
  void Select(const char* name) {
    for (size_t i = 0; i < shop().items.size(); ++i) {
      if (shop().items[i].name == name)
        shop().selected = int(i);
    }
    Frame();
  }
  void Answer(const char* callback, const char* text) {
    engine().host().Post({callback, std::string(text)});
    Frame();
  }
};

TEST_F(ShopTest, AFreshInstallCarriesThePistolAndOnlyItIsReadyToUse) {
  OpenChiji();
  OpenShop();
  EXPECT_EQ(state(), casual::GameState::kShop);
  EXPECT_FALSE(casual::GameStateManager::instance->multiTouchEnabled());
  EXPECT_EQ(shop().selectedItem()->name, "Pistol");
  EXPECT_EQ(shop().selectedItemText->text, "手枪");
  EXPECT_TRUE(shop().playButton->activeSelf());
  EXPECT_FALSE(shop().unlockButton->activeSelf());
  for (const char* name : {"Revolver", "Uzi", "Shotgun"}) {
    Select(name);
    EXPECT_FALSE(shop().playButton->activeSelf()) << name;
    EXPECT_TRUE(shop().unlockButton->activeSelf()) << name;
    EXPECT_TRUE(shop().bottomSpecialPointImage->activeSelf()) << name;
  }
  EXPECT_EQ(ShopGUI::SetSelectedItemTextName("Revolver"), "左轮手枪");
  EXPECT_EQ(ShopGUI::SetSelectedItemTextName("Uzi"), "冲锋枪");
  EXPECT_EQ(ShopGUI::SetSelectedItemTextName("Shotgun"), "散弹枪");
  EXPECT_EQ(ShopGUI::SetSelectedItemTextName("Laser"), "");
  shop().OnBackButtonClick();
  EXPECT_EQ(state(), casual::GameState::kMenu);
  EXPECT_TRUE(stairs::MainMenuGUI::visible());
}

TEST_F(ShopTest, WithoutCoinsOrVideosTheShopOnlySaysSo) {
  OpenChiji();
  OpenShop();
  Select("Uzi");
  shop().onUnlockButtonClick();
  EXPECT_EQ(host().CountOf("showToast"), 1);
  EXPECT_EQ(host().CountOf("show_Inter_Video_Ad"), 0);
  EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS"), "");
  EXPECT_EQ(coins(), 0);
}

// The video is answered later: the gun selected when it was asked for is the one unlocked,
// whatever is selected when the answer comes, and no coins are spent.
TEST_F(ShopTest, TheVideoUnlocksTheGunSelectedWhenItWasAskedFor) {
  PlayerPrefs::SetInt("videoAppear", 1);
  PlayerPrefs::SetInt("SPECIALPOINTS", 10);
  OpenChiji();
  OpenShop();
  Select("Shotgun");
  shop().onUnlockButtonClick();
  EXPECT_EQ(host().CountOf("show_Inter_Video_Ad"), 1);
  Select("Revolver");
  Answer("GetVideoCallback", "False");
  EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS"), "");
  Answer("GetVideoCallback", "True");
  EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS"), "Shotgun,");
  EXPECT_EQ(coins(), 10);
  EXPECT_TRUE(shop().unlockButton->activeSelf()) << "the revolver is still locked";
}

// A bought gun is used from the shop; a new run (a scene load) carries it, and its first volley
// fires its own number of shots.
TEST_F(ShopTest, ABoughtGunPersistsAndFiresFromTheFirstVolleyOfTheNextRun) {
  PlayerPrefs::SetInt("SPECIALPOINTS", 150);
  OpenChiji();
  OpenShop();
  Select("Uzi");
  shop().onUnlockButtonClick();
  Frame();
  EXPECT_EQ(coins(), 0);
  EXPECT_TRUE(shop().playButton->activeSelf());
  shop().onPlayButtonClick();
  EXPECT_EQ(PlayerPrefs::GetString("SHOPITEMTOUSE"), "Uzi");
  EXPECT_EQ(state(), casual::GameState::kMenu);

  OpenChiji();
  Frame();
  EXPECT_EQ(stairs::PlayerGun::instance->shooter->gameObject().name(), "Uzi(Clone)");
  Play();
  stairs::PlayerGun::instance->RequestShot();
  // The first of the Uzi's five shots is out at once, four are still to come.
  EXPECT_EQ(stairs::BulletsManager::instance->shotsToCome(), 4);
  Frames(20);
  EXPECT_EQ(stairs::BulletsManager::instance->shotsToCome(), 0);
  EXPECT_EQ(PlayerPrefs::GetString("BOUGHTITEMS"), "Uzi,");
}

}  // namespace
}  // namespace sg
