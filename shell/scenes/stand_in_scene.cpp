/*
 * Provides playable placeholders for scenes, each with a working way out. StandInScene wraps a
 * page description in a builder that, when run, sets the orientation, creates camera and canvas,
 * and draws the notice. Two small components on the camera expose the button handlers: one goes
 * back, the other ends a tournament match without points. The second is added only when the page
 * names a table and a tournament is running.
 */
#include <array>
#include <string_view>

#include "common/click_sound.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "platform/prefs/pref_store.h"
#include "platform/scene/scene_manager.h"
#include "shell/routing.h"
#include "shell/scenes/shell_scenes.h"
#include "shell/service.h"
#include "shell/stand_in.h"

namespace sg {

namespace {

// The page's way back, bound by name like every button.
class StandInBack : public Component {
 public:
  explicit StandInBack(std::function<void()> back) {
    // An empty function is replaced here, so the handler has something to call. The bridge is
    // looked up at the press and not now, because Service sets its instance only in Start. If it
    // is still null, the hub of the stored layout loads all the same.
    if (!back)
      back = [] { Routing::ReturnToHubByLayout(Service::instance.get()); };
    Expose("Back", back);
  }
};

// The party tournament's keys, as its mini-games write them at the end of a match.
constexpr std::string_view kIsCups = "IsCups";
constexpr std::array<std::string_view, 4> kNewCount = {"RedNewCount", "BlueNewCount",
                                                       "GreenNewCount", "YellowNewCount"};

// Ends a tournament match that cannot be played: nobody scores, and the table follows.
class StandInTournament : public Component {
 public:
  explicit StandInTournament(std::string table) : table_(std::move(table)) {
    Expose("ContinueTournament", [this] { Continue(); });
  }

 private:
  void Continue() {
    // All four counts are overwritten before the table loads, so it cannot pick up numbers left by
    // an earlier match.
    for (std::string_view key : kNewCount)
      PlayerPrefs::SetInt(key, 0);
    SceneManager::LoadScene(table_);
  }
  std::string table_;
};

// A band of tilted stripes, like the tape round a building site.
void AddTape(GameObject* canvas, const char* name, float y, float width) {
  Image* band = ui::MakeImage(canvas, name, ui::Box::At({0.5f, 1}, {0, y}, {width, 70}),
                              theme::kGold, Sprite::Rect());
  band->raycastTarget = false;
  // Offsets are relative to the band's centre. For a width of 1080 they run from -500 to 490 in
  // steps of 90, which makes twelve stripes.
  for (float x = -width / 2 + 40; x < width / 2; x += 90) {
    Image* stripe = ui::MakeImage(&band->gameObject(), "Stripe", ui::Box::Centre({x, 0}, {34, 66}),
                                  theme::kInk, Sprite::Rect());
    stripe->raycastTarget = false;
    stripe->transform().SetLocalEulerAngles({0, 0, -30});
  }
}

}  // namespace

SceneDefinition StandInScene(StandInPage page) {
  // Taken before the lambda moves the page away; the builder keeps its own copy of the name for
  // the heading.
  const std::string name = page.name;
  // The lambda is not mutable, so the captured page is const and its functions and strings are
  // copied into the components. The same definition can therefore build its scene repeatedly.
  return {name, [page = std::move(page)] {
            Screen::SetOrientation(page.orientation);
            GameObject* camera = ui::MakeMainCamera(theme::kGrey);
            camera->AddComponent<Service>();
            // Lets BackRouting's unset queries answer true here, through StandIn::IsActive.
            camera->AddComponent<StandIn>();
            auto* back = camera->AddComponent<StandInBack>(page.back);

            const bool landscape = page.orientation == ScreenOrientation::kLandscapeLeft;
            // The canvas reference turns with the orientation; its width also sets the length of
            // the tape.
            const Vec2 reference = landscape ? Vec2{1920, 1080} : Vec2{1080, 1920};
            GameObject* canvas = ui::MakeCanvas("Canvas", reference);
            ui::MakeImage(canvas, "Background", ui::Box::Fill(), theme::kGrey, Sprite::Rect());
            AddTape(canvas, "TapeTop", -35, reference.x);
            ui::MakeImage(canvas, "Gear", ui::Box::Centre({0, 120}, {520, 520}),
                          theme::kPaper.WithAlpha(0.12f), Sprite::Icon("gear"))
                ->raycastTarget = false;
            const std::string& shown = page.title.empty() ? page.name : page.title;
            Text* title = ui::MakeText(canvas, "SceneName", ui::Box::Centre({0, 160}, {1000, 140}),
                                       shown, page.title.empty() ? 96 : 80, theme::kPaper);
            title->bold = true;
            title->outlineColor = theme::kInk.WithAlpha(0.6f);
            ui::MakeText(canvas, "NotBuilt", ui::Box::Centre({0, 30}, {1000, 90}),
                         "尚未完成 · not built yet", 60, theme::kInk);
            const std::string caption =
                page.backCaption.empty() ? "返回大厅 · Back to hub" : page.backCaption;
            // The object's name follows page.back while the text follows backCaption, so a page
            // that sets one needs the other, or the button would promise the hub and lead
            // elsewhere.
            ui::MakeButton(canvas, page.back ? "BackToMenu" : "BackToHub",
                           ui::Box::Centre({0, -160}, {760, 150}), caption, theme::kAccent, 54,
                           "back")
                ->Bind(back, "Back")
                .gameObject()
                .AddComponent<ClickSound>();
            if (!page.tournamentTable.empty() && PlayerPrefs::GetInt(kIsCups) == 1) {
              auto* next = camera->AddComponent<StandInTournament>(page.tournamentTable);
              ui::MakeButton(canvas, "ContinueTournament", ui::Box::Centre({0, -340}, {760, 150}),
                             "继续锦标赛 · On to the table", theme::kMint, 50, "play")
                  ->Bind(next, "ContinueTournament");
            }
          }};
}

SceneDefinition StandInScene(std::string name, ScreenOrientation orientation) {
  // The title stays empty, so the page shows the scene name in the larger size, and the empty back
  // function leads to the hub.
  StandInPage page;
  page.name = std::move(name);
  page.orientation = orientation;
  return StandInScene(std::move(page));
}

}  // namespace sg
