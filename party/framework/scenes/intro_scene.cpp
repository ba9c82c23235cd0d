/*
 * Assembles the title scene in code: world sprites for the backdrop, balloons, pinwheel and
 * confetti, and a canvas with the logo, title, loading bar and options panel. The helpers create
 * objects and attach the components that later animate them; nothing here runs per frame.
 * BuildIntroScene calls them and creates the language component early, because the title and the
 * loading text are handed to it. The loading bar and the music fade both take their timing from
 * Intro::kWaitSeconds, so they follow that constant.
 */
#include "party/framework/scenes/intro_scene.h"

#include <array>

#include "common/sounds/game_clip_names.h"
#include "common/sounds/game_clips.h"
#include "common/theme.h"
#include "common/ui_kit.h"
#include "party/framework/intro.h"
#include "party/framework/scenes/title_decor.h"
#include "platform/audio/audio_system.h"
#include "platform/graphics/sprite_renderer.h"
#include "platform/random/random.h"
#include "shell/audio/background_music.h"
#include "shell/display/destroy_by_time.h"
#include "shell/display/fade_text.h"
#include "shell/display/freeze_rotation_child.h"
#include "shell/display/random_image.h"
#include "shell/display/remap.h"
#include "shell/display/spriteshadow.h"
#include "shell/hub.h"
#include "shell/service.h"
#include "shell/settings/in_text_language.h"
#include "shell/settings/scenes/options_panel.h"
#include "shell/settings/scenes/settings_object.h"

