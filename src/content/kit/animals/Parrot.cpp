/*
 * Builds a parrot on a stand and gives it its animations. The whole bird is modelled in one space,
 * measured from the top of the perch, and each piece is bound to a numbered joint. BuildParrot
 * creates joint objects at the matching places, hands them to the skeleton, and lets AddClips
 * write keys against the same numbers. Blinking works apart from the joints, by swapping an
 * overlay on the renderer's material.
 */
#include "content/kit/animals/Parrot.h"

#include <fmt/core.h>

#include "content/kit/animals/AnimalEyes.h"
#include "content/kit/modelling/Modelling.h"
#include "content/kit/painting/Painter.h"
#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"

namespace vow {
namespace {

// These values are indices into the `joints` list in BuildParrot and also the numbers that the
// pieces are bound to, so the order here and there must agree.
enum Part : int { kFeet, kBody, kHead, kJaw, kLeftWing, kRightWing, kTail };

constexpr Color kScarlet = 0xF53D4E;
constexpr Color kYellow = 0xFFD23E;
constexpr Color kGreen = 0x4CD068;
constexpr Color kBlue = 0x3A96F2;
constexpr Color kIris = 0x2FB4D8;

// From the top of the perch.
constexpr Vec3 kNeck{0, 0.22f, 0.01f};
constexpr Vec3 kHeadMiddle{0, 0.325f, 0.025f};
constexpr Vec3 kJawHinge{0, 0.285f, 0.12f};
constexpr Vec3 kShoulder{0.088f, 0.2f, 0};
constexpr Vec3 kTailRoot{0, 0.08f, -0.07f};

/// Hangs down from the origin, flat in x.
Shape Feather(float length, float width, Color color) {
  // The ball is centred half its length down, which puts its upper tip on the origin. Any later
  // turn therefore swings the feather about its root.
  return Ball({0, -length / 2, 0}, {0.014f, length / 2, width / 2}, 8).Paint(color, 0.25f);
}

/// The right one, folded.
Shape Wing() {
  Shape wing = Ball({0.012f, -0.025f, 0}, {0.03f, 0.06f, 0.062f}, 10).Paint(kScarlet, 0.2f);
  // Three layers of three feathers overlap. The short yellow ones lie outermost and the long blue
  // ones innermost, so each colour peeps out below the last: before the wing is turned, the middle
  // feathers end 0.13, 0.17 and 0.225 below the shoulder.
  for (const float fan : {-1.f, 0.f, 1.f}) {
    wing.Add(Feather(0.13f, 0.055f, kYellow), {0.022f, 0, fan * 0.02f}, {-fan * 14, 0, 0});
    wing.Add(Feather(0.15f, 0.06f, kGreen), {0.014f, -0.02f, fan * 0.02f}, {-fan * 12, 0, 0});
    wing.Add(Feather(0.19f - fan * 0.02f, 0.06f, kBlue), {0.006f, -0.035f, fan * 0.02f}, {-fan * 9, 0, 0});
  }
  // Turning comes before moving, so that the wing leans about the shoulder, where its joint sits.
  return wing.Turn({20, 0, 8}).Move(kShoulder);
}

Shape Head() {
  Shape head = Ball(kHeadMiddle, {0.135f, 0.125f, 0.125f}, 22).Paint(kScarlet, 0.2f);
  // Projected before the beak and crest are added, so that this touches the vertices of the head
  // ball alone.
  ProjectFace(head, kHeadMiddle + kUp * 0.008f, 0.15f);
  Clay beak;
  beak.Curve({{0, 0.31f, 0.13f, 0.036f}, {0, 0.303f, 0.175f, 0.029f}, {0, 0.255f, 0.196f, 0.006f}});
  head.Add(beak.ToShape(0.007f, 0.12f).Paint(0xFFB62E, 0.7f));
  const std::array crest{kYellow, kScarlet, kBlue};
  for (int plume = 0; plume < 3; ++plume) {
    // `fan` is -1, 0 or 1, which gives lengths of 0.105, 0.13 and 0.105. The 180 degrees below
    // stand the hanging feathers upright, and the 28 spread them.
    const auto fan = float(plume - 1);
    head.Add(Feather(0.13f - 0.025f * std::abs(fan), 0.045f, crest[plume]).Scale({2.2f, 1, 0.8f}), {0, 0.425f, 0.02f},
             {-15, 0, 180 + fan * 28});
  }
  return head;
}

Shape Bird() {
  Shape bird = Head().Bind(kHead);
  bird.Add(Ball({0, 0.272f, 0.145f}, {0.027f, 0.02f, 0.03f}, 8).Paint(0xD9741E, 0.6f).Bind(kJaw));
  // The colour is picked in the ball's own space, before the body is tilted: scarlet up to a z of
  // 0.045, blending to a yellow chest from 0.09.
  Shape body = Ball({}, {0.1f, 0.125f, 0.1f}, 18).Gloss(0.2f).Each([](Vertex& vertex) {
    vertex.color = Lerp(kScarlet, kYellow, SmoothStep(0.045f, 0.09f, vertex.position.z));
  });
  bird.Add(body.Bind(kBody), {0, 0.14f, 0}, {12, 0, 0});
  // The wing already sits at the right shoulder, so negating x both mirrors it and carries it over
  // to the left one.
  bird.Add(Wing().Bind(kRightWing)).Add(Wing().Scale({-1, 1, 1}).Bind(kLeftWing));
  for (const float fan : {-1.f, 0.f, 1.f}) {
    const Shape feather =
        Feather(fan == 0 ? 0.38f : 0.29f, 0.06f, fan == 0 ? kScarlet : kBlue).Turn({0, 90, 0}).Bind(kTail);
    // The outer feathers lie 0.008 further forward than the middle one, which keeps the three from
    // sharing a plane.
    bird.Add(feather, kTailRoot + Vec3(0, 0.03f, std::abs(fan) * 0.008f), {22, 0, fan * 12});
  }
  for (const float toe : {0.03f, 0.052f}) {
    bird.Add(Ball({toe, 0.004f, 0.012f}, {0.013f, 0.026f, 0.026f}, 6).Paint(0xFFB62E).Mirror().Bind(kFeet));
  }
  return bird;
}

// The pole rises from 0.1 to a fork 0.2 below the perch, so `height` must be well over 0.3. The
// bar is centred 0.02 below `height` with a radius of 0.021, which brings its top level with the
// bird's feet.
Shape Stand(float height) {
  const float fork = height - 0.2f;
  Shape stand = Lathe({{0.19f, 0}, {0.18f, 0.025f}, {0.06f, 0.06f}, {0.018f, 0.14f}}, 16, 2);
  stand.Add(Cylinder(kUp * 0.1f, kUp * fork, 0.016f, 8)).Add(Ball(kUp * fork, 0.034f, 10));
  stand.Add(Tube({{0, fork, 0}, {0.14f, fork + 0.05f, 0}, {0.2f, height - 0.02f, 0}}, 0.013f, 8, 6).Mirror());
  stand.Add(Ball({0.21f, height - 0.02f, 0}, 0.032f, 10).Mirror()).Paint(0xFFC94A, 0.8f);
  return stand.Add(Cylinder({-0.2f, height - 0.02f, 0}, {0.2f, height - 0.02f, 0}, 0.021f, 8).Paint(0xC47845));
}

Overlay FacePatches() {
  return {.texture = Texture("parrot face", [] {
            Painter painter(128, 128);
            for (const float side : {-1.f, 1.f}) {
              painter.Fill(Blot::Oval({side * 0.42f, -0.04f}, {0.35f, 0.4f}), 0xFFF8EE);
              painter.Fill(Blot::Oval({side * 0.52f, -0.35f}, {0.12f, 0.07f}), Color(0xFF8A9E, 0.7f), 0.06f);
            }
            return painter.ToBitmap();
          })};
}

/// Keys that go from `rest` to `peak` and back `count` times, starting at `from`.
Keys<Vec3> Beats(float from, int count, float period, Vec3 peak, Vec3 rest = {}) {
  // Beats(4.6, 1, 1, peak), for example, rests at 4.6, peaks at 5.1 and rests again at 5.6. A
  // `count` of zero leaves the single rest key.
  Keys<Vec3> keys{{from, rest}};
  for (int beat = 0; beat < count; ++beat) {
    keys.push_back({from + (float(beat) + 0.5f) * period, peak});
    keys.push_back({from + float(beat + 1) * period, rest});
  }
  return keys;
}

void AddClips(Animator& animator, const std::vector<Object*>& joints, MeshRenderer& renderer) {
  // Beats both wings and the tail in step. The wings take opposite z angles because they mirror
  // each other.
  const auto flap = [&](Clip& clip, float from, int count) -> Clip& {
    constexpr float kPeriod = 0.32f;
    clip.Turn(*joints[kRightWing], Beats(from, count, kPeriod, {65, 0, 110}));
    clip.Turn(*joints[kLeftWing], Beats(from, count, kPeriod, {65, 0, -110}));
    return clip.Turn(*joints[kTail], Beats(from, count, kPeriod, {16, 0, 0}));
  };
  // The overlay is made while the clips are being set up and captured in the action, so a blink
  // just assigns it.
  const auto eyes = [&](AnimalEye state) -> Action {
    return
        [link = Ref(renderer), overlay = AnimalEyes(state, kIris, false)] { link->materials[0].overlays[1] = overlay; };
  };
  // Run once straight away, so the bird has eyes before any clip has played.
  eyes(AnimalEye::Open)();

  Clip& idle = flap(animator.Add("Idle"), 4.6f, 3).Lasts(6.5f).Loop();
  // Ten bobs of 0.65 seconds fill the 6.5-second loop exactly, so the body is at rest where it
  // starts over. The jaw opens with the flapping that begins at 4.6.
  idle.Turn(*joints[kBody], Beats(0, 10, 0.65f, {9, 0, 0})).Turn(*joints[kJaw], Beats(4.6f, 1, 1, {35, 0, 0}));
  idle.Turn(*joints[kHead], {{0.6f, {}},
                             {0.85f, {0, 22, 14}},
                             {1.9f, {0, 22, 14}},
                             {2.2f, {0, -22, -14}},
                             {3.4f, {0, -22, -14}},
                             {3.7f, {}},
                             {4.6f, {}},
                             {4.9f, {-16, 0, 0}},
                             {5.7f, {}}});
  // The first blink falls while the head swings from one side to the other, the second once it
  // faces forward again.
  for (const float blink : {2.f, 3.9f}) idle.At(blink, eyes(AnimalEye::Shut)).At(blink + 0.12f, eyes(AnimalEye::Open));

  // This clip and "Talk" open the eyes at their start, since Idle may be left in the middle of a
  // blink.
  Clip& flutter = flap(animator.Add("Flap"), 0, 4).Loop().At(0, eyes(AnimalEye::Open));
  flutter.Turn(*joints[kHead], {{0, {-14, 0, 0}}}).Turn(*joints[kJaw], {{0, {35, 0, 0}}});
  // Flapping zero times gives the wings and tail a lone rest key, which holds them folded. Jaw and
  // head both take 1.2 seconds, so they return to rest together.
  Clip& talk = flap(animator.Add("Talk"), 0, 0).Loop().At(0, eyes(AnimalEye::Open));
  talk.Turn(*joints[kJaw], Beats(0, 6, 0.2f, {40, 0, 0})).Turn(*joints[kHead], Beats(0, 2, 0.6f, {-10, 0, 8}));
}

}  // namespace

Object& BuildParrot(Object& parent, Vec3 position, float yaw, float perchHeight) {
  Object& root = parent.AddChild("Parrot", position, {0, yaw, 0});
  // The height is part of the key because the stand's shape depends on it. The bird is the same at
  // any height, so its model has a fixed key.
  AddModel(root, fmt::format("parrot stand {}", perchHeight), [perchHeight] { return Stand(perchHeight); });
  AddBlobShadow(root, 0.28f);

  // Placed at the top of the perch, the origin that the bird's measurements count from.
  Object& feet = root.AddChild("Bird", kUp * perchHeight);
  Object& body = feet.AddChild("Body");
  Object& head = body.AddChild("Head", kNeck);
  // In the order of `Part`. Each place is relative to its parent, hence the jaw subtracts the neck
  // that its parent already stands at.
  const std::vector<Object*> joints{&feet,
                                    &body,
                                    &head,
                                    &head.AddChild("Jaw", kJawHinge - kNeck),
                                    &body.AddChild("Left wing", kShoulder * Vec3(-1, 1, 1)),
                                    &body.AddChild("Right wing", kShoulder),
                                    &body.AddChild("Tail", kTailRoot)};
  auto& renderer = feet.Add<MeshRenderer>(Model("parrot", Bird));
  renderer.skeleton = feet.Add<Skeleton>();
  renderer.skeleton->Bind(joints);
  renderer.materials[0].overlays[0] = FacePatches();
  // Comes last because AddClips needs the joints and writes to the renderer's material at once.
  AddClips(root.Add<Animator>(), joints, renderer);
  return root;
}

}  // namespace vow
