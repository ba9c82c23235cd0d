/*
 * Builds the figure's animation clips in code. Poses, held as joint angles in degrees, are strung
 * into keys; ClipMaker turns the keys into rotation tracks for the joints, a height track for the
 * hips and opacity tracks for the two mouths. The angles are the same for each silhouette, but the
 * hips' heights depend on its rig, so a full set is made per silhouette, with heights taken from
 * the baked table where the inputs match and worked out otherwise. Sets and controllers are built
 * on first request and kept in static arrays until ForgetBuiltClips empties them.
 */
#include "common/figure/figure_clips.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <map>
#include <memory>

#include "common/figure/baked_hips.h"
#include "common/figure/figure_rig.h"
#include "common/figure/rig_ground.h"
#include "platform/math/quat.h"

namespace sg::figure {

namespace {

// Angles, in degrees, as the clips below read them. A limb hangs along −y; turning it about x
// by a negative angle swings it forward. A knee bends with a positive angle, an elbow with a
// negative one; the torso and the head lean forward with a positive angle. Arms go out sideways
// about z: positive for the left arm, negative for the right.
struct Pose {
  // Indexed by Joint, each angle relative to the joint's parent; all zeros is a figure standing
  // straight with its arms down.
  std::array<Vec3, kJointCount> joint{};
  float lift = 0;        // how far the lowest point is above the ground
  bool grounded = true;  // false: the hips stay at rest height plus `lift` (being carried)
  bool frown = false;

  Pose& Set(Joint j, Vec3 euler) {
    joint[j] = euler;
    return *this;
  }
  // Replaces both arms whole: an argument left out goes back to its default instead of keeping
  // what the pose had, so Arms(-60) also resets the spread to 8 and the elbows to -10.
  Pose& Arms(float forward, float out = 8, float elbow = -10) {
    joint[kArmL] = {forward, 0, out};
    joint[kArmR] = {forward, 0, -out};
    joint[kForearmL] = joint[kForearmR] = {elbow, 0, 0};
    return *this;
  }
  Pose& ArmL(float forward, float out = 8, float elbow = -10) {
    joint[kArmL] = {forward, 0, out};
    joint[kForearmL] = {elbow, 0, 0};
    return *this;
  }
  // `out` is negated here so that a positive value moves either arm away from the body: ArmR(-90,
  // 5, 0) stores {-90, 0, -5}.
  Pose& ArmR(float forward, float out = 8, float elbow = -10) {
    joint[kArmR] = {forward, 0, -out};
    joint[kForearmR] = {elbow, 0, 0};
    return *this;
  }
  Pose& LegL(float forward, float knee = 0, float out = 0) {
    joint[kLegL] = {forward, 0, out};
    joint[kShinL] = {knee, 0, 0};
    return *this;
  }
  Pose& LegR(float forward, float knee = 0, float out = 0) {
    joint[kLegR] = {forward, 0, -out};
    joint[kShinR] = {knee, 0, 0};
    return *this;
  }
  // Also brings both legs back to no sideways spread, since LegL and LegR write all three angles.
  Pose& Legs(float forward, float knee = 0) { return LegL(forward, knee).LegR(forward, knee); }
  Pose& Torso(float lean, float twist = 0, float side = 0) {
    joint[kTorso] = {lean, twist, side};
    return *this;
  }
  Pose& Head(float nod, float turn = 0, float tilt = 0) {
    joint[kHead] = {nod, turn, tilt};
    return *this;
  }
  // The other joints hang below the hips, so this turns the whole figure. The height is worked out
  // after the turn, which is why lying poses need no height of their own.
  Pose& Hips(float pitch, float yaw = 0, float roll = 0) {
    joint[kHips] = {pitch, yaw, roll};
    return *this;
  }
  Pose& Up(float height) {
    lift = height;
    return *this;
  }
  // Skips the ground test: `height` is then added to the hips' rest height, whatever the limbs do.
  Pose& Free(float height) {
    grounded = false;
    lift = height;
    return *this;
  }
  Pose& Sad() {
    frown = true;
    return *this;
  }
  // Left and right swapped: the other half of a cycle.
  Pose Mirror() const {
    // Starts from a copy so that lift, standing flag and frown carry over. A reflection from left
    // to right keeps turns about x and reverses those about y and z: a left arm at {22, 0, 8}
    // becomes a right arm at {22, 0, -8}. The swaps read this pose and write the copy, so neither
    // side is overwritten before it is read.
    Pose m = *this;
    auto swap = [&](Joint a, Joint b) {
      m.joint[a] = {joint[b].x, -joint[b].y, -joint[b].z};
      m.joint[b] = {joint[a].x, -joint[a].y, -joint[a].z};
    };
    swap(kArmL, kArmR);
    swap(kForearmL, kForearmR);
    swap(kLegL, kLegR);
    swap(kShinL, kShinR);
    // These joints have no partner, so they are reflected in place.
    for (const Joint j : {kHips, kTorso, kHead})
      m.joint[j] = {joint[j].x, -joint[j].y, -joint[j].z};
    return m;
  }
};

// The rest pose: arms hanging a little away from the body.
Pose Rest() {
  return Pose().Arms(0, 8, -8);
}

// `time` is a fraction of the clip, 0 to 1; Make scales it to seconds. Keys must be listed in
// rising time, because Make takes the standing flag from the last one already reached.
struct Key {
  float time;
  Pose pose;
};

// `time` is a fraction of the clip here too: 0.35 in the 0.4 second "Punch" fires at 0.14 seconds.
struct ClipEventSpec {
  float time;
  const char* operation;
  const char* arg;
};

// Makes clips for one set of proportions. The rig, its ground test and the rig's hash are prepared
// once and shared by the clips it makes.
class ClipMaker {
 public:
  // Hashes just the mesh fields that decide how low the figure reaches. Names and colour parts are
  // left out, so changing those keeps the baked heights valid.
  explicit ClipMaker(const Proportions& p) : rig_(p), ground_(rig_) {
    rigKey_.Add(rig_.offset.data(), sizeof rig_.offset);
    for (const RigMesh& m : rig_.meshes) {
      rigKey_.Add(&m.joint, sizeof m.joint);
      rigKey_.Add(&m.mesh, sizeof m.mesh);
      rigKey_.Add(&m.at, sizeof m.at);
      rigKey_.Add(&m.size, sizeof m.size);
    }
  }

