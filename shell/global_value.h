#pragma once

#include <array>
#include <ctime>

namespace sg {

// Named accessors for the values the host sets and the hub reads, plus two stored dates. Every
// property reads or writes the store on each access; nothing is cached.
class GlobalValue {
 public:
  static int Coin();  // "Coin", 0 when missing; written through the key directly, not here
  static int SevenDayValue();
  static int VideoAppear();  // "videoAppear": 1 = rewarded-video buttons are offered
  static void SetVideoAppear(int value);
  static int UITpyeAppear();  // "uiTpyeAppear": hub layout type 1 or 2
  static void SetUITpyeAppear(int value);
  static int CommentAppear();  // "commentAppear": 1 = the Party gate is active
  static void SetCommentAppear(int value);
  static bool AllSoundPlay();
  static void SetAllSoundPlay(bool value);
  static int GetNoTest_BL();
  static int GetShowAdsLevel();

  // Ten integers under "TheRecordNumber"; element 6 is 1 once the Party game is unlocked.
  // Loaded by the host bridge when it starts and written back in full after each change.
  static constexpr int kRecordSize = 10;
  static std::array<int, kRecordSize> TheRecordNumber;
  static void LoadTheRecordNumber();
  static void StoreTheRecordNumber();

  // Stored dates (no game reads them). A missing or empty text is refreshed to one day ago; an
  // unreadable text leaves the value in memory unchanged and is not overwritten.
  static std::tm LastChoujiangTime;
  static std::tm LastAutoOpenChoujiangTime;
  static std::tm ReadLastChoujiangTime();
  static std::tm ReadLastAutoOpenChoujiangTime();
  static void RefreshLastChoujiangTime();
  static void RefreshLastAutoOpenChoujiangTime();
};

}  // namespace sg
