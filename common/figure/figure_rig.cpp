/*
 * Lays out the figure's skeleton and meshes from its proportions, and finds how low a placed mesh
 * reaches. The Rig constructor gives each joint an offset from its parent and hangs meshes on the
 * joints, in the joints' own spaces. For the height questions a mesh is replaced by a fixed list
 * of sample points, built once per shape, and only the height row of its matrix is applied to
 * them. The points of round shapes are grouped in rings, so that a search with a known lowest
 * value can pass over whole rings at once.
 */
#include "common/figure/figure_rig.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace sg::figure {

namespace {

// Directions spread over the sphere, for sampling the surface of round meshes.
const std::vector<Vec3>& Directions() {
  // Nine pitches from pole to pole with twelve yaws each, 108 directions in all. The poles repeat
  // one point twelve times on purpose: the ring code further down counts on twelve points per
  // pitch, all at the same y.
  static const std::vector<Vec3> dirs = [] {
    std::vector<Vec3> out;
    for (int i = 0; i <= 8; ++i) {
      const float pitch = -kPi / 2 + kPi * float(i) / 8;
      for (int j = 0; j < 12; ++j) {
        const float yaw = 2 * kPi * float(j) / 12;
        out.push_back(
            {std::cos(pitch) * std::cos(yaw), std::sin(pitch), std::cos(pitch) * std::sin(yaw)});
      }
    }
    return out;
  }();
  return dirs;
}

// Hangs a limb from its joint along -y. The capsule mesh is 2 units tall, hence h / 2. It reaches
// a quarter of the thickness past both ends, so neighbours overlap at a bent joint: length 0.2 and
// thickness 0.1 give h = 0.25, spanning y from 0.025 down to -0.225.
void Segment(Rig& rig, Joint joint, const char* name, float length, float thickness, Part part) {
  const float h = length + thickness * 0.5f;
  rig.meshes.push_back({joint,
                        name,
                        PrimitiveMesh::kCapsule,
                        {0, -length / 2, 0},
                        {thickness, h / 2, thickness},
                        part});
}

void Accessories(Rig& rig, const Proportions& p) {
  const float h = p.head;
  switch (p.accessory) {
    case Accessory::kNone:
      break;
    // The figure faces +z, so a negative z puts the pack on its back.
    case Accessory::kBackpack:
      rig.meshes.push_back({kTorso,
                            "Backpack",
                            PrimitiveMesh::kCapsule,
                            {0, p.torsoLength * 0.55f, -p.torsoDepth * 0.6f},
                            {p.torsoWidth * 0.75f, p.torsoLength * 0.3f, p.torsoDepth * 0.6f},
                            Part::kHair});
      break;
    case Accessory::kHat:
      rig.meshes.push_back({kHead,
                            "HatBrim",
                            PrimitiveMesh::kCylinder,
                            {0, h * 0.86f, 0},
                            {h * 1.3f, 0.012f, h * 1.3f},
                            Part::kHair});
      // A cylinder mesh runs from -1 to 1 in y, so the size here is half the height: the top spans
      // 0.85 h to 1.19 h and starts inside the brim at 0.86 h.
      rig.meshes.push_back({kHead,
                            "HatTop",
                            PrimitiveMesh::kCylinder,
                            {0, h * 1.02f, 0},
                            {h * 0.78f, h * 0.17f, h * 0.78f},
                            Part::kHair});
      break;
    case Accessory::kHeadband:
      // 1.08 h across, just wider than the hair's 1.06 h, so that the band shows at the sides.
      rig.meshes.push_back({kHead,
                            "Headband",
                            PrimitiveMesh::kCylinder,
                            {0, h * 0.66f, 0},
                            {h * 1.08f, h * 0.05f, h * 1.08f},
                            Part::kBody});
      rig.meshes.push_back({kHead,
                            "Knot",
                            PrimitiveMesh::kSphere,
                            {0, h * 0.64f, -h * 0.55f},
                            Vec3::One() * h * 0.18f,
                            Part::kBody});
      break;
    case Accessory::kCap:
      rig.meshes.push_back({kHead,
                            "Visor",
                            PrimitiveMesh::kBox,
                            {0, h * 0.74f, h * 0.42f},
                            {h * 0.8f, 0.015f, h * 0.45f},
                            Part::kBody});
      break;
  }
}

}  // namespace