  // Everything the hips' heights of a clip are worked out from: the rig, the clip's length and
  // interpolation, the number of samples, and each key's time, angles, lift and standing flag
  // (the samples are interpolated from those by code the build bakes with).
  HipsKey KeyOf(float length, Interpolation interpolation, const std::vector<Key>& keys) const {
    // Continues from a copy of the rig's hash. The result depends on the order of the Add calls,
    // so reordering them makes the existing baked entries miss. The frown is left out because it
    // cannot move the hips.
    KeyHash hash = rigKey_;
    const int samples = kHipsSamples;
    hash.Add(&samples, sizeof samples);
    hash.Add(&length, sizeof length);
    hash.Add(&interpolation, sizeof interpolation);
    for (const Key& k : keys) {
      hash.Add(&k.time, sizeof k.time);
      hash.Add(k.pose.joint.data(), sizeof k.pose.joint);
      hash.Add(&k.pose.lift, sizeof k.pose.lift);
      const unsigned char grounded = k.pose.grounded ? 1 : 0;
      hash.Add(&grounded, 1);
    }
    return {hash.a, hash.b};
  }

  // The hips' height that puts the pose's lowest point `lift` above the ground.
  float HipsHeight(const Pose& pose) const {
    // Raising the hips raises each point of the figure equally, so one measurement at rest height
    // is enough. If the hips rest at 0.40 and the lowest point is then at 0.05, they go to 0.35,
    // plus `lift`.
    const float rest = rig_.offset[kHips].y;
    if (!pose.grounded)
      return rest + pose.lift;
    return rest - ground_.Lowest(rest, pose.joint) + pose.lift;
  }

