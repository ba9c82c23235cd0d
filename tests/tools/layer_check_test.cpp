/*
 * Runs CheckLayers on small source trees under the fixtures folder and compares the complete list
 * of problems. The wording, the file and line numbers and the order of the messages are therefore
 * all fixed here, and a sound tree must give an empty list.
 */
#include "tools/layer_check/layer_check.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace sg::tools {
namespace {

std::vector<std::string> CheckFixture(const std::string& name) {
  return CheckLayers(std::string(SG_SOURCE_DIR) + "/tests/tools/fixtures/" + name);
}

TEST(LayerCheckTest, IncludesDownTheStackPass) {
  // Direct and indirect dependencies, the folder's own headers, relative and system headers.
  EXPECT_EQ(CheckFixture("sound"), std::vector<std::string>{});
}

TEST(LayerCheckTest, PlantedUpwardIncludeFailsNamingFileAndLine) {
  // The two bad includes come in sorted file order, high before low. The circle comes last,
  // because it is searched for only after all includes have been read.
  EXPECT_EQ(CheckFixture("upward"),
            (std::vector<std::string>{
                "platform/high/game_rules.h:3: includes party/minigames/game.h: the engine never "
                "includes game code",
                "platform/low/low.h:3: includes platform/high/high.h, but low does not build on "
                "high (low builds on: nothing)",
                "platform/high/high.h:3: the folders include each other in a circle: high -> low "
                "-> high (platform/high/high.h:3, platform/low/low.h:3)",
            }));
}

TEST(LayerCheckTest, CircleOrGapInTheDeclaredStackFails) {
  // Gaps are noted while the declared graph is being filled, so this one precedes the circle
  // despite its later line.
  EXPECT_EQ(CheckFixture("declared_circle"),
            (std::vector<std::string>{
                "platform/CMakeLists.txt:2: b builds on missing, which has no library",
                "platform/CMakeLists.txt:1: the declared dependencies run in a circle: a -> b -> a",
            }));
}

}  // namespace
}  // namespace sg::tools
