#pragma once

#include <string_view>

#include "common/figure/figure_look.h"
#include "platform/core/game_object.h"

namespace sg {
class Animator;
}

namespace sg::figure {

// The objects of one built figure that games reach for.
struct FigureParts {
  GameObject* root = nullptr;  // "Figure": carries the Animator; its origin is between the soles
  Animator* animator = nullptr;
  GameObject* body = nullptr;      // "Hips/Torso": chest, arms, head and hair
  GameObject* clothing = nullptr;  // "Hips/Shorts": hips and legs
  GameObject* hair = nullptr;      // the hair cap (and the accessory)
  GameObject* handL = nullptr;     // empty holders at the hands: parent held things here
  GameObject* handR = nullptr;
};

// Builds a figure under `parent`, standing on the parent's origin and facing its +z, made of
// smooth rounded meshes with sprite eyes and mouth (so recolouring every mesh renderer keeps
// the face). Its animator plays the figure's clip set for the silhouette (figure_clips.h),
// starting in `state`; games that need transitions give it their own controller
// (FigureController).
FigureParts BuildFigure(GameObject& parent, const FigureLook& look,
                        std::string_view state = "Idle");

}  // namespace sg::figure
