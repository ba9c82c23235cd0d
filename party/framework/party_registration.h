#pragma once

namespace sg {

// Start-up registrations of the party collection: the menu's unlock reward (request 14).
void RegisterPartyGames();

}  // namespace sg
