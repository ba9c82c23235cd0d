#pragma once

namespace sg {

// The match's physics layers. Runners' solid bodies only meet the ground and the boards (and
// each other), so a dropped ball never comes to rest on a runner's head; the contacts that
// decide the game are between the sense layer's spheres, the ball and the end zones.
struct RugbyLayers {
  int runner;  // runners' capsules
  int ball;    // the ball
  int sense;   // runners' sense spheres and the end zones
};

// Names the layers and sets their collision rules (once; later calls return the same).
const RugbyLayers& DefineRugbyLayers();

}  // namespace sg