  // Turns keys at fractions of the clip into tracks in seconds. The joint rotations come first
  // because the hips' heights are sampled from those finished tracks, which makes the heights fit
  // the angles between keys as well.
  AnimationClipPtr Make(const char* name, float length, bool loop, std::vector<Key> keys,
                        std::vector<ClipEventSpec> events = {},
                        Interpolation interpolation = Interpolation::kSmooth) const {
    auto clip = std::make_shared<AnimationClip>();
    clip->name = name;
    clip->length = length;
    clip->loop = loop;
    // One track per joint, in Joint order and ahead of the other tracks: the sampling below finds
    // a joint's track by using its number as the index.
    for (int j = 0; j < kJointCount; ++j) {
      ClipTrack track;
      track.path = JointPath(Joint(j));
      track.property = ClipProperty::kRotation;
      track.interpolation = interpolation;
      for (const Key& k : keys)
        track.keys.push_back({k.time * length, k.pose.joint[size_t(j)]});
      clip->tracks.push_back(std::move(track));
    }
    // The hips' height is grounded at many times between the keys too, not just at the keys,
    // so that a limb swinging through never dips below the ground.
    ClipTrack lift{"", ClipProperty::kPosition, interpolation, {}};
    // A helper track that is not added to the clip: it carries the lift in x so that it is
    // interpolated in the same way as the angles.
    for (const Key& k : keys)
      lift.keys.push_back({k.time * length, {k.pose.lift, 0, 0}});
    ClipTrack hips{JointPath(kHips), ClipProperty::kPosition, Interpolation::kLinear, {}};
    // The number of intervals, one less than the number of samples, so that the first sample falls
    // at 0 and the last at the clip's full length.
    constexpr int kSamples = kHipsSamples - 1;
    BakedHips worked{KeyOf(length, interpolation, keys), {}};
    // A hit saves the ground test for every sample. On a miss the heights are worked out below and
    // handed to NoteWorkedOutHips.
    const BakedHips* baked = FindBakedHips(worked.key);
    if (baked != nullptr)
      worked.heights = baked->heights;
    for (int i = 0; i <= kSamples; ++i) {
      const float t = length * float(i) / kSamples;
      if (baked == nullptr) {
        Pose pose;
        for (int j = 0; j < kJointCount; ++j)
          pose.joint[size_t(j)] = clip->tracks[size_t(j)].Sample(t);
        pose.lift = lift.Sample(t).x;
        // A flag cannot be interpolated, so it changes in steps: the last key at or before t wins.
        // The small allowance keeps a key from being missed when t comes out a rounding error
        // short of it.
        for (const Key& k : keys) {
          if (k.time * length <= t + 1e-6f)
            pose.grounded = k.pose.grounded;
        }
        worked.heights[size_t(i)] = HipsHeight(pose);
      }
      // x and z stay 0: the clip moves the hips only up and down, and travel is left to whatever
      // moves the figure's object.
      hips.keys.push_back({t, {0, worked.heights[size_t(i)], 0}});
    }
    if (baked == nullptr)
      NoteWorkedOutHips(worked);
    clip->tracks.push_back(std::move(hips));
    // Both mouths get a track in each clip, with opposite opacities, so that playing a clip
    // without Sad() after a sad one brings the smile back.
    ClipTrack smile{kSmilePath, ClipProperty::kOpacity, Interpolation::kLinear, {}};
    ClipTrack frown{kFrownPath, ClipProperty::kOpacity, Interpolation::kLinear, {}};
    for (const Key& k : keys) {
      smile.keys.push_back({k.time * length, {k.pose.frown ? 0.0f : 1.0f, 0, 0}});
      frown.keys.push_back({k.time * length, {k.pose.frown ? 1.0f : 0.0f, 0, 0}});
    }
    clip->tracks.push_back(std::move(smile));
    clip->tracks.push_back(std::move(frown));
    for (const ClipEventSpec& e : events)
      clip->events.push_back({e.time * length, e.operation, e.arg});
    return clip;
  }

  // A walking or running cycle: legs swing `legs` degrees each way, knees bend to `knee`, arms
  // swing against the legs; feet land at 0 and at half the cycle.
  AnimationClipPtr Stride(const char* name, float period, float legs, float knee, float arms,
                          float elbow, float lean, float flight) const {
    // Left foot forward, right foot back, arms the other way round. For "Walk" (legs 24, knee 40,
    // arms 22) that is left leg -24 with knee 6, right leg 19.2 with knee 20, left arm 22 and
    // right arm -22. The head takes back half of the torso's lean.
    Pose contact = Rest().Torso(lean).Head(-lean * 0.5f);
    contact.LegL(-legs, knee * 0.15f).LegR(legs * 0.8f, knee * 0.5f);
    contact.ArmL(arms, 8, elbow).ArmR(-arms, 8, elbow);
    // The left leg carries the weight, nearly straight, while the right swings past with its knee
    // bent most: 1.3 times `knee`, or 52 degrees in "Walk". `flight` lifts the figure off the
    // ground here, between two landings.
    Pose passing = Rest().Torso(lean).Head(-lean * 0.5f);
    passing.LegL(legs * 0.1f, knee * 0.25f).LegR(-legs * 0.4f, knee * 1.3f);
    passing.ArmL(0, 8, elbow).ArmR(0, 8, elbow).Up(flight);
    // The second half is the first mirrored, and the last key repeats the first so that the loop
    // closes without a jump. The events name the foot that is in front at that moment.
    return Make(name, period, true,
                {{0, contact},
                 {0.25f, passing},
                 {0.5f, contact.Mirror()},
                 {0.75f, passing.Mirror()},
                 {1, contact}},
                {{0, "Step", "left"}, {0.5f, "Step", "right"}}, Interpolation::kLinear);
  }

