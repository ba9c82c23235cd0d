#include "platform/driver/url_opener.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <thread>

#include "platform/engine/application.h"
#include "platform/log/log.h"

extern char** environ;

namespace sg {

namespace {

void Spawn(const std::string& program, const std::string& url) {
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  std::string arg0 = program, arg1 = url;
  char* argv[] = {arg0.data(), arg1.data(), nullptr};
  pid_t pid = 0;
  const int error = posix_spawnp(&pid, program.c_str(), &actions, nullptr, argv, environ);
  posix_spawn_file_actions_destroy(&actions);
  if (error != 0) {
    Log::Info("cannot start " + program + " to open address: " + url);
    return;
  }
  // The opener usually hands the address to a browser and exits at once; wait for it off the
  // main thread so that it never lingers as a zombie.
  std::thread([pid] {
    int status = 0;
    while (waitpid(pid, &status, 0) < 0 && errno == EINTR) {
    }
  }).detach();
}

}  // namespace

UrlOpener SystemUrlOpener(std::string program) {
  return [program = std::move(program)](std::string_view url) {
    if (!Application::IsSafeUrl(url)) {
      Log::Info("refused to open address: " + std::string(url));
      return;
    }
    Spawn(program, std::string(url));
  };
}

UrlOpener LoggingUrlOpener() {
  return [](std::string_view url) { Log::Info("open address: " + std::string(url)); };
}

}  // namespace sg