namespace sg {

namespace {

// World layout: the camera shows 10 units from bottom to top and about 17.8 across.
constexpr float kWorldHalfWidth = 8.9f;

// Position and scale are local to the parent, so a piece moves and turns with it. The sorting
// orders form layers: backdrops at -20 to -18, balloons and pinwheel from 0 to 3, confetti at 5 in
// front.
SpriteRenderer* MakeSprite(GameObject* parent, std::string name, Sprite sprite, Color color,
                           Vec3 position, Vec3 scale, int order) {
  GameObject* go = GameObject::Create(std::move(name), parent);
  go->transform().SetLocalPosition(position);
  go->transform().SetLocalScale(scale);
  auto* renderer = go->AddComponent<SpriteRenderer>();
  renderer->sprite = std::move(sprite);
  renderer->color = color;
  renderer->sortingOrder = order;
  return renderer;
}

// Two backdrops, one picked at random for each visit: a sunny afternoon or a starry party night.
void AddBackdrops() {
  GameObject* backdrops = GameObject::Create("Backdrops");
  GameObject* day = GameObject::Create("BackdropDay", backdrops);
  // The sky is 20 x 12 units against a view of about 17.8 x 10, which leaves about one unit to
  // spare on each side.
  MakeSprite(day, "Sky", Sprite::Rect(), theme::kSky, {0, 0, 5}, {20, 12, 1}, -20);
  MakeSprite(day, "Sun", Sprite::Circle(), theme::kGold, {6.2f, 3.2f, 5}, {2.4f, 2.4f, 1}, -19);
  // The hill's centre lies below the view: its top is at -7.5 + 3.5 = -4, so just the upper unit
  // of the circle rises over the bottom edge at -5.
  MakeSprite(day, "Hill", Sprite::Circle(), theme::kMint, {-4, -7.5f, 5}, {16, 7, 1}, -18);
  GameObject* night = GameObject::Create("BackdropNight", backdrops);
  MakeSprite(night, "Sky", Sprite::Rect(), theme::kNight, {0, 0, 5}, {20, 12, 1}, -20);
  MakeSprite(night, "Moon", Sprite::Circle(), theme::kPaper, {-6.4f, 3.3f, 5}, {1.8f, 1.8f, 1},
             -19);
  for (int i = 0; i < 14; ++i) {
    // Stars keep to the upper half of the sky, clear of the hill.
    const Vec3 at{Random::Range(-kWorldHalfWidth, kWorldHalfWidth), Random::Range(0.5f, 4.6f), 5};
    const float size = Random::Range(0.12f, 0.3f);
    MakeSprite(night, "Star", Sprite::Star(), theme::kGold, at, {size, size, 1}, -19);
  }
  MakeSprite(night, "Hill", Sprite::Circle(), theme::kViolet, {4, -7.5f, 5}, {16, 7, 1}, -18);
  auto* pick = backdrops->AddComponent<RandomImage>();
  // Both backdrops are built in full and the picker gets their two parents, so a new piece must
  // hang under one of these to follow the choice.
  pick->Image = {day, night};
}

// Balloons in the four party colours, bobbing, each with a drop shadow.
void AddBalloons() {
  // Two spots on either side leave the middle free for the logo and the title.
  const std::array<Vec3, 4> spots = {
      {{-7.2f, -1.2f, 0}, {-5.6f, 0.6f, 0}, {5.7f, 0.4f, 0}, {7.3f, -1.4f, 0}}};
  for (size_t i = 0; i < spots.size(); ++i) {
    GameObject* balloon = GameObject::Create("Balloon");
    balloon->transform().SetPosition(spots[i]);
    // The string reaches from -2.2 to -0.6 and the body's lower end is at -0.8, so the join is
    // hidden behind the body's higher order.
    MakeSprite(balloon, "String", Sprite::Rect(), theme::kPaper, {0, -1.4f, 0}, {0.04f, 1.6f, 1},
               0);
    SpriteRenderer* body = MakeSprite(balloon, "Body", Sprite::Circle(), party_colors::kBySlot[i],
                                      {0, 0, 0}, {1.3f, 1.6f, 1}, 2);
    body->gameObject().AddComponent<Spriteshadow>()->offset = {-0.12f, -0.12f};
    // The bob sits on the parent, so string and body move as one.
    auto* bob = balloon->AddComponent<TitleBob>();
    // Phases 0, 0.7, 1.4 and 2.1 keep the balloons from moving in step.
    bob->phase = float(i) * 0.7f;
  }
}

// A spinning pinwheel in the corner whose hub cap stays upright.
void AddPinwheel() {
  GameObject* wheel = GameObject::Create("Pinwheel");
  wheel->transform().SetPosition({-7.6f, 3.6f, 0});
  MakeSprite(wheel, "Blades", Sprite::Star(), theme::kPink, {}, {1.8f, 1.8f, 1}, 1);
  // One full turn takes 360 / 90 = 4 seconds.
  wheel->AddComponent<TitleSpin>()->degreesPerSecond = 90;
  SpriteRenderer* cap =
      MakeSprite(wheel, "Cap", Sprite::Triangle(), theme::kPaper, {}, {0.6f, 0.6f, 1}, 3);
  // The cap is a child of the spinning wheel and would turn with it without this component.
  cap->gameObject().AddComponent<freezeRotationChild>();
}

// A short burst of confetti over the title; every piece removes itself.
void AddConfetti() {
  GameObject* confetti = GameObject::Create("Confetti");
  for (int i = 0; i < 28; ++i) {
    // Pieces start above the top edge at 5, at different heights, so they drift in one after
    // another instead of popping up in view.
    const Vec3 at{Random::Range(-kWorldHalfWidth, kWorldHalfWidth), Random::Range(5.2f, 8.5f), 0};
    // Cycling through the four colours gives 28 / 4 = 7 pieces of each.
    SpriteRenderer* piece = MakeSprite(confetti, "Piece", Sprite::Rect(),
                                       party_colors::kBySlot[i % 4], at, {0.16f, 0.3f, 1}, 5);
    auto* motion = piece->gameObject().AddComponent<TitleConfetti>();
    motion->fallSpeed = Random::Range(1.8f, 3.2f);
    // The sign sets the direction, so some pieces turn one way and some the other.
    motion->turnSpeed = Random::Range(-240.0f, 240.0f);
    // At a steady fall even the slowest, shortest-lived piece drops 1.8 x 2.6 = 4.68 units, enough
    // to bring one from 8.5 down into view.
    piece->gameObject().AddComponent<DestroyByTime>()->LifeTime = Random::Range(2.6f, 3.4f);
  }
}

// The logo: four rounded tiles in the party colours, each with a pictogram, crowned by a
// star; it pulses gently.
void AddLogo(GameObject* canvas) {
  GameObject* logo = ui::MakeRect(canvas, "Logo", ui::Box::Centre({0, 250}, {380, 380}));
  const std::array<const char*, 4> icons = {"person", "trophy", "heart", "play"};
  for (int i = 0; i < 4; ++i) {
    // Indices 0 to 3 run top left, top right, bottom left, bottom right. Tiles of 176 centred 95
    // out leave a gap of 14 between them.
    const Vec2 at{(i % 2 == 0) ? -95.0f : 95.0f, (i < 2) ? 95.0f : -95.0f};
    Image* tile = ui::MakeImage(logo, "Tile", ui::Box::Centre(at, {176, 176}),
                                party_colors::kBySlot[i], Sprite::Rounded(0.28f));
    tile->outlineColor = theme::kInk;
    tile->outlineWidth = 6;
    tile->raycastTarget = false;
    ui::MakeImage(&tile->gameObject(), "Icon", ui::Box::Centre({}, {100, 100}), theme::kPaper,
                  Sprite::Icon(icons[size_t(i)]))
        ->raycastTarget = false;
  }
  // The star spans y 160 to 290 and so overlaps the upper tiles, which end at 183.
  Image* star = ui::MakeImage(logo, "Crown", ui::Box::Centre({0, 225}, {130, 130}), theme::kGold,
                              Sprite::Star());
  star->outlineColor = theme::kInk;
  star->outlineWidth = 5;
  star->raycastTarget = false;
  // Placed on the logo's root so that tiles, pictograms and star pulse together.
  logo->AddComponent<LogoBehaviour>();
}

// The language component must exist before this call, which hands it the loading text.
void AddLoading(GameObject* canvas, IntroLanguage* language) {
  ui::MakeImage(canvas, "BarBack", ui::Box::Centre({0, -330}, {900, 46}), theme::kShade,
                Sprite::Rounded(0.5f))
      ->raycastTarget = false;
  // Same box as the back, created after it, so the growing fill covers it exactly.
  Image* fill = ui::MakeImage(canvas, "BarFill", ui::Box::Centre({0, -330}, {900, 46}),
                              theme::kAccent, Sprite::Rounded(0.5f));
  fill->fillMethod = FillMethod::kHorizontal;
  fill->fillAmount = 0;
  fill->raycastTarget = false;
  // The left edge is 520 - 70 = 450, right where the bar of half width 450 ends.
  Text* percent = ui::MakeText(canvas, "Percent", ui::Box::Centre({520, -330}, {140, 60}), "0%", 40,
                               theme::kPaper, TextAnchor::kMiddleLeft);
  percent->bold = true;
  // The bar moves the wait on before the percentage is worked out, in the same frame.
  auto* bar = fill->gameObject().AddComponent<TitleLoadingBar>();
  auto* progress = fill->gameObject().AddComponent<remap>();
  // Maps waited seconds to a share of the bar: half of kWaitSeconds becomes 0.5.
  progress->range1 = {0, Intro::kWaitSeconds};
  progress->range2 = {0, 1};
  bar->fill = fill;
  bar->percent = percent;
  bar->progress = progress;
  bar->seconds = Intro::kWaitSeconds;

  Text* loading = ui::MakeText(canvas, "LoadingText", ui::Box::Centre({0, -410}, {800, 70}), "", 44,
                               Color::White());
  loading->gameObject().AddComponent<FadeText>()->effectTime = 0.8f;
  language->LoadingText = loading;
}

}  // namespace

void BuildIntroScene() {
  GameObject* camera = ui::MakeMainCamera(theme::kNight);
  // The host bridge goes on before Intro, the same order the match scenes use because it resets
  // the time scale.
  camera->AddComponent<Service>();
  camera->AddComponent<Intro>();
  AddSettingsObject();

  GameObject* music = GameObject::Create("Music");
  auto* source = music->AddComponent<AudioSource>();
  source->clip = GameClips::Get(clip_names::kMusicParty);
  source->SetVolume(0.5f);
  music->AddComponent<BackgroundMusic>()->bgMusicAudiosource = source;
  // Starts the fade one fade length before the wait ends, so the music is down when the title is
  // done.
  music->AddComponent<TitleMusic>()->fadeOutAt =
      Intro::kWaitSeconds - BackgroundMusic::kFadeSeconds;

  AddBackdrops();
  AddBalloons();
  AddPinwheel();
  AddConfetti();

  GameObject* canvas = ui::MakeCanvas("Canvas", {1920, 1080});
  auto* language = canvas->AddComponent<IntroLanguage>();
  AddLogo(canvas);
  Text* title = ui::MakeText(canvas, "LogoText", ui::Box::Centre({0, -10}, {1500, 170}), "", 140,
                             theme::kPaper);
  title->bold = true;
  title->outlineColor = theme::kInk;
  language->LogoText = title;
  // On a dark pill: yellow straight on the light sky is hard to read.
  ui::MakeImage(canvas, "TaglineBack", ui::Box::Centre({0, -140}, {1360, 96}),
                theme::kInk.WithAlpha(0.6f), Sprite::Rounded(0.5f))
      ->raycastTarget = false;
  Text* tagline =
      ui::MakeText(canvas, "Tagline", ui::Box::Centre({0, -140}, {1400, 80}),
                   "14 款小游戏 · 1-4 人同屏 · 14 mini-games for 1-4 players", 46, theme::kGold);
  tagline->outlineColor = theme::kInk;
  AddLoading(canvas, language);
  // Added last so that the panel lies over the title and the loading bar.
  AddOptionsPanel(canvas);
}

}  // namespace sg
