/*
 * Failure path of SG_CHECK: the message goes to stderr first, because abort() runs no cleanup.
 */
#include "platform/log/check.h"

#include <cstdio>
#include <cstdlib>

namespace sg::detail {

void CheckFailed(const char* expr, const char* file, int line, const char* why) {
  std::fprintf(stderr, "sevengames: check failed at %s:%d: %s (%s)\n", file, line, why, expr);
  std::abort();
}

}  // namespace sg::detail