 private:
  // Two hashes of the same bytes, FNV-1a and a multiply-rotate mix, for a key of 128 bits.
  struct KeyHash {
    // Both halves depend on the order of the bytes. The rotation (29 + 35 = 64 bits) brings high
    // bits back down, since a multiplication alone carries changes only upwards.
    uint64_t a = 1469598103934665603ull, b = 0x9e3779b97f4a7c15ull;
    void Add(const void* data, size_t size) {
      const auto* bytes = static_cast<const unsigned char*>(data);
      for (size_t i = 0; i < size; ++i) {
        a = (a ^ bytes[i]) * 1099511628211ull;
        b = (b ^ bytes[i]) * 0xff51afd7ed558ccdull;
        b = (b << 29) | (b >> 35);
      }
    }
  };

  // Must stay declared before ground_, which is constructed from it: members are initialised in
  // order of declaration.
  Rig rig_;
  RigGround ground_;
  KeyHash rigKey_;
};

using ClipSet = std::map<std::string, AnimationClipPtr, std::less<>>;

// Writes out the whole set. The shared poses are const and the setters change a pose in place, so
// a variation starts from a copy, as in Pose(tuck), or from Mirror(), which returns one.
ClipSet BuildClips(Silhouette silhouette) {
  const ClipMaker m(ProportionsOf(silhouette));
  ClipSet set;
  // std::move is just a cast here, so clip->name is still readable for the map key. A second clip
  // of the same name would replace the first.
  auto add = [&](AnimationClipPtr clip) { set[clip->name] = std::move(clip); };

  // Standing.
  add(m.Make("Idle", 2.4f, true,
             {{0, Rest()}, {0.5f, Rest().Torso(3).Head(-3).Arms(0, 11, -12)}, {1, Rest()}}));
  add(m.Make("Idle2", 3.2f, true,
             {{0, Rest()},
              {0.25f, Rest().Head(0, 35)},
              {0.5f, Rest()},
              {0.75f, Rest().Head(0, -35)},
              {1, Rest()}}));
  // Two equal keys hold the stretch, from 0.98 to 1.68 seconds of the 2.8.
  add(m.Make("Idle3", 2.8f, true,
             {{0, Rest()},
              {0.35f, Rest().Arms(-170, 15, -20).Torso(-6).Head(-12).Up(0.01f)},
              {0.6f, Rest().Arms(-170, 15, -20).Torso(-6).Head(-12).Up(0.01f)},
              {1, Rest()}}));
  add(m.Make("Idle4", 1.2f, true,
             {{0, Rest().ArmL(0, 35, -80).ArmR(0, 35, -80)},
              {0.5f, Rest().ArmL(0, 35, -80).ArmR(0, 35, -80).LegR(-12, 20).Torso(0, 0, 3)},
              {1, Rest().ArmL(0, 35, -80).ArmR(0, 35, -80)}}));

  // Moving.
  add(m.Stride("Walk", 1.0f, 24, 40, 22, -15, 3, 0));
  add(m.Stride("Run", 0.56f, 42, 80, 48, -80, 12, 0.04f));
  add(m.Stride("Boost", 0.42f, 52, 95, -70, -10, 24, 0.07f));  // arms streaming behind
  add(m.Make("Climb", 1.0f, true,
             {{0, Rest().ArmL(-165, 10, -20).ArmR(-60, 10, -60).LegL(-60, 80).LegR(0, 10)},
              {0.5f, Rest().ArmR(-165, 10, -20).ArmL(-60, 10, -60).LegR(-60, 80).LegL(0, 10)},
              {1, Rest().ArmL(-165, 10, -20).ArmR(-60, 10, -60).LegL(-60, 80).LegR(0, 10)}}));

  // In the air.
  const Pose crouch = Rest().Legs(-35, 70).Torso(20).Arms(30, 10, -20);
  // "Jump" ends in this pose and "DoubleJump" starts from it, so one leads into the other without
  // a snap.
  const Pose tuck = Rest().Legs(-50, 80).Arms(-120, 30, -40).Up(0.12f);
  add(m.Make("Jump", 0.5f, false,
             {{0, crouch}, {0.25f, Rest().Arms(-165, 20, -10).Torso(-5).Up(0.08f)}, {1, tuck}}));
  // A full backward somersault in steps of 120 degrees. Each step is under half a turn, which
  // leaves no doubt about its direction, and -360 looks the same as the start.
  add(m.Make("DoubleJump", 0.5f, false,
             {{0, tuck},
              {0.33f, Pose(tuck).Hips(-120).Up(0.15f)},
              {0.66f, Pose(tuck).Hips(-240).Up(0.15f)},
              {1, Pose(tuck).Hips(-360)}}));
  const Pose fall = Rest().Arms(-20, 110, -30).LegL(-20, 30).LegR(10, 40).Up(0.05f);
  add(m.Make(
      "Fall", 0.6f, true,
      {{0, fall}, {0.5f, Pose(fall).Arms(-30, 125, -40).LegL(10, 40).LegR(-20, 30)}, {1, fall}}));
  add(m.Make(
      "WallSlide", 1.0f, true,
      {{0, Rest().ArmR(-150, 20, -20).ArmL(-40, 40, -40).Legs(-30, 50).Torso(-12).Head(-10, 30)},
       {0.5f, Rest().ArmR(-145, 25, -25).ArmL(-45, 45, -45).Legs(-25, 45).Torso(-10).Head(-10, 30)},
       {1, Rest().ArmR(-150, 20, -20).ArmL(-40, 40, -40).Legs(-30, 50).Torso(-12).Head(-10, 30)}}));

  // Hands.
  const Pose aim = Rest()
                       .ArmR(-90, 5, 0)
                       .ArmL(-80, -25, -20)
                       .Torso(0, 10)
                       .Head(0, -5)
                       .LegL(-10, 10)
                       .LegR(10, 10);
  // Torso() writes all three angles, so the twist of 10 has to be repeated to keep the aim.
  add(m.Make("Aim", 1.0f, true, {{0, aim}, {0.5f, Pose(aim).Torso(1, 10)}, {1, aim}}));
  add(m.Make("Shoot", 0.25f, false,
             {{0, aim}, {0.2f, Pose(aim).ArmR(-105, 5, -10).Torso(-4, 10)}, {1, aim}},
             {{0, "Fire", ""}}));
  const Pose overhead = Rest().Arms(-172, 12, -25);
  add(m.Make("Lift", 0.7f, false,
             {{0, Rest().Legs(-40, 80).Torso(30).Arms(-60, 15, -30)},
              {0.5f, Pose(overhead).Legs(-20, 40)},
              {1, overhead}}));
  add(m.Make("Carry", 1.0f, true,
             {{0, Pose(overhead).LegL(-15, 20).LegR(15, 20)},
              {0.5f, Pose(overhead).LegR(-15, 20).LegL(15, 20).Torso(0, 0, 3)},
              {1, Pose(overhead).LegL(-15, 20).LegR(15, 20)}}));
  // The arms go past vertical (-190) before coming forward to -70. "Release" at 0.5 falls between
  // those keys, while the hands are still on their way forward.
  add(m.Make("Throw", 0.6f, false,
             {{0, Pose(overhead).Torso(-15)},
              {0.3f, Pose(overhead).Torso(-22).Arms(-190, 12, -40)},
              {0.55f, Rest().Arms(-70, 12, -10).Torso(22).LegL(-25, 20).LegR(20, 10)},
              {1, Rest()}},
             {{0.5f, "Release", ""}}));
  // Free(0) keeps the hips at rest height, so the kicking legs do not make the body bob.
  const Pose carried = Rest().Arms(-40, 70, -30).Legs(-30, 40).Free(0);
  add(m.Make("Carried", 0.8f, true,
             {{0, carried},
              {0.5f, Pose(carried).Arms(-60, 90, -50).LegL(-50, 70).LegR(-10, 20)},
              {1, carried}}));
  // "Hit" shares its time with the key where the right elbow is straight.
  add(m.Make("Punch", 0.4f, false,
             {{0, Rest().ArmR(-30, 10, -110).ArmL(-30, 10, -110).Torso(0, 10)},
              {0.35f, Rest().ArmR(-90, 0, 0).ArmL(-30, 10, -110).Torso(8, -25).LegL(-15, 10)},
              {1, Rest().ArmR(-30, 10, -110).ArmL(-30, 10, -110).Torso(0, 10)}},
             {{0.35f, "Hit", ""}}));

  // Falling over and getting up.
  add(m.Make("Tackle", 0.6f, false,
             {{0, Rest().Torso(25).Legs(-20, 50).Arms(-60)},
              {0.4f, Rest().Hips(60).Arms(-170, 20, 0).LegL(30, 10).LegR(40, 10).Up(0.1f)},
              {1, Rest().Hips(85).Arms(-170, 30, 0).Legs(10, 10)}}));
  // On the back. "KnockDown" ends here, holding it from 0.7 on, and "GetUp" begins here, so the
  // two must keep sharing this pose.
  const Pose lying = Rest().Hips(-88).Arms(-10, 60, -20).LegL(-10, 10, 10).LegR(-5, 5, 10);
  add(m.Make("KnockDown", 0.8f, false,
             {{0, Rest()},
              {0.3f, Rest().Hips(-30).Arms(-60, 50, -20).Legs(-30, 30)},
              {0.7f, lying},
              {1, lying}},
             {{0.7f, "Landed", ""}}));
  add(m.Make("GetUp", 1.0f, false,
             {{0, lying},
              {0.3f, Rest().Legs(-90, 90).Torso(10).Arms(10, 20, -10)},
              {0.6f, Rest().Legs(-50, 100).Torso(40).Arms(-20, 15, -30)},
              {1, Rest()}}));
  add(m.Make("KnockOut", 0.8f, false,
             {{0, Rest()},
              {0.3f, Rest().Hips(20, 90).Arms(-90, 60, 0).Head(30).Up(0.1f)},
              {0.7f, Rest().Hips(88, 180).Arms(-170, 40, 0).Legs(5, 10)},
              {1, Rest().Hips(88, 180).Arms(-170, 40, 0).Legs(5, 10)}}));
  const Pose wobble = Rest().Arms(-10, 25, -10).Legs(-10, 20).Head(15, 0, 20).Torso(5, 0, 8);
  add(m.Make("Dizzy", 1.2f, true, {{0, wobble}, {0.5f, wobble.Mirror()}, {1, wobble}}));

  // Dances.
  const Pose wave = Rest().ArmL(-170, 30, -15).ArmR(-150, 10, -35).Hips(0, 0, 6).Legs(-10, 20);
  add(m.Make("Dance1", 0.8f, true, {{0, wave}, {0.5f, wave.Mirror()}, {1, wave}}));
  const Pose disco = Rest().ArmR(-160, 30, -5).ArmL(0, 10, -100).Torso(0, 10, 5).LegR(-10, 20, 15);
  // After Mirror() the raised arm is the left one, so the last quarter lowers ArmL where the first
  // lowered ArmR.
  add(m.Make("Dance2", 1.0f, true,
             {{0, disco},
              {0.25f, Pose(disco).ArmR(-30, 50, -5)},
              {0.5f, disco.Mirror()},
              {0.75f, disco.Mirror().ArmL(-30, 50, -5)},
              {1, disco}}));
  const Pose pump = Rest().Legs(-40, 75).Torso(15).Arms(-80, 10, -90);
  add(m.Make("Dance3", 0.6f, true,
             {{0, pump}, {0.5f, Rest().Arms(-150, 20, -20).Up(0.05f)}, {1, pump}}));
  const Pose spin = Rest().Arms(-10, 85, -10).Legs(-5, 10);
  // The turn ends at 360, not 0, so that the figure keeps turning the same way instead of
  // unwinding; linear keys give it an even speed through the loop.
  add(m.Make("Dance4", 1.2f, true,
             {{0, spin},
              {0.25f, Pose(spin).Hips(0, 90).Up(0.03f)},
              {0.5f, Pose(spin).Hips(0, 180)},
              {0.75f, Pose(spin).Hips(0, 270).Up(0.03f)},
              {1, Pose(spin).Hips(0, 360)}},
             {}, Interpolation::kLinear));
  const Pose step = Rest().LegL(0, 10, 25).Arms(-70, 40, -80).Torso(0, 0, -6);
  add(m.Make("Dance5", 0.9f, true,
             {{0, step}, {0.5f, step.Mirror().Arms(-90, 10, -60)}, {1, step}}));

  // Sad.
  const Pose droop = Rest().Head(35).Torso(15).Arms(5, 4, -5).Sad();
  add(m.Make("Sad1", 3.0f, true,
             {{0, droop}, {0.5f, Pose(droop).Head(40, 10).Torso(18)}, {1, droop}}));
  // No sitting height is written: the ground test lowers the hips until the lowest part touches.
  const Pose sitting = Rest().Legs(-95, 120).Torso(35).Head(30).Arms(-50, 10, -90).Sad();
  add(m.Make("Sad2", 2.4f, true,
             {{0, sitting}, {0.5f, Pose(sitting).Torso(40).Head(38)}, {1, sitting}}));
  // Thigh -5 plus knee 95 puts the shins at 90 degrees, level behind the knees.
  const Pose kneel = Rest().Legs(-5, 95).Torso(30).Head(40).Arms(-140, 15, -110).Sad();
  add(m.Make("Sad3", 1.6f, true,
             {{0, kneel}, {0.5f, Pose(kneel).Head(45, 0, 8).Torso(34)}, {1, kneel}}));

  // Winning.
  add(m.Make("Win", 1.0f, true,
             {{0, Rest().Legs(-30, 60).Torso(12).Arms(-100, 20, -60)},
              {0.35f, Rest().Arms(-175, 25, -5).Torso(-8).Head(-15).Up(0.18f)},
              {0.65f, Rest().Arms(-170, 30, -10).Legs(-10, 30).Up(0.1f)},
              {1, Rest().Legs(-30, 60).Torso(12).Arms(-100, 20, -60)}}));
  return set;
}

// One slot per silhouette, null until its clips are first asked for. Being a local static, it is
// created on first use.
std::array<std::unique_ptr<ClipSet>, kSilhouetteCount>& ClipSets() {
  static std::array<std::unique_ptr<ClipSet>, kSilhouetteCount> sets;
  return sets;
}

std::array<ControllerPtr, kSilhouetteCount>& Controllers() {
  static std::array<ControllerPtr, kSilhouetteCount> controllers;
  return controllers;
}

// The reference stays good until ForgetBuiltClips runs, so it should not be kept for longer than a
// lookup.
const ClipSet& ClipsOf(Silhouette s) {
  auto& sets = ClipSets();
  auto& set = sets[size_t(s) % sets.size()];
  if (!set)
    set = std::make_unique<ClipSet>(BuildClips(s));
  return *set;
}

}  // namespace

// Read from the runner's set, which this builds if needed; the names do not depend on the
// silhouette. They come sorted, as the map keeps them, and are copies, so they outlast
// ForgetBuiltClips.
const std::vector<std::string>& ClipNames() {
  static const std::vector<std::string> names = [] {
    std::vector<std::string> out;
    for (const auto& [name, clip] : ClipsOf(Silhouette::kRunner))
      out.push_back(name);
    return out;
  }();
  return names;
}

AnimationClipPtr FigureClip(Silhouette silhouette, const std::string& name) {
  const ClipSet& set = ClipsOf(silhouette);
  auto it = set.find(name);
  return it != set.end() ? it->second : nullptr;
}

// Figures of one silhouette get the same controller object, so a change made to it would reach
// them all.
ControllerPtr FigureController(Silhouette silhouette) {
  auto& controllers = Controllers();
  ControllerPtr& c = controllers[size_t(silhouette) % controllers.size()];
  if (!c) {
    auto made = std::make_shared<AnimatorController>();
    // "Idle" first: the default state.
    made->states.push_back({"Idle", FigureClip(silhouette, "Idle"), 1});
    // "Idle" is already in front, so it is passed over here to keep state names unique.
    for (const auto& [name, clip] : ClipsOf(silhouette)) {
      if (name != "Idle")
        made->states.push_back({name, clip, 1});
    }
    c = std::move(made);
  }
  return c;
}

// Drops only this cache's share of each clip and controller; whoever still holds a pointer keeps
// the object alive.
void ForgetBuiltClips() {
  for (auto& set : ClipSets())
    set.reset();
  for (auto& controller : Controllers())
    controller.reset();
}

}  // namespace sg::figure
