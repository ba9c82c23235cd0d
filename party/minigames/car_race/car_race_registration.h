#pragma once

namespace sg {

// Start-up registration of the car race: it joins the mini-games tournaments draw from.
void RegisterCarRace();

}  // namespace sg
