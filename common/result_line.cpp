/*
 * Turns the outcome of a match into one line of text and back. Writing sorts a copy of the entries
 * by place and joins the fields with fixed separators. Reading cuts at the same separators and
 * hands each piece to a strict entry parser, so one malformed entry rejects the whole line. Both
 * directions share the prefix and separator constants, which keeps them in step.
 */
#include "common/result_line.h"

#include <algorithm>
#include <charconv>

#include "platform/log/log.h"

namespace sg {

namespace {

constexpr std::string_view kPrefix = "result ";
constexpr std::string_view kSeparator = " | ";

// A bar left in a name could form the separator and split the entry in two when read, so "A | B"
// goes out as "A / B".
std::string CleanName(std::string_view name) {
  std::string clean(name);
  std::replace(clean.begin(), clean.end(), '|', '/');
  return clean;
}

// Accepts the text only if the number uses all of it: "12" gives 12, while "", "12x" and a value
// too big for int give nullopt.
std::optional<int> Number(std::string_view text) {
  int value = 0;
  const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size())
    return std::nullopt;
  return value;
}

// "place=1 score=4 points=3 name=Some Name"
std::optional<ResultEntry> ParseEntry(std::string_view text) {
  ResultEntry entry;
  // The name is split off first because it may hold spaces, which would break the field loop
  // below.
  const size_t nameAt = text.find("name=");
  if (nameAt == std::string_view::npos)
    return std::nullopt;
  entry.name = std::string(text.substr(nameAt + 5));
  std::string_view fields = text.substr(0, nameAt);
  bool placed = false;
  while (!fields.empty()) {
    const size_t space = fields.find(' ');
    const std::string_view field = fields.substr(0, space);
    fields = space == std::string_view::npos ? std::string_view{} : fields.substr(space + 1);
    // The space before "name=" and any doubled space leave empty fields, which are skipped.
    if (field.empty())
      continue;
    const size_t eq = field.find('=');
    if (eq == std::string_view::npos)
      return std::nullopt;
    const std::optional<int> value = Number(field.substr(eq + 1));
    if (!value)
      return std::nullopt;
    const std::string_view key = field.substr(0, eq);
    if (key == "place") {
      entry.place = *value;
      placed = true;
    } else if (key == "score") {
      entry.score = value;
    } else if (key == "points") {
      entry.points = value;
    } else {
      return std::nullopt;
    }
  }
  // Score and points may be missing, but an entry without a place is refused.
  if (!placed)
    return std::nullopt;
  return entry;
}

}  // namespace

std::string FormatResultLine(std::string_view game, const std::vector<ResultEntry>& entries) {
  std::vector<ResultEntry> ordered = entries;
  std::stable_sort(ordered.begin(), ordered.end(),
                   [](const ResultEntry& a, const ResultEntry& b) { return a.place < b.place; });
  std::string line = std::string(kPrefix) + std::string(game);
  for (const ResultEntry& e : ordered) {
    line += kSeparator;
    line += "place=" + std::to_string(e.place);
    if (e.score)
      line += " score=" + std::to_string(*e.score);
    if (e.points)
      line += " points=" + std::to_string(*e.points);
    line += " name=" + CleanName(e.name);
  }
  return line;
}

void WriteResultLine(std::string_view game, const std::vector<ResultEntry>& entries) {
  Log::Event(FormatResultLine(game, entries));
}

std::optional<ParsedResult> ParseResultLine(std::string_view line) {
  const size_t at = line.find(kPrefix);
  if (at == std::string_view::npos)
    return std::nullopt;
  // Only a time may stand before it.
  if (at != 0 && line.substr(0, at).find_first_not_of("0123456789. ") != std::string_view::npos)
    return std::nullopt;
  std::string_view rest = line.substr(at + kPrefix.size());
  ParsedResult parsed;
  // With no separator, cut is npos: the game takes all of the rest and the entry loop does not
  // run.
  size_t cut = rest.find(kSeparator);
  parsed.game = std::string(rest.substr(0, cut));
  if (parsed.game.empty())
    return std::nullopt;
  while (cut != std::string_view::npos) {
    rest = rest.substr(cut + kSeparator.size());
    cut = rest.find(kSeparator);
    const std::optional<ResultEntry> entry = ParseEntry(rest.substr(0, cut));
    if (!entry)
      return std::nullopt;
    parsed.entries.push_back(*entry);
  }
  return parsed;
}

}  // namespace sg
