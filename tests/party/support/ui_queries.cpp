/*
 * Finds and presses buttons by name and checks the layout of what is on show. The searches walk
 * the current World, or one object's subtree, and the layout check builds on the two rectangle
 * tests, which share a half-unit tolerance.
 */
#include "party/support/ui_queries.h"

#include <map>

#include "platform/core/world.h"
#include "platform/screen/screen.h"

namespace sg::testing {

Button* FindActiveButton(const std::string& name) {
  Button* found = nullptr;
  World::Current().ForEachObject(false, [&](GameObject& go) {
    for (Button* b : go.GetComponents<Button>()) {
      if (b->isActiveAndEnabled() && b->interactable &&
          (go.name() == name || b->HasHandler(name))) {
        found = b;
        // Returning true ends the walk, which makes the first match win; false goes on to the next
        // object.
        return true;
      }
    }
    return false;
  });
  return found;
}

bool Press(const std::string& name) {
  Button* b = FindActiveButton(name);
  if (b == nullptr)
    return false;
  b->Press();
  return true;
}

GameObject* FindUnder(GameObject& root, const std::string& name) {
  // An inactive object hides its whole subtree from the search, even a child that bears the name.
  if (!root.activeInHierarchy())
    return nullptr;
  if (root.name() == name)
    return &root;
  for (Transform* child : root.transform().children()) {
    if (GameObject* found = FindUnder(child->gameObject(), name))
      return found;
  }
  return nullptr;
}

bool Overlap(const ScreenRect& a, const ScreenRect& b) {
  constexpr float kSlack = 0.5f;  // touching edges are fine
  // Rectangles must overlap by more than 0.5 on both axes. If `a` ends at x = 100, a `b` starting
  // at 99.6 passes (100.1 is not below 100), while one starting at 99 counts as overlapping on x.
  return a.min.x + kSlack < b.max.x && b.min.x + kSlack < a.max.x && a.min.y + kSlack < b.max.y &&
         b.min.y + kSlack < a.max.y;
}

bool Inside(const ScreenRect& inner, const ScreenRect& outer) {
  constexpr float kSlack = 0.5f;
  // An edge may stick out by up to 0.5: against an outer edge at 0, -0.5 is still inside and -0.6
  // is not.
  return inner.min.x >= outer.min.x - kSlack && inner.min.y >= outer.min.y - kSlack &&
         inner.max.x <= outer.max.x + kSlack && inner.max.y <= outer.max.y + kSlack;
}

std::vector<std::string> LayoutProblems() {
  const ScreenRect screen{{0, 0}, {float(Screen::width()), float(Screen::height())}};
  std::vector<std::string> problems;
  // Buttons are compared only with their siblings, so a panel may cover another panel's buttons.
  // The keys are addresses, so the order of the overlap lines between parents is not fixed.
  std::map<const Transform*, std::vector<const Button*>> byParent;
  World::Current().ForEachObject(false, [&](GameObject& go) {
    const Button* b = go.GetComponent<Button>();
    const auto* rt = go.GetComponent<RectTransform>();
    // Anything without a RectTransform is dropped here, which is why the pair loop below can use
    // the component without a null check.
    if (b == nullptr || rt == nullptr)
      return false;
    if (!Inside(rt->screenRect(), screen))
      problems.push_back(go.name() + " leaves the screen");
    byParent[go.transform().parent()].push_back(b);
    return false;
  });
  for (const auto& [parent, buttons] : byParent) {
    for (size_t i = 0; i < buttons.size(); ++i) {
      // Starting at i + 1 takes each pair once and never a button with itself: three buttons give
      // the pairs 0-1, 0-2 and 1-2.
      for (size_t j = i + 1; j < buttons.size(); ++j) {
        const auto* a = buttons[i]->gameObject().GetComponent<RectTransform>();
        const auto* b = buttons[j]->gameObject().GetComponent<RectTransform>();
        if (Overlap(a->screenRect(), b->screenRect()))
          problems.push_back(buttons[i]->name() + " overlaps " + buttons[j]->name());
      }
    }
  }
  return problems;
}

}  // namespace sg::testing
