#pragma once

// Invariant checks that stay on in every build. A failed check is a programming error in engine
// or game code (never bad input): it prints where and why, then aborts.
namespace sg::detail {
[[noreturn]] void CheckFailed(const char* expr, const char* file, int line, const char* why);
}

#define SG_CHECK(expr, why)                                      \
  do {                                                           \
    if (!(expr))                                                 \
      ::sg::detail::CheckFailed(#expr, __FILE__, __LINE__, why); \
  } while (0)
