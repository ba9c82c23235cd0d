/*
 * Keeps the catalogue in one vector ordered by enum value, which the lookups scan from the front.
 * Registering a game overwrites its row or inserts a new one. An insertion can move the rows, so
 * finish registering before holding on to a pointer or reference from here.
 */
#include "party/framework/tournament/party_mini_games.h"

#include <algorithm>

#include "party/framework/tournament/mini_game_stand_ins.h"
#include "shell/scene_names.h"

namespace sg {

namespace {

// Built on the first call, so the list exists whichever registration comes first.
std::vector<MiniGameInfo>& Rows() {
  static std::vector<MiniGameInfo> rows = MiniGameStandIns();
  return rows;
}

MiniGameInfo* Find(MiniGame game) {
  for (MiniGameInfo& row : Rows()) {
    if (row.id == game)
      return &row;
  }
  return nullptr;
}

}  // namespace

void PartyMiniGames::Register(MiniGameInfo game) {
  // Scenes are derived from the maps, replacing whatever the caller put there, so index i means
  // the same map in both lists.
  game.scenes.clear();
  for (const MiniGameMap& map : game.maps)
    game.scenes.push_back(map.scene);
  std::vector<MiniGameInfo>& rows = Rows();
  if (MiniGameInfo* row = Find(game.id)) {
    *row = std::move(game);
    return;
  }
  // Inserting before the first larger id keeps enum order whatever order the registrations run in.
  const auto at = std::find_if(rows.begin(), rows.end(),
                               [&](const MiniGameInfo& row) { return row.id > game.id; });
  rows.insert(at, std::move(game));
}

const std::vector<MiniGameInfo>& PartyMiniGames::All() {
  return Rows();
}

// The fallback row's id is zero, the same as kCarRace, so test for empty scenes, not the id, to
// detect an unregistered game.
const MiniGameInfo& PartyMiniGames::Info(MiniGame game) {
  if (const MiniGameInfo* row = Find(game))
    return *row;
  // A game whose registration has not run yet: no scenes, nothing to offer.
  static const MiniGameInfo kUnregistered{};
  return kUnregistered;
}

const MiniGameInfo* PartyMiniGames::OfScene(std::string_view scene) {
  for (const MiniGameInfo& game : All()) {
    if (std::find(game.scenes.begin(), game.scenes.end(), scene) != game.scenes.end())
      return &game;
  }
  return nullptr;
}

const MiniGameInfo* PartyMiniGames::OfHandler(std::string_view handler) {
  for (const MiniGameInfo& game : All()) {
    if (!game.handler.empty() && game.handler == handler)
      return &game;
    if (game.mapButton.empty() || !handler.starts_with(game.mapButton))
      continue;
    // The rest must be exactly a map number: with three maps "3" matches, while "4" and "03" do
    // not.
    const std::string_view number = handler.substr(game.mapButton.size());
    for (size_t i = 0; i < game.maps.size(); ++i) {
      if (number == std::to_string(i + 1))
        return &game;
    }
  }
  return nullptr;
}

std::string PartyMiniGames::Title(std::string_view scene, bool english) {
  const MiniGameInfo* game = OfScene(scene);
  if (game == nullptr)
    return std::string(scene);
  std::string number;
  // OfScene has already found the scene in this list, so the search succeeds and the third scene
  // gives " 3".
  if (game->scenes.size() > 1) {
    const auto at = std::find(game->scenes.begin(), game->scenes.end(), scene);
    number = " " + std::to_string(at - game->scenes.begin() + 1);
  }
  const std::string inEnglish = game->english + number;
  if (english)
    return inEnglish;
  return game->chinese + number + " · " + inEnglish;
}

std::string_view PartyMiniGames::TableScene(TableKind table) {
  switch (table) {
    case TableKind::kFourColours:
      return scenes::kTournament;
    case TableKind::kTwoTeams:
      return scenes::kTournamentVS;
    case TableKind::kNone:
      break;
  }
  return {};
}

void PartyMiniGames::SetBuilt(MiniGame game, bool built) {
  if (MiniGameInfo* row = Find(game))
    row->built = built;
}

}  // namespace sg
