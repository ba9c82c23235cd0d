/*
 * Compares the folder dependencies declared in a CMake file with the quoted includes found in the
 * sources under platform. Both are read as plain text, line by line and without a preprocessor, so
 * an include inside an inactive #if counts too. CheckLayers builds the declared graph first, then
 * holds each include against it while collecting a second graph, and finally searches that one for
 * a circle. Sorted containers and a sorted file list keep the order of the problems the same from
 * run to run.
 */
#include "tools/layer_check/layer_check.h"

#include <algorithm>
#include <fstream>
#include <functional>
#include <map>
#include <set>
#include <sstream>
#include <string_view>

namespace sg::tools {

namespace {

namespace fs = std::filesystem;

// What one library call declares: its DEPS in the order written, and the line, counted from 1, on
// which the call starts.
struct Declared {
  std::vector<std::string> deps;
  int line = 0;
};

struct Include {
  std::string file;  // relative to the root
  int line = 0;
  std::string target;  // the included path as written
};

// A file that cannot be opened gives no lines rather than an error. Without a readable CMake file
// nothing is declared, and includes between folders are then reported as coming from a folder
// without a library.
std::vector<std::string> ReadLines(const fs::path& path) {
  std::ifstream in(path);
  std::vector<std::string> lines;
  for (std::string line; std::getline(in, line);)
    lines.push_back(line);
  return lines;
}

// The result is a view into the caller's text and must not outlive it.
std::string_view TrimmedFront(std::string_view text) {
  const size_t first = text.find_first_not_of(" \t");
  return first == std::string_view::npos ? std::string_view() : text.substr(first);
}

// substr stops at the end of the text, so a text shorter than the prefix simply compares unequal.
bool StartsWith(std::string_view text, std::string_view prefix) {
  return text.substr(0, prefix.size()) == prefix;
}

// The quoted path of an `#include "..."` line; empty for any other line.
std::string QuotedInclude(std::string_view line) {
  // Blanks may stand before and after the #, as the preprocessor allows. A line that starts with
  // // fails the first test, and an include in angle brackets fails the last.
  line = TrimmedFront(line);
  if (!StartsWith(line, "#"))
    return {};
  line = TrimmedFront(line.substr(1));
  if (!StartsWith(line, "include"))
    return {};
  line = TrimmedFront(line.substr(7));
  if (!StartsWith(line, "\""))
    return {};
  // The search starts behind the opening quote. For "a.h" the closing quote is at 4, so 3
  // characters are taken from position 1; without a closing quote the line counts as no include.
  const size_t end = line.find('"', 1);
  return end == std::string_view::npos ? std::string() : std::string(line.substr(1, end - 1));
}

// The slash at the end of each name matters: app/x.h is game code, but apple/x.h is not.
bool IsGameCode(std::string_view path) {
  for (std::string_view folder : {"app/", "common/", "games/", "party/", "shell/"}) {
    if (StartsWith(path, folder))
      return true;
  }
  return false;
}

std::string Where(const std::string& file, int line) {
  return file + ":" + std::to_string(line);
}

std::string Joined(const std::vector<std::string>& words, const std::string& separator) {
  std::string out;
  for (const std::string& w : words)
    out += (out.empty() ? "" : separator) + w;
  return out;
}

// The sg_platform_library(name DEPS a b ...) calls, which may run over several lines.
std::map<std::string, Declared> ReadDeclared(const fs::path& cmakeFile) {
  const std::vector<std::string> lines = ReadLines(cmakeFile);
  const std::set<std::string> keywords = {"DEPS", "PRIVATE_LIBS", "PRIVATE_INCLUDES"};
  std::map<std::string, Declared> declared;
  for (size_t i = 0; i < lines.size(); ++i) {
    const std::string_view line = TrimmedFront(lines[i]);
    constexpr std::string_view kCall = "sg_platform_library";
    if (!StartsWith(line, kCall))
      continue;
    const std::string_view rest = TrimmedFront(line.substr(kCall.size()));
    if (!StartsWith(rest, "("))
      continue;
    // Following lines are joined with a space, so that the last word of one and the first of the
    // next stay apart. Text after the closing parenthesis is dropped.
    std::string call(rest.substr(1));
    for (size_t j = i + 1; call.find(')') == std::string::npos && j < lines.size(); ++j)
      call += " " + lines[j];
    call = call.substr(0, call.find(')'));
    std::istringstream words(call);
    std::string name, word, section;
    words >> name;
    // A name declared twice shares one entry: the dependencies add up and the later line is kept.
    Declared& d = declared[name];
    d.line = int(i) + 1;
    // A keyword opens a section that lasts until the next keyword, and only words under DEPS are
    // kept. "ui DEPS core log PRIVATE_LIBS z" gives ui the dependencies core and log.
    while (words >> word) {
      if (keywords.count(word) != 0)
        section = word;
      else if (section == "DEPS")
        d.deps.push_back(word);
    }
  }
  return declared;
}

// Folders reachable from `folder` through the declared dependencies.
std::set<std::string> Below(const std::map<std::string, Declared>& declared,
                            const std::string& folder) {
  std::set<std::string> seen;
  std::vector<std::string> todo = {folder};
  while (!todo.empty()) {
    const std::string f = todo.back();
    todo.pop_back();
    // A dependency that is not declared itself stays in the result but leads no further.
    auto it = declared.find(f);
    if (it == declared.end())
      continue;
    for (const std::string& d : it->second.deps) {
      // Only a folder seen for the first time is queued, which ends the loop even when the
      // declared dependencies run in a circle.
      if (seen.insert(d).second)
        todo.push_back(d);
    }
  }
  return seen;
}

// One circle through the graph, if there is one: the folders in order, the first repeated last.
std::vector<std::string> FindCircle(const std::map<std::string, std::set<std::string>>& edges) {
  std::map<std::string, int> state;  // 1 on the current path, 2 done
  std::vector<std::string> path, circle;
  // Depth-first search. It is a std::function because the lambda has to call itself. A folder not
  // yet visited has state 0, which the map supplies on first access.
  std::function<bool(const std::string&)> visit = [&](const std::string& node) {
    state[node] = 1;
    path.push_back(node);
    auto it = edges.find(node);
    if (it != edges.end()) {
      for (const std::string& next : it->second) {
        // An edge back to a folder on the current path closes a circle. The copy starts at that
        // folder, leaving out the way that led there: with path x, a, b and an edge from b to a,
        // the circle is a, b, a.
        if (state[next] == 1) {
          circle.assign(std::find(path.begin(), path.end(), next), path.end());
          circle.push_back(next);
          return true;
        }
        if (state[next] == 0 && visit(next))
          return true;
      }
    }
    path.pop_back();
    // No circle can be reached from a finished folder, so later paths skip it.
    state[node] = 2;
    return false;
  };
  // One start is not enough, since parts of the graph may be unconnected.
  for (const auto& [node, unused] : edges) {
    if (state[node] == 0 && visit(node))
      return circle;
  }
  return {};
}

std::vector<Include> ReadIncludes(const fs::path& root) {
  std::vector<fs::path> files;
  for (const auto& entry : fs::recursive_directory_iterator(root / "platform")) {
    const std::string ext = entry.path().extension().string();
    if (entry.is_regular_file() && (ext == ".h" || ext == ".cpp"))
      files.push_back(entry.path());
  }
  // Directory iteration has no specified order. Sorting fixes the order of the messages and which
  // include is recorded first for a pair of folders.
  std::sort(files.begin(), files.end());
  std::vector<Include> found;
  for (const fs::path& path : files) {
    const std::string rel = fs::relative(path, root).generic_string();
    const std::vector<std::string> lines = ReadLines(path);
    for (size_t i = 0; i < lines.size(); ++i) {
      std::string target = QuotedInclude(lines[i]);
      if (!target.empty())
        found.push_back({rel, int(i) + 1, std::move(target)});
    }
  }
  return found;
}

std::string FolderOf(const std::string& path) {
  // "platform/<folder>/..." -> "<folder>"
  const size_t a = path.find('/');
  // For platform/ui/button.cpp the slashes are at 8 and 11, which gives "ui". A file directly in
  // platform has no second slash and gives an empty name.
  const size_t b = path.find('/', a + 1);
  return b == std::string::npos ? "" : path.substr(a + 1, b - a - 1);
}

}  // namespace

std::vector<std::string> CheckLayers(const fs::path& root) {
  std::vector<std::string> problems;
  const std::string cmakeFile = "platform/CMakeLists.txt";
  const std::map<std::string, Declared> declared = ReadDeclared(root / cmakeFile);

  std::map<std::string, std::set<std::string>> declaredEdges;
  for (const auto& [folder, d] : declared) {
    declaredEdges[folder];
    for (const std::string& dep : d.deps) {
      declaredEdges[folder].insert(dep);
      if (declared.count(dep) == 0) {
        problems.push_back(Where(cmakeFile, d.line) + ": " + folder + " builds on " + dep +
                           ", which has no library");
      }
    }
  }
  const std::vector<std::string> declaredCircle = FindCircle(declaredEdges);
  if (!declaredCircle.empty()) {
    // Only declared folders have outgoing edges, and each folder on a circle has one, so at()
    // finds its entry.
    problems.push_back(
        Where(cmakeFile, declared.at(declaredCircle.front()).line) +
        ": the declared dependencies run in a circle: " + Joined(declaredCircle, " -> "));
  }

  std::map<std::string, std::set<std::string>> includeEdges;
  std::map<std::pair<std::string, std::string>, std::string> firstInclude;
  for (const Include& inc : ReadIncludes(root)) {
    const std::string from = FolderOf(inc.file);
    if (IsGameCode(inc.target)) {
      problems.push_back(Where(inc.file, inc.line) + ": includes " + inc.target +
                         ": the engine never includes game code");
      continue;
    }
    if (inc.target.rfind("platform/", 0) != 0)
      continue;  // a standard, third-party or folder-relative header
    const std::string to = FolderOf(inc.target);
    if (to.empty() || to == from)
      continue;
    // The edge is recorded before the checks below, so includes that break the declared stack, or
    // come from an undeclared folder, still take part in the circle search.
    includeEdges[from].insert(to);
    // emplace leaves an existing entry alone, so the place of the first include is the one kept.
    firstInclude.emplace(std::make_pair(from, to), Where(inc.file, inc.line));
    if (declared.count(from) == 0) {
      problems.push_back(Where(inc.file, inc.line) + ": platform/" + from + " has no library in " +
                         cmakeFile);
      continue;
    }
    const std::set<std::string> below = Below(declared, from);
    if (below.count(to) == 0) {
      const std::vector<std::string>& deps = declared.at(from).deps;
      problems.push_back(Where(inc.file, inc.line) + ": includes " + inc.target + ", but " + from +
                         " does not build on " + to + " (" + from + " builds on: " +
                         (deps.empty() ? std::string("nothing") : Joined(deps, " ")) + ")");
    }
  }

  const std::vector<std::string> includeCircle = FindCircle(includeEdges);
  if (!includeCircle.empty()) {
    std::vector<std::string> steps;
    // The first folder is repeated at the end, so a list of three names has two steps. Each edge
    // was stored together with its place, so at() finds every step.
    for (size_t i = 0; i + 1 < includeCircle.size(); ++i)
      steps.push_back(firstInclude.at({includeCircle[i], includeCircle[i + 1]}));
    problems.push_back(steps.front() + ": the folders include each other in a circle: " +
                       Joined(includeCircle, " -> ") + " (" + Joined(steps, ", ") + ")");
  }
  return problems;
}

}  // namespace sg::tools
