/*
 * Each new object gets its own life token and the next id, counting from 1.
 */
#include "platform/core/object.h"

namespace sg {

namespace {
uint64_t g_nextId = 1;
}

Object::Object() : life_(std::make_shared<int>(0)), id_(g_nextId++) {}
Object::~Object() = default;

}  // namespace sg