// The table is indexed by Joint and must follow the enum's order. Legs hang under "Shorts", an
// object that is not a joint itself.
const char* JointPath(Joint joint) {
  static constexpr std::array<const char*, kJointCount> kPaths = {
      "Hips",
      "Hips/Torso",
      "Hips/Torso/Head",
      "Hips/Torso/ArmL",
      "Hips/Torso/ArmL/ForearmL",
      "Hips/Torso/ArmR",
      "Hips/Torso/ArmR/ForearmR",
      "Hips/Shorts/LegL",
      "Hips/Shorts/LegL/ShinL",
      "Hips/Shorts/LegR",
      "Hips/Shorts/LegR/ShinR",
  };
  return kPaths[joint];
}

// The hips are their own parent, so a walk up the chain has to stop there. A parent's number is
// lower than its children's, which lets one pass in Joint order place them all. Must agree with
// the paths above.
Joint ParentOf(Joint joint) {
  static constexpr std::array<Joint, kJointCount> kParents = {
      kHips, kHips, kTorso, kTorso, kArmL, kTorso, kArmR, kHips, kLegL, kHips, kLegR,
  };
  return kParents[joint];
}

// Offsets are measured from the parent joint, with the left side at +x.
Rig::Rig(const Proportions& p) {
  // The arm's axis sits 0.35 of its thickness outside the torso's side. As its radius is 0.5, the
  // inner 0.15 overlaps the side and leaves no gap.
  const float shoulderX = p.torsoWidth / 2 + p.armThickness * 0.35f;
  const float shoulderY = p.torsoLength - p.armThickness * 0.6f;
  offset[kHips] = {0, p.HipHeight(), 0};
  offset[kTorso] = {0, p.legThickness * 0.2f, 0};
  offset[kHead] = {0, p.torsoLength, 0};
  offset[kArmL] = {shoulderX, shoulderY, 0};
  offset[kArmR] = {-shoulderX, shoulderY, 0};
  offset[kForearmL] = offset[kForearmR] = {0, -p.upperArm, 0};
  offset[kLegL] = {p.hipWidth / 2, 0, 0};
  offset[kLegR] = {-p.hipWidth / 2, 0, 0};
  offset[kShinL] = offset[kShinR] = {0, -p.thigh, 0};

  const float h = p.head;
  meshes.push_back({kHips,
                    "Pelvis",
                    PrimitiveMesh::kSphere,
                    {0, p.legThickness * 0.15f, 0},
                    {p.hipWidth + p.legThickness, p.legThickness * 1.5f, p.torsoDepth * 0.9f},
                    Part::kClothing});
  // leg + 1 relies on each shin following its leg in the enum; the arms below rely on the same for
  // the forearms.
  for (const Joint leg : {kLegL, kLegR}) {
    const Joint shin = Joint(leg + 1);
    Segment(*this, leg, "Thigh", p.thigh, p.legThickness, Part::kClothing);
    Segment(*this, shin, "Shin", p.shin, p.legThickness * 0.9f, Part::kClothing);
    // Pushed forward by a quarter of its length, the foot reaches 0.25 of it behind the shin and
    // 0.75 in front.
    meshes.push_back({shin,
                      "Foot",
                      PrimitiveMesh::kSphere,
                      {0, -p.shin, p.foot * 0.25f},
                      {p.legThickness * 1.05f, p.legThickness * 0.6f, p.foot},
                      Part::kHair});
  }
  meshes.push_back({kTorso,
                    "Chest",
                    PrimitiveMesh::kCapsule,
                    {0, p.torsoLength * 0.5f, 0},
                    {p.torsoWidth, p.torsoLength * 0.55f, p.torsoDepth},
                    Part::kBody});
  for (const Joint arm : {kArmL, kArmR}) {
    const Joint forearm = Joint(arm + 1);
    Segment(*this, arm, "UpperArm", p.upperArm, p.armThickness, Part::kBody);
    Segment(*this, forearm, "Forearm", p.forearm, p.armThickness * 0.9f, Part::kBody);
    meshes.push_back({forearm,
                      "Fist",
                      PrimitiveMesh::kSphere,
                      {0, -p.forearm, 0},
                      Vec3::One() * p.armThickness * 1.25f,
                      Part::kSkin});
  }
  meshes.push_back(
      {kHead, "Skull", PrimitiveMesh::kSphere, {0, h * 0.45f, 0}, Vec3::One() * h, Part::kSkin});
  // Set back by 0.05 h, the hair ends at 0.46 h in front while the skull reaches 0.5 h, which
  // leaves the face uncovered.
  meshes.push_back({kHead,
                    "Hair",
                    PrimitiveMesh::kSphere,
                    {0, h * 0.6f, -h * 0.05f},
                    {h * 1.06f, h * 0.82f, h * 1.02f},
                    Part::kHair});
  Accessories(*this, p);
}

