// Plays a fuzz target over its stored corpus and over seeded mutations of it, without libFuzzer:
// the sanitizer build runs every target this way on each CI run, while real fuzzing (which
// needs clang) stays a job of its own (`./test.sh fuzz`).
//   <target>_replay CORPUS_DIR [MUTATIONS_PER_INPUT]
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <random>
#include <string>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size);

namespace {

void Run(const std::string& bytes) {
  LLVMFuzzerTestOneInput(reinterpret_cast<const uint8_t*>(bytes.data()), bytes.size());
}

// A few byte-level edits of the kind a fuzzer makes: flip, insert, delete, duplicate a span.
std::string Mutate(std::string bytes, std::mt19937& random) {
  const int edits = 1 + int(random() % 4);
  for (int e = 0; e < edits; ++e) {
    const size_t at = bytes.empty() ? 0 : random() % bytes.size();
    switch (random() % 4) {
      case 0:
        if (!bytes.empty())
          bytes[at] = char(bytes[at] ^ (1 << (random() % 8)));
        break;
      case 1:
        bytes.insert(bytes.begin() + long(at), char(random() % 256));
        break;
      case 2:
        if (!bytes.empty())
          bytes.erase(at, 1 + random() % 8);
        break;
      default:
        bytes.insert(at, bytes.substr(at, 1 + random() % 16));
        break;
    }
  }
  return bytes;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc < 2) {
    std::fprintf(stderr, "usage: %s CORPUS_DIR [MUTATIONS_PER_INPUT]\n", argv[0]);
    return 2;
  }
  const int mutations = argc > 2 ? std::atoi(argv[2]) : 200;
  std::vector<std::filesystem::path> files;
  for (const auto& entry : std::filesystem::directory_iterator(argv[1])) {
    if (entry.is_regular_file())
      files.push_back(entry.path());
  }
  if (files.empty()) {
    std::fprintf(stderr, "%s: no inputs in %s\n", argv[0], argv[1]);
    return 2;
  }
  std::mt19937 random(20261225);
  Run({});
  for (const auto& file : files) {
    std::ifstream in(file, std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    Run(bytes);
    for (int i = 0; i < mutations; ++i)
      Run(Mutate(bytes, random));
  }
  std::printf("%s: %zu inputs, %d mutations each, no failure\n", argv[0], files.size(), mutations);
  return 0;
}
