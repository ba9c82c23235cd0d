#include "app/build_list/build_list.h"

namespace sg {

std::vector<SceneDefinition> AppBuildList() {
  return {{"Loading", nullptr}};
}

}  // namespace sg
