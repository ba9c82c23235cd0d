// Builds the navigation mesh of each named scene, as a headless launch opens it, and writes them
// as C++ source for the app (app/baked_nav_meshes.h), so that a launch loads them instead of
// building them. The build runs it whenever the scenes or the engine change.
//   nav_bake OUTPUT.cpp SCENE...
#include <cinttypes>
#include <cstdio>
#include <cstring>
#include <memory>
#include <sstream>
#include <string>

#include "app/build_list/app_engine.h"
#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh_data.h"
#include "platform/nav/nav_system.h"
#include "tools/bake/baked_source.h"

namespace sg {
namespace {

using bake::Hex;

std::string Quoted(const std::string& text) {
  std::string out = "\"";
  for (const char c : text) {
    char code[8];
    if (c == '"' || c == '\\' || static_cast<unsigned char>(c) < 0x20 ||
        static_cast<unsigned char>(c) >= 0x7f) {
      std::snprintf(code, sizeof code, "\\%03o", unsigned(static_cast<unsigned char>(c)));
      out += code;
    } else {
      out += c;
    }
  }
  return out + "\"";
}

int Bake(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: nav_bake OUTPUT.cpp SCENE...\n");
    return 2;
  }
  Log::SetStderr(false);
  std::ostringstream arrays, table;
  int count = 0;
  for (int a = 2; a < argc; ++a) {
    auto engine = MakeAppEngine();
    const int index = engine->BuildIndexOf(argv[a]);
    if (index < 0) {
      std::fprintf(stderr, "nav_bake: no scene named \"%s\"\n", argv[a]);
      return 1;
    }
    engine->LoadSceneNow(index);
    NavSystem* nav = NavSystem::CurrentOrNull();
    if (nav == nullptr)
      continue;
    for (const NavSystem::CachedMesh& cached : nav->cachedMeshes()) {
      if (cached.scene != argv[a] || cached.mesh == nullptr)
        continue;
      const std::vector<unsigned char>& bytes = cached.mesh->packed();
      arrays << "const unsigned char kMesh" << count << "[] = {";
      for (size_t i = 0; i < bytes.size(); ++i)
        arrays << (i % 24 == 0 ? "\n    " : " ") << unsigned(bytes[i]) << ",";
      arrays << "\n};\n";
      const NavMeshBuildSettings& s = cached.settings;
      table << "      {" << Quoted(cached.scene) << ", {" << Hex(s.agentRadius) << ", "
            << Hex(s.agentHeight) << ", " << Hex(s.agentClimb) << ", " << Hex(s.agentSlope) << ", "
            << Hex(s.cellSize) << ", " << Hex(s.minRegionArea) << "}, " << cached.layerMask << "u, "
            << cached.geometryHash << "ull, " << cached.mesh->polygonCount() << ", "
            << Hex(cached.mesh->cellSize()) << ", kMesh" << count << ", sizeof kMesh" << count
            << "},\n";
      ++count;
    }
  }
  std::ostringstream out;
  out << "// Made by tools/nav_bake when the program was built: do not edit.\n"
      << "#include \"app/baked_nav_meshes.h\"\n\nnamespace sg {\nnamespace {\n\n"
      << arrays.str() << "\n}  // namespace\n\n"
      << "std::vector<BakedNavMesh> AppBakedNavMeshes() {\n  return {\n"
      << table.str() << "  };\n}\n\n}  // namespace sg\n";
  return bake::WriteIfChanged(argv[1], out.str(), "nav_bake");
}

}  // namespace
}  // namespace sg

int main(int argc, char** argv) {
  return sg::Bake(argc, argv);
}
