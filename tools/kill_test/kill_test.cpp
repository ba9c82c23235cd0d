// Kills a game at random moments while it writes progress keys every frame, restarts it on the
// same data folder, and checks that every frame the game reported as done is in the store and
// that the store was never set aside.
//
//   kill_test [--kills N] [--seed S] [--dir DIR]     (default 50 kills; thousands for a soak)
//
// The game is this program run with --child DIR: an engine on the store in DIR whose frames each
// write ten progress keys (all holding the frame number) and a text of changing length, and
// which prints "frame N" once frame N has ended (and so been committed). Every 100th frame
// flushes, so kills also land in checkpoints. The parent kills it with SIGKILL after a random
// number of milliseconds, then opens the store as the game would and checks it.
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <memory>
#include <random>
#include <string>
#include <thread>
#include <vector>

#include "platform/engine/engine.h"
#include "platform/log/log.h"
#include "platform/prefs/pref_store.h"
#include "platform/prefs/sqlite_pref_backend.h"

namespace {

namespace fs = std::filesystem;

constexpr int kProgressKeys = 10;

std::string ProgressKey(int k) {
  return "progress " + std::to_string(k);
}

int RunChild(const std::string& dir) {
  sg::EngineConfig config;
  config.prefs = sg::SqlitePrefBackend::Open(dir);
  sg::Engine engine(std::move(config));
  sg::PrefStore& prefs = engine.prefs();
  for (int frame = prefs.GetInt("frame", 0) + 1;; ++frame) {
    for (int k = 0; k < kProgressKeys; ++k)
      prefs.SetInt(ProgressKey(k), frame);
    prefs.SetInt("frame", frame);
    prefs.SetString("note", std::string(size_t(frame % 977), char('a' + frame % 26)));
    engine.RunFrame(1.0 / 60.0);  // commits at its end
    if (frame % 100 == 0)
      prefs.Flush();
    std::printf("frame %d\n", frame);
    std::fflush(stdout);
  }
}

struct Child {
  pid_t pid = -1;
  int out = -1;  // the read end of its standard output
};

Child Start(const char* self, const std::string& dir) {
  int fds[2];
  if (pipe(fds) != 0)
    return {};
  const pid_t pid = fork();
  if (pid == 0) {
    dup2(fds[1], STDOUT_FILENO);
    close(fds[0]);
    close(fds[1]);
    execl(self, self, "--child", dir.c_str(), static_cast<char*>(nullptr));
    _exit(127);
  }
  close(fds[1]);
  return {pid, fds[0]};
}

// The last frame the child reported in full, reading everything it wrote.
int LastReportedFrame(int fd, std::string& pendingText) {
  int last = -1;
  char buf[4096];
  for (ssize_t n; (n = read(fd, buf, sizeof buf)) > 0;) {
    pendingText.append(buf, size_t(n));
    for (size_t nl; (nl = pendingText.find('\n')) != std::string::npos;) {
      const std::string line = pendingText.substr(0, nl);
      pendingText.erase(0, nl + 1);
      if (line.rfind("frame ", 0) == 0)
        last = std::atoi(line.c_str() + 6);
    }
  }
  return last;
}

}  // namespace

int main(int argc, char** argv) {
  if (argc == 3 && std::strcmp(argv[1], "--child") == 0)
    return RunChild(argv[2]);
  int kills = 50;
  unsigned seed = 1;
  std::string dir =
      (fs::temp_directory_path() / ("sg-kill-test-" + std::to_string(getpid()))).string();
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string flag = argv[i];
    if (flag == "--kills")
      kills = std::atoi(argv[i + 1]);
    else if (flag == "--seed")
      seed = unsigned(std::strtoul(argv[i + 1], nullptr, 10));
    else if (flag == "--dir")
      dir = argv[i + 1];
  }
  fs::remove_all(dir);
  fs::create_directories(dir);
  std::mt19937 random(seed);
  std::uniform_int_distribution<int> delayMs(1, 60);
  std::vector<std::string> logLines;
  sg::Log::SetStderr(false);
  const int sink = sg::Log::AddSink([&](std::string_view l) { logLines.emplace_back(l); });
  int failures = 0, lastStored = 0;
  for (int kill = 0; kill < kills && failures == 0; ++kill) {
    const Child child = Start(argv[0], dir);
    if (child.pid < 0) {
      std::fprintf(stderr, "kill_test: cannot start the game\n");
      return 1;
    }
    std::this_thread::sleep_for(std::chrono::milliseconds(delayMs(random)));
    ::kill(child.pid, SIGKILL);
    std::string pendingText;
    const int reported = LastReportedFrame(child.out, pendingText);
    close(child.out);
    int status = 0;
    waitpid(child.pid, &status, 0);

    logLines.clear();
    sg::PrefStore store(sg::SqlitePrefBackend::Open(dir));
    const int frame = store.GetInt("frame", 0);
    auto fail = [&](const std::string& why) {
      std::fprintf(stderr, "kill_test: kill %d (seed %u): %s\n", kill + 1, seed, why.c_str());
      ++failures;
    };
    if (frame < reported)
      fail("the game reported frame " + std::to_string(reported) + " but the store holds frame " +
           std::to_string(frame));
    if (frame < lastStored)
      fail("the store went back from frame " + std::to_string(lastStored) + " to " +
           std::to_string(frame));
    for (int k = 0; k < kProgressKeys; ++k) {
      if (store.GetInt(ProgressKey(k), 0) != frame)
        fail(ProgressKey(k) + " is " + std::to_string(store.GetInt(ProgressKey(k), 0)) +
             ", not the frame " + std::to_string(frame) + ": a frame was half written");
    }
    if (frame > 0 && store.GetString("note").size() != size_t(frame % 977))
      fail("the note does not belong to frame " + std::to_string(frame));
    // A kill before the first commit can leave the file SQLite had just created, still empty:
    // the store rightly says it starts anew. Any other line means something was wrong.
    for (const std::string& line : logLines) {
      const bool emptyBeforeFirstFrame =
          reported <= 0 && line.find("is empty; starting a new store") != std::string::npos;
      if (!emptyBeforeFirstFrame) {
        fail("the store logged (after frame " + std::to_string(reported) + "): " + line);
        break;
      }
    }
    for (const auto& entry : fs::directory_iterator(dir)) {
      if (entry.path().filename().string().find(".corrupt") != std::string::npos)
        fail("the store was set aside: " + entry.path().string());
    }
    lastStored = frame;
  }
  sg::Log::RemoveSink(sink);
  fs::remove_all(dir);
  if (failures > 0)
    return 1;
  std::printf("kill_test: %d kills, %d frames committed, nothing lost or set aside\n", kills,
              lastStored);
  return 0;
}