namespace {

// The points of a mesh that LowestPoint looks at, in its own space.
std::vector<Vec3> SamplePoints(PrimitiveMesh mesh) {
  // The points match the unit meshes: the sphere has radius 0.5, the capsule is two such half
  // spheres moved apart by 0.5 each way, and the cylinder has its ends at y = -1 and 1. They must
  // fit the real meshes, or the figure would float or sink.
  std::vector<Vec3> out;
  switch (mesh) {
    case PrimitiveMesh::kSphere:
      for (const Vec3& d : Directions())
        out.push_back(d * 0.5f);
      break;
    case PrimitiveMesh::kCapsule:
      for (const Vec3& d : Directions())
        out.push_back(Vec3{0, d.y >= 0 ? 0.5f : -0.5f, 0} + d * 0.5f);
      break;
    case PrimitiveMesh::kCylinder:
      for (const Vec3& d : Directions())
        out.push_back({d.x * 0.5f, d.y >= 0 ? 1.0f : -1.0f, d.z * 0.5f});
      break;
    default:
      // The three bits of i choose the sides of the box: i = 5 gives x = 0.5, y = -0.5, z = 0.5.
      for (int i = 0; i < 8; ++i)
        out.push_back({i & 1 ? 0.5f : -0.5f, i & 2 ? 0.5f : -0.5f, i & 4 ? 0.5f : -0.5f});
      break;
  }
  return out;
}

const std::vector<Vec3>& SamplePointsOf(PrimitiveMesh mesh) {
  static const std::vector<Vec3> sphere = SamplePoints(PrimitiveMesh::kSphere);
  static const std::vector<Vec3> capsule = SamplePoints(PrimitiveMesh::kCapsule);
  static const std::vector<Vec3> cylinder = SamplePoints(PrimitiveMesh::kCylinder);
  static const std::vector<Vec3> box = SamplePoints(PrimitiveMesh::kBox);
  switch (mesh) {
    case PrimitiveMesh::kSphere:
      return sphere;
    case PrimitiveMesh::kCapsule:
      return capsule;
    case PrimitiveMesh::kCylinder:
      return cylinder;
    default:
      return box;
  }
}

// The sample points of the round meshes come in rings of kRingPoints (one pitch of Directions,
// every yaw): the same height in the mesh's own space, at most `radius` from its y axis.
constexpr size_t kRingPoints = 12;
struct Ring {
  float y = 0, radius = 0;
};
struct RingSet {
  const std::vector<Vec3>* points = nullptr;
  std::vector<Ring> rings;  // empty: the points are not in rings (the box)
};

// Keeps a pointer to `points`, which must outlive the set; the static lists above do. Should the
// points not form level rings of twelve, it returns no rings, and the search then tests each
// point.
RingSet RingsOf(const std::vector<Vec3>& points, bool round) {
  RingSet set{&points, {}};
  if (!round || points.size() % kRingPoints != 0)
    return set;
  for (size_t first = 0; first < points.size(); first += kRingPoints) {
    Ring ring{points[first].y, 0};
    for (size_t i = first; i < first + kRingPoints; ++i) {
      if (points[i].y != ring.y)
        return {&points, {}};
      ring.radius =
          std::max(ring.radius, std::sqrt(points[i].x * points[i].x + points[i].z * points[i].z));
    }
    // Slightly widened, so that rounding in the square root cannot make a ring look smaller than
    // it is.
    ring.radius *= 1.0001f;
    set.rings.push_back(ring);
  }
  return set;
}

const RingSet& RingsOf(PrimitiveMesh mesh) {
  static const RingSet sphere = RingsOf(SamplePointsOf(PrimitiveMesh::kSphere), true);
  static const RingSet capsule = RingsOf(SamplePointsOf(PrimitiveMesh::kCapsule), true);
  static const RingSet cylinder = RingsOf(SamplePointsOf(PrimitiveMesh::kCylinder), true);
  static const RingSet box = RingsOf(SamplePointsOf(PrimitiveMesh::kBox), false);
  switch (mesh) {
    case PrimitiveMesh::kSphere:
      return sphere;
    case PrimitiveMesh::kCapsule:
      return capsule;
    case PrimitiveMesh::kCylinder:
      return cylinder;
    default:
      return box;
  }
}

}  // namespace

