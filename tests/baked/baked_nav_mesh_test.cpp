#include <gtest/gtest.h>

#include <cstring>
#include <memory>
#include <string>
#include <vector>

#include "app/baked_nav_meshes.h"
#include "app/build_list/app_engine.h"
#include "platform/engine/engine.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_system.h"

namespace sg {
namespace {

// The mesh the scene builds as it loads, with the baked ones in use or not.
std::vector<unsigned char> MeshOfScene(const std::string& scene, NavBuildReport* report) {
  auto engine = MakeAppEngine();
  engine->LoadSceneNow(engine->BuildIndexOf(scene));
  NavSystem& nav = NavSystem::Current();
  *report = nav.lastBuild();
  const NavMeshData* mesh = nav.mesh();
  return mesh != nullptr ? mesh->packed() : std::vector<unsigned char>();
}

class BakedNavMeshTest : public ::testing::Test {
 protected:
  void SetUp() override {
    baked_ = AppBakedNavMeshes();
    if (baked_.empty())
      GTEST_SKIP() << "this build bakes no navigation mesh";
  }
  void TearDown() override { NavSystem::UseBakedMeshes({}); }
  std::vector<BakedNavMesh> baked_;
};

// Every baked mesh is, byte for byte, the mesh its scene builds as it loads: the build made it
// from the scenes as they are now.
TEST_F(BakedNavMeshTest, EveryBakedMeshIsTheOneItsSceneBuilds) {
  NavSystem::UseBakedMeshes({});
  for (const BakedNavMesh& b : baked_) {
    NavBuildReport report;
    const std::vector<unsigned char> built = MeshOfScene(b.scene, &report);
    EXPECT_FALSE(report.baked) << b.scene;
    ASSERT_EQ(built.size(), b.size) << b.scene;
    EXPECT_EQ(std::memcmp(built.data(), b.bytes, b.size), 0) << b.scene;
    EXPECT_EQ(report.polygons, b.polygons) << b.scene;
  }
}

// With the baked meshes in use, each of those scenes loads its mesh instead of building it, and
// gets the same bytes; a scene whose geometry differs from the baked one's builds its own.
TEST_F(BakedNavMeshTest, ScenesLoadTheirBakedMeshAndOnlyWhenTheirGeometryMatches) {
  NavSystem::UseBakedMeshes(baked_);
  for (const BakedNavMesh& b : baked_) {
    NavBuildReport report;
    const std::vector<unsigned char> loaded = MeshOfScene(b.scene, &report);
    EXPECT_TRUE(report.baked) << b.scene;
    ASSERT_EQ(loaded.size(), b.size) << b.scene;
    EXPECT_EQ(std::memcmp(loaded.data(), b.bytes, b.size), 0) << b.scene;
  }
  std::vector<BakedNavMesh> stale = baked_;
  for (BakedNavMesh& b : stale)
    ++b.geometryHash;
  NavSystem::UseBakedMeshes(stale);
  NavBuildReport report;
  const std::vector<unsigned char> built = MeshOfScene(baked_.front().scene, &report);
  EXPECT_FALSE(report.baked);
  EXPECT_EQ(built.size(), baked_.front().size);
}

}  // namespace
}  // namespace sg
