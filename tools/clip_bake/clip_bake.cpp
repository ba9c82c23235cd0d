// Works out the hips' heights of every figure clip of every silhouette and writes them as C++
// source for the app (app/baked_hips_table.h), so that a launch takes them instead of working
// them out. The build runs it whenever the figure code changes.
//   clip_bake OUTPUT.cpp
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "common/figure/baked_hips.h"
#include "common/figure/figure_clips.h"
#include "common/figure/figure_look.h"
#include "tools/bake/baked_source.h"

namespace sg {
namespace {

using bake::Hex;

int Bake(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: clip_bake OUTPUT.cpp\n");
    return 2;
  }
  std::vector<figure::BakedHips> worked;
  figure::UseBakedHips({});
  figure::RecordHips(&worked);
  for (int s = 0; s < figure::kSilhouetteCount; ++s) {
    figure::ForgetBuiltClips();
    figure::FigureController(figure::Silhouette(s));
  }
  figure::RecordHips(nullptr);
  std::ostringstream out;
  out << "// Made by tools/clip_bake when the program was built: do not edit.\n"
      << "#include \"app/baked_hips_table.h\"\n\nnamespace sg {\n\n"
      << "std::vector<figure::BakedHips> AppBakedHips() {\n  return {\n";
  for (const figure::BakedHips& h : worked) {
    out << "      {{" << h.key.a << "ull, " << h.key.b << "ull}, {";
    for (size_t i = 0; i < h.heights.size(); ++i)
      out << (i == 0 ? "" : ", ") << Hex(h.heights[i]);
    out << "}},\n";
  }
  out << "  };\n}\n\n}  // namespace sg\n";
  return bake::WriteIfChanged(argv[1], out.str(), "clip_bake");
}

}  // namespace
}  // namespace sg

int main(int argc, char** argv) {
  return sg::Bake(argc, argv);
}
