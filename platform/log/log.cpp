/*
 * Delivers each line synchronously to the sinks registered when the call starts, in the order they
 * were added. Log lines and event lines have separate lists, but both draw ids from one counter,
 * so an id belongs to one list and does nothing when removed from the other.
 */
#include "platform/log/log.h"

#include <cstdio>
#include <vector>

namespace sg {

namespace {
struct SinkEntry {
  int id;
  Log::Sink sink;
};
std::vector<SinkEntry>& Sinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
std::vector<SinkEntry>& EventSinks() {
  static std::vector<SinkEntry> sinks;
  return sinks;
}
bool g_stderr = true;
int g_nextId = 1;
}  // namespace

void Log::Info(std::string_view line) {
  if (g_stderr)
    std::fprintf(stderr, "sevengames: %.*s\n", int(line.size()), line.data());
  // Loops over a copy, since a sink may add or remove sinks while it runs.
  const auto sinks = Sinks();
  for (const auto& s : sinks)
    s.sink(line);
}

int Log::AddSink(Sink sink) {
  const int id = g_nextId++;
  Sinks().push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveSink(int id) {
  std::erase_if(Sinks(), [id](const SinkEntry& e) { return e.id == id; });
}

void Log::SetStderr(bool enabled) {
  g_stderr = enabled;
}

void Log::Event(std::string_view line) {
  const auto sinks = EventSinks();
  for (const auto& s : sinks)
    s.sink(line);
}

int Log::AddEventSink(Sink sink) {
  const int id = g_nextId++;
  EventSinks().push_back({id, std::move(sink)});
  return id;
}

void Log::RemoveEventSink(int id) {
  std::erase_if(EventSinks(), [id](const SinkEntry& e) { return e.id == id; });
}

}  // namespace sg
