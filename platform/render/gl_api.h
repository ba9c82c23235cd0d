#pragma once

// OpenGL 3.3 core entry points. Mesa's libGL exports them directly, so no loader is needed; only
// sources under platform/render include this.
#define GL_GLEXT_PROTOTYPES 1
#include <GL/glcorearb.h>

#include <cstddef>

namespace sg {
// A byte offset into the bound buffer, in the pointer form the vertex attribute calls take.
inline const void* BufferOffset(size_t bytes) {
  return reinterpret_cast<const void*>(bytes);
}
}  // namespace sg
