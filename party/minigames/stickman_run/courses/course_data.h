#pragma once

#include <string>
#include <vector>

#include "platform/math/color.h"

namespace sg {

// Which of the corridor's two surfaces a piece stands on.
enum class Side { kFloor, kCeiling };

// A stretch of x, from `from` to `to`.
struct Span {
  float from = 0, to = 0;
};

// A block standing on a surface: runners stand on it and run into it ("Box").
struct BlockPiece {
  float x = 0;  // left edge
  float width = 1, height = 1;
  Side side = Side::kFloor;
};

// A row of spikes on a surface or on a block's face ("Track1"); `lift` raises it off the
// surface (a row on top of a block).
struct SpikePiece {
  float x = 0;  // left edge
  float width = 1;
  Side side = Side::kFloor;
  float lift = 0;
};

// A saw blade ("Finish"); `y` from the corridor's middle.
struct SawPiece {
  float x = 0, y = 0;
  float radius = 0.8f;
  float rotationSpeed = 360;
};

// A speed pad lying on a surface ("SpeedUp").
struct PadPiece {
  float x = 0;  // left edge
  Side side = Side::kFloor;
  float width = 1.6f;
};

// A ledge in the corridor ("Ground3"): runners land on it, the bots' probes overlook it.
struct LedgePiece {
  float x = 0, y = 0;  // left edge, top (floor side) from the corridor's middle
  float width = 3;
};

// One course of the stickman run: a corridor between a floor and a ceiling `height` apart,
// from the start platform at x = 0 to the finish line at `finishX`, with pits (gaps in either
// surface) and hazards on the way. The camera starts with the start platform in the left part
// of the view and stops where the finish line stands near the view's right edge.
struct CourseData {
  std::string scene;
  std::string title;  // "入门 · Warm-up"
  float height = 6.4f;
  float finishX = 150;
  float cameraSpeed = 4.5f;
  std::vector<Span> floorPits, ceilingPits;
  std::vector<BlockPiece> blocks;
  std::vector<SpikePiece> spikes;
  std::vector<SawPiece> saws;
  std::vector<PadPiece> pads;
  std::vector<LedgePiece> ledges;
  Color sky, farHills, nearHills, ground;
};

}  // namespace sg
