/*
 * Builds the contents of the menu's tournament set-up screens; FillSetUpScreens looks up each
 * panel's `Content` and passes it to the matching filler. Both cases go through BuildCase for the
 * sounds, script and caption, then through CaseSlot three times for a frame with a spinning reel
 * and an empty reveal holder. The random case puts one already drawn game in each slot, the tank
 * case every map. Links between slots are set only after all three exist.
 */
#include "party/framework/tournament/scenes/tournament_setup_screens.h"

#include <algorithm>
#include <string>
#include <vector>

#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/menu_controller.h"
#include "party/framework/scenes/game_icons.h"
#include "party/framework/scenes/party_ui.h"
#include "party/framework/tournament/case_script.h"
#include "party/framework/tournament/case_slot_reel.h"
#include "party/framework/tournament/party_mini_games.h"
#include "party/framework/tournament/pop_in.h"
#include "party/framework/tournament/random_level1.h"
#include "party/framework/tournament/random_level_tanks.h"
#include "party/framework/tournament/random_series.h"
#include "party/framework/tournament/scenes/picker_screens.h"
#include "platform/audio/audio_source.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"

namespace sg::tournament_scene {

namespace {

// Three is built into more than this constant: CaseScript has Level1 to Level3, each slot
// component has IsLevel1 to IsLevel3, and CaseSlot centres the row on index 1.
constexpr int kCaseSlots = 3;
constexpr Vec2 kSlotSize{460, 420};
constexpr Vec2 kWindowSize{380, 300};

// The tank game's scene list decides how many maps there are, so a scene added there gains a reel
// face and a picture without a change here.
int TankMapCount() {
  return int(PartyMiniGames::Info(MiniGame::kTankBattle).scenes.size());
}

// Gives null both for an unset panel and for a panel without a `Content` child; the two case
// fillers return early on it.
GameObject* ContentOf(const Ref<GameObject>& panel) {
  if (!panel)
    return nullptr;
  Transform* content = panel->transform().Find("Content");
  return content != nullptr ? &content->gameObject() : nullptr;
}

Image* Decor(GameObject* parent, const std::string& name, const ui::Box& box, Color colour,
             Sprite sprite = Sprite::Rounded(0.15f)) {
  Image* image = ui::MakeImage(parent, name, box, colour, std::move(sprite));
  image->raycastTarget = false;
  return image;
}

// A game's picture: its tile colour, pictogram and name.
GameObject* GamePicture(GameObject* parent, const std::string& name, const MiniGameInfo& game,
                        const std::string& title) {
  GameObject* picture =
      &Decor(parent, name, ui::Box::Centre({0, 0}, kWindowSize), game.color)->gameObject();
  party_ui::GameIcon(picture, game.icon, ui::Box::Centre({0, 40}, {150, 150}));
  ui::MakeText(picture, "Name", ui::Box::Centre({0, -95}, {360, 70}), title, 38, theme::kPaper)
      ->bold = true;
  if (!game.built) {
    ui::MakeText(picture, "NotBuilt", ui::Box::Centre({0, 125}, {360, 40}),
                 std::string(kNotBuiltChinese) + " · " + std::string(kNotBuiltEnglish), 28,
                 theme::kGold);
  }
  return picture;
}

// A tank map's picture: the tank on ground of its own shade, with the map's number.
GameObject* TankMapPicture(GameObject* parent, const std::string& name, int map) {
  // The shade runs from green at the first map to brown at the last: with five maps, map 2 gets 2
  // / 4 = 0.5. The lower bound of 1 avoids dividing by zero when there is a single map.
  const Color ground = Color::Lerp(Color::Rgb8(70, 110, 60), Color::Rgb8(150, 120, 70),
                                   float(map) / float(std::max(TankMapCount() - 1, 1)));
  GameObject* picture =
      &Decor(parent, name, ui::Box::Centre({0, 0}, kWindowSize), ground)->gameObject();
  // The wall positions come from the map number alone, so a map looks the same on the reel and
  // when revealed. For map 1 the x offsets are -67, -30 and 7; the remainder keeps them between
  // -120 and 119, inside the window.
  for (int i = 0; i < 3; ++i) {
    Decor(picture, "Wall",
          ui::Box::Centre({-120 + float((i * 37 + map * 53) % 240), 60 - 50.0f * i}, {70, 24}),
          Color::Rgb8(0, 0, 0, 70));
  }
  // A tank seen from above: tracks, hull, turret and barrel.
  const Color hull = Color::Rgb8(40, 70, 40);
  for (float y : {-36.0f, 36.0f})
    Decor(picture, "Track", ui::Box::Centre({-10, 30 + y}, {130, 26}), theme::kInk,
          Sprite::Rounded(0.5f));
  Decor(picture, "Hull", ui::Box::Centre({-10, 30}, {112, 78}), hull, Sprite::Rounded(0.25f));
  // Parts are added from back to front: the barrel starts at x = 10 and the turret reaches to 21,
  // so the turret covers the barrel's root.
  Decor(picture, "Barrel", ui::Box::Centre({52, 30}, {84, 16}), theme::kInk, Sprite::Rect());
  Decor(picture, "Turret", ui::Box::Centre({-6, 30}, {54, 54}),
        Color::Lerp(hull, theme::kPaper, 0.25f), Sprite::Circle());
  const std::string n = std::to_string(map + 1);
  ui::MakeText(picture, "Name", ui::Box::Centre({0, -100}, {360, 64}), "地图 " + n + " · Map " + n,
               38, theme::kPaper)
      ->bold = true;
  return picture;
}

// The case's frame of one slot with its reel, which flicks through every game's picture or
// through the tank maps. Returns the slot object, on which the slot's components go.
GameObject* CaseSlot(GameObject* content, int index, bool tankMaps, CaseSlotReel*& reel) {
  const float x = (float(index) - 1) * 560;
  GameObject* slot =
      &Decor(content, "Level" + std::to_string(index + 1), ui::Box::Centre({x, 40}, kSlotSize),
             Color::Rgb8(20, 26, 48), Sprite::Rounded(0.12f))
           ->gameObject();
  const std::string n = std::to_string(index + 1);
  // Above the slot: the reel's faces roll past the window's edges while it spins.
  party_ui::Label(slot, "Number", ui::Box::At({0.5f, 1}, {0, 40}, {400, 56}),
                  "第 " + n + " 场 · Game " + n, "Game " + n, 36, theme::kGold)
      ->bold = true;
  GameObject* window = ui::MakeRect(slot, "Window", ui::Box::Centre({0, -28}, kWindowSize));
  // Handed back through the reference parameter, since the callers put their pictures under
  // `reel->reveal`.
  reel = slot->AddComponent<CaseSlotReel>();
  // The three reels run out of step.
  reel->rate = 10 + 2.5f * float(index);
  // Slots 0, 1 and 2 get rates 10, 12.5 and 15 and phases 0, 0.37 and 0.74.
  reel->phase = 0.37f * float(index);
  GameObject* faces = ui::MakeRect(window, "Faces", ui::Box::Fill());
  if (tankMaps) {
    for (int map = 0; map < TankMapCount(); ++map)
      reel->faces.emplace_back(TankMapPicture(faces, "Face" + std::to_string(map), map));
  } else {
    // Counts only the games kept by the filter, so the face names run on without gaps.
    int face = 0;
    for (const MiniGameInfo& game : PartyMiniGames::All()) {
      if (game.table != TableKind::kFourColours)
        continue;
      GameObject* picture = &Decor(faces, "Face" + std::to_string(face++),
                                   ui::Box::Centre({0, 0}, kWindowSize), game.color)
                                 ->gameObject();
      party_ui::GameIcon(picture, game.icon, ui::Box::Centre({0, 0}, {170, 170}));
      reel->faces.emplace_back(picture);
    }
  }
  // Created after the faces so that it lies over them; it is still empty when this function
  // returns.
  GameObject* reveal = ui::MakeRect(window, "Reveal", ui::Box::Fill());
  reveal->AddComponent<PopIn>()->from = 0.6f;
  reel->reveal = reveal;
  return slot;
}

// Leaves Level1 to Level3 unset: the caller fills them in once its slots are built.
CaseScript* BuildCase(GameObject* content, bool tanks, const char* chinese, const char* english) {
  auto* source = content->AddComponent<AudioSource>();
  auto* script = content->AddComponent<CaseScript>();
  script->IsTanks = tanks;
  script->Source = source;
  script->ScrollSound = Clips::Get(clip_names::kCaseScroll);
  script->OpenSound = Clips::Get(clip_names::kCaseOpen);
  party_ui::Label(content, "Caption", ui::Box::At({0.5f, 0}, {0, 70}, {1400, 70}), chinese, english,
                  44, theme::kPaper);
  return script;
}

void FillRandomCase(GameObject* content) {
  if (content == nullptr)
    return;
  CaseScript* script = BuildCase(content, false, "随机抽取三个游戏… · Drawing three games...",
                                 "Drawing three games...");
  const std::vector<std::string> series = DrawRandomSeries(kCaseSlots);
  std::vector<RandomLevel1*> levels;
  for (int i = 0; i < kCaseSlots; ++i) {
    CaseSlotReel* reel = nullptr;
    GameObject* slot = CaseSlot(content, i, false, reel);
    auto* level = slot->AddComponent<RandomLevel1>();
    // A series shorter than three leaves the remaining slots without a scene name, and a picture
    // is added only when the name belongs to a known game.
    level->LevelName = i < int(series.size()) ? series[i] : std::string();
    level->IsLevel1 = i == 0;
    level->IsLevel2 = i == 1;
    level->IsLevel3 = i == 2;
    if (const MiniGameInfo* game = PartyMiniGames::OfScene(level->LevelName)) {
      level->LevelSprite.emplace_back(GamePicture(reel->reveal, "Picture", *game,
                                                  PartyMiniGames::Title(level->LevelName, false)));
    }
    levels.push_back(level);
  }
  // Each slot learns the other two, going round: slot 0 gets 1 and 2, slot 1 gets 2 and 0, slot 2
  // gets 0 and 1. This needs its own loop because the first slot points at later ones.
  for (int i = 0; i < kCaseSlots; ++i) {
    levels[i]->Level1 = levels[(i + 1) % kCaseSlots];
    levels[i]->Level2 = levels[(i + 2) % kCaseSlots];
  }
  script->Level1 = &levels[0]->gameObject();
  script->Level2 = &levels[1]->gameObject();
  script->Level3 = &levels[2]->gameObject();
}

void FillTankCase(GameObject* content) {
  if (content == nullptr)
    return;
  CaseScript* script =
      BuildCase(content, true, "三张不同的坦克地图… · Three different tank maps...",
                "Three different tank maps...");
  std::vector<RandomLevelTanks*> slots;
  for (int i = 0; i < kCaseSlots; ++i) {
    CaseSlotReel* reel = nullptr;
    GameObject* slot = CaseSlot(content, i, true, reel);
    auto* tanks = slot->AddComponent<RandomLevelTanks>();
    tanks->IsLevel1 = i == 0;
    tanks->IsLevel2 = i == 1;
    tanks->IsLevel3 = i == 2;
    // No map is chosen here: each slot holds a picture of every map, in map order, so a position
    // in LevelSprite is also the map's index.
    for (int map = 0; map < TankMapCount(); ++map)
      tanks->LevelSprite.emplace_back(
          TankMapPicture(reel->reveal, "Map" + std::to_string(map + 1), map));
    slots.push_back(tanks);
  }
  // Links run backwards only: slot 1 knows slot 0, slot 2 knows both, and slot 0 is given none.
  slots[1]->Level1 = slots[0];
  slots[2]->Level1 = slots[0];
  slots[2]->Level2 = slots[1];
  script->Level1 = &slots[0]->gameObject();
  script->Level2 = &slots[1]->gameObject();
  script->Level3 = &slots[2]->gameObject();
}

}  // namespace

void FillSetUpScreens(MenuController& menu) {
  FillRandomCase(ContentOf(menu.RandomCamera));
  FillTankCase(ContentOf(menu.RandomTanksCamera));
  FillBigPicker(ContentOf(menu.BigTournamentCamera));
  FillTeamPicker(ContentOf(menu.VSTournamentCamera));
}

}  // namespace sg::tournament_scene
