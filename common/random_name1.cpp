/*
 * Publishes the component on start, then appends the freshly loaded names to those still waiting.
 */
#include "common/random_name1.h"

#include "common/name_list.h"

namespace sg {

Ref<RandomName1> RandomName1::instance;

void RandomName1::Start() {
  instance = this;
  lines = LoadNameList(kResource);
  nameLists.insert(nameLists.end(), lines.begin(), lines.end());
}

}  // namespace sg
