/*
 * Carries a command line through to a process exit code. Options and script are read and checked
 * first, so a mistake in them ends the run before a window is prepared or the preference store is
 * opened. CreateEngine then builds the engine, and the transcript, the optional recorder and the
 * ScriptRunner are set up around it. The headless loop here and the window loop are given the same
 * beforeFrame callback, which applies due script actions ahead of a frame. A script failure stops
 * the frames, but preferences are still flushed and the transcript finished before the exit code
 * is picked.
 */
#include "platform/driver/app_runner.h"

#include <cerrno>
#include <cstdio>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <sstream>

#include "platform/driver/script.h"
#include "platform/driver/script_recorder.h"
#include "platform/driver/transcript.h"
#include "platform/driver/url_opener.h"
#include "platform/engine/engine.h"
#include "platform/host/back_key.h"
#include "platform/host/desktop_host.h"
#include "platform/log/log.h"
#include "platform/nav/nav_mesh.h"
#include "platform/prefs/sqlite_pref_backend.h"
#include "platform/present/headless_screenshot.h"
#include "platform/present/window_loop.h"
#include "platform/ui/modal_panel.h"

namespace sg {

namespace {

// Step of the headless loop, in seconds. The first frame has length zero, so script times are
// compared with 0, 1/60, 2/60 and so on.
constexpr double kFrame = 1.0 / 60.0;

// Applies script actions as their time comes, in order.
class ScriptRunner {
 public:
  explicit ScriptRunner(std::vector<ScriptAction> actions) : actions_(std::move(actions)) {}
  // Applies every action due by `realtime`, in order, up to an `await` whose button is not
  // there yet; false (with the reason on the transcript) on failure.
  bool ApplyDue(Engine& engine, Transcript& transcript, double realtime) {
    // Counts for this call only. With a press and an await both at 1.0, this call applies the
    // press and stops; the next call starts with false and may test the await.
    bool applied = false;
    // The small tolerance is for times summed from 1/60 steps, which can land a hair under the
    // written time and would push the action one frame later. The loop stops at the first action
    // not yet due, so the list has to be in time order.
    while (next_ < actions_.size() && actions_[next_].time <= realtime + 1e-9) {
      const ScriptAction& a = actions_[next_];
      // An await looks at the world only after a frame has run on what came before it, so that
      // it never presses a button the previous action is about to take away.
      if (a.verb == "await" && applied)
        return true;
      // Returning true keeps the run going. Since next_ stays put, this action is tried again on
      // the next call and the ones behind it wait too, however overdue.
      if (!ActionReady(a))
        return true;
      // Moves on before applying, so an action is applied at most once, even if it fails.
      ++next_;
      applied = true;
      const std::string error = ApplyAction(engine, a);
      if (!error.empty())
        return Fail(transcript, a, error);
    }
    return true;
  }
  // At the end of the run: an `await` still waiting fails it.
  bool Finish(Transcript& transcript) {
    // Searches the whole remainder, not just the next action: an await whose time never came also
    // fails the run. Other leftovers are dropped without an error, so with --seconds 5 a press at
    // 9 is ignored but an await at 9 is reported.
    for (size_t i = next_; i < actions_.size(); ++i) {
      if (actions_[i].verb == "await")
        return Fail(transcript, actions_[i],
                    "no button named " + actions_[i].name + " became active before the run ended");
    }
    return true;
  }

 private:
  // Returns false so that callers can report and give up in one statement.
  static bool Fail(Transcript& transcript, const ScriptAction& a, const std::string& error) {
    transcript.Line("error script line " + std::to_string(a.line) + ": " + error);
    std::fprintf(stderr, "sevengames: script line %d: %s\n", a.line, error.c_str());
    return false;
  }

