#pragma once

#include <string>

#include "platform/render/gl_api.h"

namespace sg {

// Compiles and links a vertex and a fragment shader. Returns 0 and fills *error with the
// compiler's log when either fails.
GLuint BuildGlProgram(const char* name, const char* vertexSource, const char* fragmentSource,
                      std::string* error);

}  // namespace sg
