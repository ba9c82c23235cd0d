/*
 * Builds the object tree of the rating prompt and wires it to its script. The root carries the
 * audio source and the RateScript, and a full-size child panel holds the shade, the window, both
 * wordings and the three buttons. Everything the script may later switch on is created inactive
 * and handed to it through its public fields, so RateScript::Start only has to activate the right
 * pieces. Button presses come back through the handler names that the script exposes.
 */
#include "shell/rating/scenes/rate_prompt.h"

#include "common/theme.h"
#include "common/ui_kit.h"
#include "platform/audio/audio_system.h"
#include "platform/audio/clips/clip_names.h"
#include "platform/ui/modal_panel.h"
#include "shell/rating/rate_manager.h"
#include "shell/rating/rate_script.h"

namespace sg {

namespace {

// One wording: a heading and a line of text, hidden until the prompt picks it.
void AddWording(GameObject* window, const char* name, const char* heading, const char* body,
                std::vector<Ref<GameObject>>& group) {
  Text* h = ui::MakeText(window, std::string(name) + "Heading",
                         ui::Box::Centre({0, 165}, {760, 130}), heading, 58, theme::kInk);
  h->bold = true;
  Text* b = ui::MakeText(window, std::string(name) + "Body", ui::Box::Centre({0, 40}, {740, 150}),
                         body, 42, theme::kInk);
  // Heading and body join the same group, so the script switches them on together.
  for (Text* t : {h, b}) {
    t->gameObject().SetActive(false);
    group.push_back(&t->gameObject());
  }
}

}  // namespace

RateScript* AddRatePrompt(GameObject* canvas, RateManager* store) {
  GameObject* root = ui::MakeRect(canvas, "RatePrompt", ui::Box::Fill());
  auto* source = root->AddComponent<AudioSource>();
  // The script sits on the root and not on the panel, so hiding the panel leaves the script's own
  // object active and able to start.
  auto* rate = root->AddComponent<RateScript>();
  rate->Source = source;
  rate->ButtonSound = Clips::Get(clip_names::kButtonClick);
  rate->ButtonBack = Clips::Get(clip_names::kBackClick);
  rate->OpenPanelSound = Clips::Get(clip_names::kPanelOpen);

  GameObject* panel = ui::MakeRect(root, "RatePanel", ui::Box::Fill());
  rate->Panel = panel;
  ui::MakeImage(panel, "Shade", ui::Box::Fill(), theme::kShade, Sprite::Rect());
  Image* window = ui::MakeImage(panel, "Window", ui::Box::Centre({0, 0}, {860, 700}), theme::kPaper,
                                Sprite::Rounded(0.12f));
  window->outlineColor = theme::kGold;
  window->outlineWidth = 8;
  GameObject* w = &window->gameObject();
  // Five stars across the top of the window.
  for (int i = 0; i < 5; ++i) {
    // Offsets run from -220 to 220 in steps of 110, which keeps the middle star (i = 2) at the
    // window's centre line.
    ui::MakeImage(w, "Star" + std::to_string(i + 1),
                  ui::Box::Centre({float(i - 2) * 110, 320}, {96, 96}), theme::kGold,
                  Sprite::Star())
        ->raycastTarget = false;
  }
  AddWording(w, "First", "喜欢这些游戏吗？ Enjoying the games?",
             "给我们打个五星好评吧！\nA quick rating helps us a lot.", rate->Text1);
  AddWording(w, "Again", "还没评分哦 Still up for a rating?",
             "只需几秒钟，谢谢支持！\nIt only takes a few seconds.", rate->Text2);

  Button* now = ui::MakeButton(w, "RateNowButton", ui::Box::Centre({0, -120}, {560, 120}),
                               "去评分 Rate now", theme::kAccent, 54, "heart");
  now->Bind(rate, "RateNow");
  // Without a store the button still records the answer and closes the prompt; it just opens no
  // page.
  if (store != nullptr)
    now->Bind(store, "rateGame");
  Button* later = ui::MakeButton(w, "LaterButton", ui::Box::Centre({0, -255}, {400, 100}),
                                 "以后再说 Later", theme::kGrey, 46);
  later->Bind(rate, "Later");
  later->gameObject().SetActive(false);
  rate->LaterButton = &later->gameObject();
  // Shares its box with the Later button. RateScript::Start activates at most one of the two, so
  // they never show on top of each other.
  Button* no = ui::MakeButton(w, "NoButton", ui::Box::Centre({0, -255}, {400, 100}),
                              "不了 No thanks", theme::kGrey, 46);
  no->Bind(rate, "NoThanks");
  no->gameObject().SetActive(false);
  rate->NoButton = &no->gameObject();

  // Escape answers as "later" (or "no thanks" where that is the way out) would.
  auto* modal = panel->AddComponent<ModalPanel>();
  modal->closeButton = later;
  modal->onClose = [no] { no->Press(); };
  panel->SetActive(false);
  return rate;
}

}  // namespace sg
