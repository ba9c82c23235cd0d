#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace sg {

// One participant's outcome of a match.
struct ResultEntry {
  std::string name;           // its object name ("PlayerRed") or its runner's name
  int place = 0;              // 1 = first; equal outcomes share a place
  std::optional<int> score;   // games that keep one (goals, laps, chickens)
  std::optional<int> points;  // the tournament points the match earned it
  bool operator==(const ResultEntry&) const = default;
};

// The one line every match writes when it ends, so that tests and scripts read outcomes from the
// transcript instead of from the screen:
//
//   result RaceMap1 | place=1 points=3 name=PlayerRed | place=2 points=2 name=PlayerBlue | ...
//
// Entries are in place order (ties in the order given); the name comes last and may hold spaces
// (a "|" in it is written as "/").
std::string FormatResultLine(std::string_view game, const std::vector<ResultEntry>& entries);
// Writes it as a transcript event (Log::Event).
void WriteResultLine(std::string_view game, const std::vector<ResultEntry>& entries);

struct ParsedResult {
  std::string game;
  std::vector<ResultEntry> entries;
};
// Reads a line written by FormatResultLine (with or without the transcript's time in front);
// nullopt for any other line.
std::optional<ParsedResult> ParseResultLine(std::string_view line);

}  // namespace sg