  std::vector<ScriptAction> actions_;
  // Index of the first action not yet applied; it never moves back.
  size_t next_ = 0;
};

// A seed nobody chose, so that every launch plays differently; the transcript names it so that
// the run can be replayed with --seed.
uint64_t EntropySeed() {
  std::random_device device;
  // The first draw fills the upper 32 bits and leaves the lower ones zero, so the XOR simply
  // places the second draw there.
  return (uint64_t(device()) << 32) ^ uint64_t(device());
}

PresentOptions PresentOptionsOf(const RunOptions& options) {
  PresentOptions present;
  present.windowWidth = options.windowWidth;
  present.windowHeight = options.windowHeight;
  present.screenshotPath = options.screenshotPath;
  present.screenshotAt = options.screenshotAt;
  present.seconds = options.seconds;
  // No switch of its own: asking for a recording is what turns the fixed step on.
  present.fixedStep = !options.recordPath.empty();
  return present;
}

// Reads the --script file; false with the reason for a folder, an unreadable or oversized file.
bool ReadScript(const std::string& path, std::string& text, std::string& why) {
  // No script is not an error: the text stays as the caller passed it, which in RunApp is empty.
  if (path.empty())
    return true;
  std::ostringstream buf;
  if (path == "-") {
    buf << std::cin.rdbuf();
  } else {
    // The error_code overloads report instead of throwing. A missing file therefore gets past both
    // queries and is explained by the failed open below.
    std::error_code ec;
    if (std::filesystem::is_directory(path, ec)) {
      why = "it is a folder";
      return false;
    }
    const auto size = std::filesystem::file_size(path, ec);
    // If the size cannot be learned, this test is skipped and the one on the finished text
    // enforces the limit.
    if (!ec && size > kMaxScriptBytes) {
      why = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
      return false;
    }
    std::ifstream in(path, std::ios::binary);
    if (!in) {
      why = std::strerror(errno);
      return false;
    }
    // An empty file inserts nothing, which sets the fail flag on buf alone, so it counts as an
    // empty script.
    buf << in.rdbuf();
    if (in.bad()) {
      why = "it could not be read to the end";
      return false;
    }
  }
  text = buf.str();
  // Covers standard input, which has no size to ask for beforehand, and files whose size was
  // unknown or changed.
  if (text.size() > kMaxScriptBytes) {
    why = "it is larger than " + std::to_string(kMaxScriptBytes >> 20) + " MB";
    return false;
  }
  return true;
}

}  // namespace

std::unique_ptr<Engine> CreateEngine(const RunOptions& options, const AppDefinition& app) {
  EngineConfig config;
  config.seed = options.seed;
  const std::string dir = options.dataDir.empty() ? DefaultDataDirectory() : options.dataDir;
  config.prefs = SqlitePrefBackend::Open(dir);
  // Anything but "silent" gets the desktop host. ParseOptions admits just the two names, but
  // callers filling RunOptions by hand are not checked here.
  if (options.host == "silent") {
    config.host = std::make_unique<RecordingHost>();
  } else {
    config.host = std::make_unique<DesktopHost>(DesktopHostSettings{
        options.hostLayout, options.hostVideo, options.hostComment, options.hostReward});
  }
  if (app.buildList)
    config.scenes = app.buildList();
  // The config is moved from here, so every setting in it has to be made above this line.
  auto engine = std::make_unique<Engine>(std::move(config));
  engine->autopilot = options.autopilot;
  if (options.navDebug)
    NavMesh::SetDebugDraw(true);
  engine->urlOpener = options.headless ? LoggingUrlOpener() : SystemUrlOpener();
  // Escape closes the topmost panel (or opens a match's pause panel) before it means "back".
  engine->System<BackKeyForwarder>().takesKey = HandleEscapeInScene;
  if (app.registerGames)
    app.registerGames();
  return engine;
}

// Besides the codes listed at the declaration, 1 means that the window could not be prepared or
// its loop returned a negative code, and kScreenshotFailed that a headless screenshot was not
// written.
int RunApp(const std::vector<std::string>& args, const AppDefinition& app) {
  const ParsedOptions parsed = ParseOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "sevengames: %s\n%s", parsed.error.c_str(), UsageText().c_str());
    return 2;
  }
  RunOptions options = parsed.options;
  // Tests the flag rather than the value, because --seed 0 is a valid choice.
  if (!options.seedGiven)
    options.seed = EntropySeed();
  // Headless runs report log lines on the transcript; keep standard error for real problems.
  Log::SetStderr(!options.headless);
  // Help and the scene list are answered before the script is read, so they work even with a bad
  // script path.
  if (options.help) {
    std::fputs(UsageText().c_str(), stdout);
    return 0;
  }
  if (options.listScenes) {
    const auto scenes = app.buildList ? app.buildList() : std::vector<SceneDefinition>{};
    for (size_t i = 0; i < scenes.size(); ++i)
      std::printf("%zu %s\n", i, scenes[i].name.c_str());
    return 0;
  }
  std::string scriptText, scriptWhy;
  if (!ReadScript(options.scriptPath, scriptText, scriptWhy)) {
    std::fprintf(stderr, "sevengames: cannot read script %s: %s\n", options.scriptPath.c_str(),
                 scriptWhy.c_str());
    return 2;
  }
  ParsedScript script = ParseScript(scriptText);
  if (!script.error.empty()) {
    std::fprintf(stderr, "sevengames: %s\n", script.error.c_str());
    return 2;
  }

  if (options.headless && !options.seconds) {
    std::fputs("sevengames: no --seconds: running until killed or until the game exits\n", stderr);
  }
  if (options.headless && options.windowWidth > 0) {
    std::fputs(
        "sevengames: --size applies only to the window; headless runs use the default "
        "screen sizes\n",
        stderr);
  }
  if (!options.headless) {
    if (!PrepareWindow(PresentOptionsOf(options)))
      return 1;
  }

  // Lines logged while the engine starts (a store set aside) belong on the transcript too.
  std::vector<std::string> startupLog;
  // The sink refers to the local vector and is removed once the engine exists. Its lines are held
  // back so that they follow the seed line on the transcript.
  const int startupSink = Log::AddSink([&](std::string_view l) { startupLog.emplace_back(l); });
  std::unique_ptr<Engine> engine = CreateEngine(options, app);
  Log::RemoveSink(startupSink);
  const int startScene = options.scene.empty() ? 0 : engine->BuildIndexOf(options.scene);
  // Index 0 is assumed when no scene is named, so an empty build list needs its own test.
  if (startScene < 0 || engine->buildList().empty()) {
    std::fprintf(stderr, "sevengames: no scene named \"%s\" (see --list-scenes)\n",
                 options.scene.c_str());
    return 2;
  }
  Transcript transcript(*engine, stdout);
  transcript.Line("seed " + std::to_string(options.seed));
  for (const std::string& line : startupLog)
    transcript.Line("log " + line);
  // With the silent host the cast gives null and no hooks are set. Exit merely raises a flag, so
  // the headless loop completes the current frame before it stops.
  if (auto* host = dynamic_cast<DesktopHost*>(&engine->host().activity())) {
    host->onToast = [&](const std::string& text) { transcript.Toast(text); };
    host->onExit = [&] { engine->quitRequested = true; };
  }
  std::unique_ptr<ScriptRecorder> recorder;
  if (!options.recordPath.empty()) {
    recorder = std::make_unique<ScriptRecorder>(*engine, options.recordPath, options.seed);
    if (!recorder->ok()) {
      std::fprintf(stderr, "sevengames: cannot write %s: %s\n", options.recordPath.c_str(),
                   recorder->error().c_str());
      return 2;
    }
    auto& onCallback = engine->host().onCallback;
    // Keeps a copy of the handler already installed and calls it first, so recording adds to it
    // instead of replacing it.
    onCallback = [previous = onCallback, rec = recorder.get()](const HostCallback& cb) {
      if (previous)
        previous(cb);
      rec->Callback(cb);
    };
  }
  ScriptRunner runner(std::move(script.actions));
  // Actions due at time 0 run before the start scene is loaded. If one fails, no scene is loaded
  // and neither loop runs.
  bool scriptFailed = !runner.ApplyDue(*engine, transcript, 0);
  if (!scriptFailed)
    engine->LoadSceneNow(startScene);
  auto beforeFrame = [&](double realtime) {
    if (recorder)
      recorder->BeginFrame(realtime);
    if (!runner.ApplyDue(*engine, transcript, realtime)) {
      scriptFailed = true;
      return false;
    }
    return true;
  };

  int code = 0;
  ScreenshotResult screenshot;
  const bool headlessScreenshot = options.headless && !options.screenshotPath.empty();
  if (headlessScreenshot) {
    // The result is handed over before the loop and read after it, so the variable has to outlive
    // the frames.
    CaptureHeadlessScreenshot(*engine, PresentOptionsOf(options), screenshot);
  }
  if (!scriptFailed && !options.headless) {
    code = RunWindowLoop(*engine, PresentOptionsOf(options), beforeFrame);
    if (code < 0)
      return 1;
  } else if (!scriptFailed) {
    bool first = true;
    for (;;) {
      const double next = engine->time().realtime + (first ? 0.0 : kFrame);
      if (!beforeFrame(next))
        break;
      engine->RunFrame(first ? 0.0 : kFrame);
      first = false;
      if (engine->quitRequested)
        break;
      // Tested after the frame, so --seconds 0 still runs one. The tolerance again absorbs
      // rounding in the summed steps.
      if (options.seconds && engine->time().realtime >= *options.seconds - 1e-9)
        break;
    }
  }
  // Skipped after an earlier failure, so a run reports one script error at most.
  if (!scriptFailed && !runner.Finish(transcript))
    scriptFailed = true;
  engine->prefs().Flush();
  if (recorder)
    recorder->Finish();
  transcript.Finish();
  // A failed script takes precedence over a missing screenshot.
  if (scriptFailed)
    return 3;
  if (headlessScreenshot && !screenshot.written) {
    std::fprintf(stderr, "sevengames: no screenshot written to %s: %s\n",
                 options.screenshotPath.c_str(),
                 screenshot.error.empty() ? "the run ended before --at" : screenshot.error.c_str());
    return kScreenshotFailed;
  }
  return code;
}

}  // namespace sg
