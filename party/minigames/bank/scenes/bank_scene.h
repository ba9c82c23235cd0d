#pragma once

namespace sg {

// Builds the scene "BankGame": the street with its traffic, the four banks, the money bags'
// spawn points, the walkers in bank mode and the HUD, on the shared match scene builder.
void BuildBankScene();

}  // namespace sg
