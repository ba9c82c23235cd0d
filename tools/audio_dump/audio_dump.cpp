// Writes every built-in clip as a 16-bit mono WAV file and prints a table of its measurements,
// so clips can be checked by number (and by ear, on a machine with speakers).
//
// Usage: audio_dump <output directory>

#include <chrono>
#include <cmath>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <string>

#include "common/sounds/game_clips.h"
#include "platform/audio/clip_library.h"
#include "platform/audio/clip_stats.h"

namespace {

// The shifts put the lowest byte first whatever the byte order of the host, as WAV requires: 44100
// (0xAC44) becomes 44 AC 00 00.
void PutU32(std::ofstream& out, uint32_t v) {
  const char bytes[4] = {static_cast<char>(v), static_cast<char>(v >> 8),
                         static_cast<char>(v >> 16), static_cast<char>(v >> 24)};
  out.write(bytes, 4);
}

void PutU16(std::ofstream& out, uint16_t v) {
  const char bytes[2] = {static_cast<char>(v), static_cast<char>(v >> 8)};
  out.write(bytes, 2);
}

bool WriteWav(const std::filesystem::path& path, const sg::AudioClip& clip) {
  std::ofstream out(path, std::ios::binary);
  if (!out) {
    return false;
  }
  // One channel of 16-bit samples takes two bytes per frame, so 1000 frames give 2000 bytes.
  const uint32_t dataBytes = static_cast<uint32_t>(clip.FrameCount()) * 2;
  out.write("RIFF", 4);
  // This size counts only what follows it: 4 bytes for WAVE, 24 for the format chunk, 8 for the
  // header of the data chunk, then the samples. 4 + 24 + 8 = 36.
  PutU32(out, 36 + dataBytes);
  out.write("WAVEfmt ", 8);
  PutU32(out, 16);
  PutU16(out, 1);  // PCM
  PutU16(out, 1);  // mono
  PutU32(out, static_cast<uint32_t>(clip.SampleRate()));
  // Bytes per second, followed by bytes per frame (2) and bits per sample (16). All three follow
  // from mono 16-bit samples and must change together with dataBytes.
  PutU32(out, static_cast<uint32_t>(clip.SampleRate()) * 2);
  PutU16(out, 2);
  PutU16(out, 16);
  out.write("data", 4);
  PutU32(out, dataBytes);
  // The cast keeps the two's complement bits, so a sample of -2 is written as FE FF.
  for (const int16_t s : clip.Samples())
    PutU16(out, static_cast<uint16_t>(s));
  return static_cast<bool>(out);
}

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: %s <output directory>\n", argv[0]);
    return 2;
  }
  const std::filesystem::path dir = argv[1];
  std::error_code error;
  // The overload with an error code reports failure without throwing. A directory that already
  // exists is no error, so a repeated run writes over its earlier files.
  std::filesystem::create_directories(dir, error);
  if (error) {
    std::fprintf(stderr, "cannot create %s: %s\n", dir.c_str(), error.message().c_str());
    return 1;
  }

  // Every clip: the engine's interface sounds and the games'.
  auto everyClip = [] {
    sg::ClipLibrary library = sg::ClipLibrary::InterfaceClips();
    sg::GameClips::AddRecipesTo(library);
    return library;
  };
  auto timed = [](int threads, const sg::ClipLibrary& library) {
    const auto start = std::chrono::steady_clock::now();
    library.PrepareAll(threads);
    const auto elapsed = std::chrono::steady_clock::now() - start;
    return std::chrono::duration<double, std::milli>(elapsed).count();
  };
  // Each timing gets a library built anew, so the second run does not start from the object the
  // first has prepared. The second library is kept for the table and the files.
  const double oneThreadMs = timed(1, everyClip());
  const sg::ClipLibrary library = everyClip();
  const double ms = timed(0, library);

  std::printf("%-16s %8s %7s %7s %7s %9s %9s %s\n", "clip", "seconds", "peak", "rms", "dc",
              "max step", "loop step", "problems");
  int failures = 0;
  double totalSeconds = 0;
  for (const sg::ClipPtr& clip : library.All()) {
    const sg::ClipStats stats = sg::MeasureClip(*clip);
    const std::string problems = sg::DescribeProblems(*clip, stats);
    std::printf("%-16s %8.3f %7.3f %7.3f %7.4f %9.4f %9.4f %s\n", clip->Name().c_str(),
                clip->Length(), stats.peak, stats.rms, stats.dcOffset, stats.maxStep,
                stats.loopStep, problems.empty() ? "-" : problems.c_str());
    // A clip with problems is counted but still written, so that it can be listened to. A file
    // that cannot be written ends the run at once.
    if (!problems.empty()) {
      ++failures;
    }
    totalSeconds += clip->Length();
    if (!WriteWav(dir / (clip->Name() + ".wav"), *clip)) {
      std::fprintf(stderr, "cannot write %s.wav\n", clip->Name().c_str());
      return 1;
    }
  }
  std::printf(
      "%zu clips, %.1f s of audio, synthesized in %.1f ms (%.1f ms on one thread); "
      "%d with problems\n",
      library.All().size(), totalSeconds, ms, oneThreadMs, failures);
  return failures == 0 ? 0 : 1;
}
