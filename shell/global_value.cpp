/*
 * Wraps integer flags, a ten-element record and two dates kept in the preference store. Flags go
 * straight to the store, while the record and the dates also live in static variables: the Load
 * and Read calls fill those, and the Store and Refresh calls write them back. Code that changes a
 * static must therefore make the matching write call, or the store keeps the old value.
 */
#include "shell/global_value.h"

#include <string>
#include <vector>

#include "platform/prefs/pref_store.h"
#include "shell/invariant_text.h"
#include "shell/store_arrays.h"

namespace sg {

std::array<int, GlobalValue::kRecordSize> GlobalValue::TheRecordNumber{};
// A zeroed tm has day 0, so the day is set to 1. Years count from 1900, which makes year 1 the
// value -1899.
std::tm GlobalValue::LastChoujiangTime = [] {
  std::tm t{};
  t.tm_mday = 1;
  t.tm_year = 1 - 1900;  // the minimum date, 01/01/0001
  return t;
}();
// Copies the date above, so it must stay defined after it: statics in one source file are
// initialised in order.
std::tm GlobalValue::LastAutoOpenChoujiangTime = GlobalValue::LastChoujiangTime;

namespace {

// Reads an integer flag; a missing key is written with its default.
int ReadWritingDefault(const char* key, int defaultValue) {
  if (!PlayerPrefs::HasKey(key))
    PlayerPrefs::SetInt(key, defaultValue);
  return PlayerPrefs::GetInt(key, defaultValue);
}

std::tm LocalNowMinusOneDay() {
  // Goes back 86,400 seconds and then converts to local time, so across a daylight-saving change
  // the clock hour can differ.
  const std::time_t t = std::time(nullptr) - 24 * 60 * 60;
  std::tm local{};
  localtime_r(&t, &local);
  return local;
}

// Updates the caller's static through `value` as well as returning it, so memory and result agree.
std::tm ReadDate(const char* key, std::tm& value) {
  const std::string text = PlayerPrefs::GetString(key);
  if (text.empty()) {
    value = LocalNowMinusOneDay();
    PlayerPrefs::SetString(key, FormatDateTime(value));
    return value;
  }
  if (auto parsed = ParseDateTime(text))
    value = *parsed;
  return value;
}

}  // namespace

int GlobalValue::Coin() {
  return PlayerPrefs::GetInt("Coin", 0);
}
int GlobalValue::SevenDayValue() {
  return PlayerPrefs::GetInt("sevenDayValue", 0);
}
int GlobalValue::VideoAppear() {
  return ReadWritingDefault("videoAppear", 0);
}
void GlobalValue::SetVideoAppear(int v) {
  PlayerPrefs::SetInt("videoAppear", v);
}
int GlobalValue::UITpyeAppear() {
  return ReadWritingDefault("uiTpyeAppear", 1);
}
void GlobalValue::SetUITpyeAppear(int v) {
  PlayerPrefs::SetInt("uiTpyeAppear", v);
}
int GlobalValue::CommentAppear() {
  return ReadWritingDefault("commentAppear", 0);
}
void GlobalValue::SetCommentAppear(int v) {
  PlayerPrefs::SetInt("commentAppear", v);
}
bool GlobalValue::AllSoundPlay() {
  // Unlike CommentAppear, reading a missing key here does not create it. A stored number other
  // than 1 counts as false.
  return PlayerPrefs::GetInt("allSoundPlay", 0) == 1;
}
void GlobalValue::SetAllSoundPlay(bool v) {
  PlayerPrefs::SetInt("allSoundPlay", v ? 1 : 0);
}
int GlobalValue::GetNoTest_BL() {
  return PlayerPrefs::GetInt("getNoTest_BL", 100);
}
int GlobalValue::GetShowAdsLevel() {
  return PlayerPrefs::GetInt("getShowAdsLevel", 0);
}

void GlobalValue::LoadTheRecordNumber() {
  const std::vector<int> stored = StoreArrays::GetIntArray("TheRecordNumber", 0, kRecordSize);
  // A shorter stored array (edited outside the app) reads as zeros beyond its end.
  TheRecordNumber.fill(0);
  // Both bounds are needed: with three stored values, elements 3 to 9 stay 0, and a stored array
  // longer than ten is cut off.
  for (size_t i = 0; i < stored.size() && i < TheRecordNumber.size(); ++i) {
    TheRecordNumber[i] = stored[i];
  }
}

void GlobalValue::StoreTheRecordNumber() {
  // Writes the whole array, so it must have been loaded first; otherwise its initial zeros replace
  // the stored values.
  StoreArrays::SetIntArray("TheRecordNumber",
                           std::vector<int>(TheRecordNumber.begin(), TheRecordNumber.end()));
}

std::tm GlobalValue::ReadLastChoujiangTime() {
  return ReadDate("LastChoujiangTime", LastChoujiangTime);
}
std::tm GlobalValue::ReadLastAutoOpenChoujiangTime() {
  return ReadDate("LastAutoOpenChoujiangTime", LastAutoOpenChoujiangTime);
}
void GlobalValue::RefreshLastChoujiangTime() {
  // Stores the date held in memory, not the current time, so assign the static before calling
  // this.
  PlayerPrefs::SetString("LastChoujiangTime", FormatDateTime(LastChoujiangTime));
}
void GlobalValue::RefreshLastAutoOpenChoujiangTime() {
  PlayerPrefs::SetString("LastAutoOpenChoujiangTime", FormatDateTime(LastAutoOpenChoujiangTime));
}

}  // namespace sg
