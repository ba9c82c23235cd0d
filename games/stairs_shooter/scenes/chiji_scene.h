#pragma once

namespace sg {

// "chiji": the stairs shooter, one level per load.
void BuildChijiScene();

}  // namespace sg
