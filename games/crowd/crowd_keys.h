#pragma once

#include <string_view>

namespace sg::crowd_keys {

inline constexpr char kFollowersTag[] = "Followers";
inline constexpr char kBuildingsTag[] = "buildings";
// A contact counts with any object whose tag holds the word.
inline bool IsFollowerTag(std::string_view tag) {
  return tag.find(kFollowersTag) != std::string_view::npos;
}
inline bool IsBuildingTag(std::string_view tag) {
  return tag.find(kBuildingsTag) != std::string_view::npos;
}

// Preference keys.
inline constexpr char kPlayerName[] = "帅帅的我";
inline constexpr char kDefaultName[] = "新手出道";
inline constexpr char kNameHint[] = "（点击修改昵称）";
inline constexpr char kSkin[] = "PlayerIndexMat";
inline constexpr char kBonus[] = "followNum";

// Layers the see-through ray skips (the people).
inline constexpr int kPeopleLayer = 8;
// The rewarded video that gives the player two followers more.
inline constexpr int kBonusVideo = 5;

}  // namespace sg::crowd_keys
