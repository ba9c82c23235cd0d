#pragma once

#include <vector>

#include "common/result_line.h"
#include "platform/core/component.h"
#include "platform/core/ref.h"

namespace sg {

class Service;
class Text;

// An end screen (one for time-up, one for the eaten player). When its end comes it acts once:
// the final ranking (time-up only), an advert, the bonus spent, game time frozen, and the
// match's result line.
class Winner : public Component {
 public:
  bool done = false;
  Ref<Service> service;
  bool isW = false;  // the time-up screen (else the eliminated screen)
  Ref<GameObject> rank;
  Ref<GameObject> outtext;
  std::vector<Ref<Text>> paiming;  // ranked names
  std::vector<Ref<Text>> taotai;   // ranked fan counts
  bool isupdatetext = false;
  static bool isgameover;

  static constexpr char kEatenRow[] = "已 淘 汰";

  // A new match: no end screen has acted yet.
  static void ResetMatch();
  // Both screens may see their end in one frame; only the first acts.
  static bool anyActed() { return acted_; }

  void Start() override;
  void Update() override;

  // The outcome of the match as it stands: survivors by fans, eaten characters after them.
  static std::vector<ResultEntry> Outcome();

 private:
  void Act();
  void FillRanking();
  static inline bool acted_ = false;
};

}  // namespace sg