float LowestPoint(PrimitiveMesh mesh, const Mat4& model) {
  // Clip building asks this thousands of times per figure (the hips' height at every sample of
  // every clip). With the usual bottom row (0, 0, 0, 1) the height of a transformed point is its
  // y row alone, worked out in the order TransformPoint uses, so the same bits come out.
  const auto& m = model.m;
  if (m[0][3] != 0 || m[1][3] != 0 || m[2][3] != 0 || m[3][3] != 1) {
    float lowest = 1e9f;
    for (const Vec3& p : SamplePointsOf(mesh))
      lowest = std::min(lowest, model.TransformPoint(p).y);
    return lowest;
  }
  // The matrix is indexed by column first, so a second index of 1 picks the y row: the weights of
  // x, y and z, then the translation.
  const float row[4] = {m[0][1], m[1][1], m[2][1], m[3][1]};
  return LowestPointOfRow(mesh, row);
}

// The starting value of 1e9 is also what an empty point list would give. Keep the order of the
// sum: LowestPointOfRowBelow repeats it to get the same bits.
float LowestPointOfRow(PrimitiveMesh mesh, const float heightRow[4]) {
  const float a = heightRow[0], b = heightRow[1], c = heightRow[2], d = heightRow[3];
  float lowest = 1e9f;
  for (const Vec3& p : SamplePointsOf(mesh))
    lowest = std::min(lowest, a * p.x + b * p.y + c * p.z + d * 1.0f);
  return lowest;
}

// Returns the smaller of `below` and the mesh's lowest point, so a caller can pass its running
// minimum from mesh to mesh. The lower that value already is, the more rings are skipped.
float LowestPointOfRowBelow(PrimitiveMesh mesh, const float heightRow[4], float below) {
  const float a = heightRow[0], b = heightRow[1], c = heightRow[2], d = heightRow[3];
  const RingSet& set = RingsOf(mesh);
  const std::vector<Vec3>& points = *set.points;
  float lowest = below;
  if (set.rings.empty()) {
    for (const Vec3& p : points)
      lowest = std::min(lowest, a * p.x + b * p.y + c * p.z + d * 1.0f);
    return lowest;
  }
  // A ring's points lie no lower than its height less its radius times the height row's
  // horizontal length, less room for the rounding of the sums.
  const float across = std::sqrt(a * a + c * c);
  for (size_t r = 0; r < set.rings.size(); ++r) {
    const Ring& ring = set.rings[r];
    const float reach = ring.radius * across;
    const float centre = b * ring.y + d;
    // With across 0.1, radius 0.5 and centre 0.1 the bound is just under 0.05. If 0.02 has already
    // been found, none of the ring's twelve points can beat it and they are skipped.
    const float bound =
        centre - reach - (reach + std::fabs(b * ring.y) + std::fabs(d)) * 1e-4f - 1e-6f;
    // A bound that is not a number skips nothing.
    if (std::isfinite(bound) && bound > lowest)
      continue;
    for (size_t i = r * kRingPoints; i < (r + 1) * kRingPoints; ++i) {
      const Vec3& p = points[i];
      lowest = std::min(lowest, a * p.x + b * p.y + c * p.z + d * 1.0f);
    }
  }
  return lowest;
}

}  // namespace sg::figure
