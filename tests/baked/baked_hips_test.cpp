#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "app/baked_hips_table.h"
#include "common/figure/baked_hips.h"
#include "common/figure/figure_clips.h"

namespace sg::figure {
namespace {

// Every clip of every silhouette, built afresh with the given table in use.
std::vector<AnimationClipPtr> AllClips(std::vector<BakedHips> table) {
  UseBakedHips(std::move(table));
  std::vector<AnimationClipPtr> clips;
  for (int s = 0; s < kSilhouetteCount; ++s) {
    ForgetBuiltClips();
    for (const std::string& name : ClipNames())
      clips.push_back(FigureClip(Silhouette(s), name));
  }
  return clips;
}

class BakedHipsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    baked_ = AppBakedHips();
    if (baked_.empty())
      GTEST_SKIP() << "this build bakes no hips heights";
  }
  void TearDown() override {
    UseBakedHips({});
    RecordHips(nullptr);
    ForgetBuiltClips();
  }
  std::vector<BakedHips> baked_;
};

// The table holds, bit for bit, the heights every clip works out now, and one entry per clip.
TEST_F(BakedHipsTest, TheTableHoldsTheHeightsEveryClipWorksOut) {
  std::vector<BakedHips> worked;
  RecordHips(&worked);
  AllClips({});
  RecordHips(nullptr);
  ASSERT_EQ(worked.size(), size_t(kSilhouetteCount) * ClipNames().size());
  UseBakedHips(baked_);
  for (const BakedHips& w : worked) {
    const BakedHips* b = FindBakedHips(w.key);
    ASSERT_NE(b, nullptr);
    EXPECT_EQ(std::memcmp(b->heights.data(), w.heights.data(), sizeof w.heights), 0);
  }
  EXPECT_EQ(baked_.size(), worked.size());
}

// Clips built with the table in use are those built without it, every key of every track, and a
// clip whose inputs differ from every entry works its heights out.
TEST_F(BakedHipsTest, ClipsFromTheTableAreTheWorkedOutOnes) {
  const std::vector<AnimationClipPtr> worked = AllClips({});
  std::vector<BakedHips> recorded;
  RecordHips(&recorded);
  const std::vector<AnimationClipPtr> fromTable = AllClips(baked_);
  RecordHips(nullptr);
  EXPECT_TRUE(recorded.empty()) << recorded.size() << " clips worked their heights out";
  ASSERT_EQ(worked.size(), fromTable.size());
  for (size_t c = 0; c < worked.size(); ++c) {
    ASSERT_EQ(worked[c]->tracks.size(), fromTable[c]->tracks.size());
    for (size_t t = 0; t < worked[c]->tracks.size(); ++t) {
      const auto& a = worked[c]->tracks[t].keys;
      const auto& b = fromTable[c]->tracks[t].keys;
      ASSERT_EQ(a.size(), b.size());
      EXPECT_EQ(std::memcmp(a.data(), b.data(), a.size() * sizeof a[0]), 0)
          << worked[c]->name << " track " << t;
    }
  }

  std::vector<BakedHips> shifted = baked_;
  for (BakedHips& b : shifted)
    ++b.key.b;
  RecordHips(&recorded);
  AllClips(shifted);
  RecordHips(nullptr);
  EXPECT_EQ(recorded.size(), worked.size());
}

}  // namespace
}  // namespace sg::figure
