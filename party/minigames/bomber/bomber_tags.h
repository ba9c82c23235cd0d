#pragma once

namespace sg::bomber_tags {

// What knocks a bomber out: every explosion carries it.
inline constexpr const char* kBox = "Box";
inline constexpr const char* kMarker = "BombMarker";
inline constexpr const char* kScene = "BomberGame";

}  // namespace sg::bomber_tags
