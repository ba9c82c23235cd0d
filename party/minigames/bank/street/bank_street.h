#pragma once

#include "party/minigames/chicken_crossing/street/street_layout.h"

namespace sg {

// The bank's street: the banks where the crossing has its pens, four quicker lanes, and twelve
// bag spawn points in the plaza between the roads (six on each half, around its banks).
const StreetLayout& BankStreet();

}  // namespace sg
