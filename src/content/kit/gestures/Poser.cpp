/*
 * Turns what the animator plays into joints and a face, at most once a frame. OnLateUpdate
 * measures how far the root has moved, advances the steps and clears `fresh_`; Submit then calls
 * Refresh for a drawn figure, and OnLateUpdate does so itself every twelfth frame. Refresh lays
 * the gesture over the stance, places the body, bends the pose towards the reach point and the
 * targets, and fits it to the rig last. The body has to be placed before points of the world are
 * turned into its frame. A frozen figure skips the update and shows stored poses.
 */
#include "content/kit/gestures/Poser.h"

#include <utility>

#include "content/kit/gestures/Fitting.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Life.h"
#include "content/kit/gestures/Vocabulary.h"
#include "engine/scene/Engine.h"

namespace vow {
namespace {

constexpr int kUndrawnFrames = 12;        ///< Between poses that nobody sees.
constexpr float kTeleport = 0.6f;         ///< Metres in one frame.
constexpr float kKissingDistance = 1.8f;  ///< Metres.
constexpr float kUsualSeat = 0.25f;       ///< Under the hips of the sitting pose.
constexpr float kTiptoe = 0.06f;
constexpr float kChinUp = 0.06f;  ///< How far the kissing pose raises the lips.

float SkirtOf(Garment garment) {
  switch (garment) {
    case Garment::BallGown:
    case Garment::Tutu:
      return 0.3f;
    case Garment::TieredGown:
      return 0.26f;
    case Garment::Dress:
    case Garment::Sundress:
    case Garment::Maid:
      return 0.22f;
    default:
      return 0;
  }
}

/// Heels stay low under a long, narrow hem, or they would poke through it.
float KickOf(Garment garment) {
  const bool narrow = garment == Garment::Vestment || garment == Garment::Robe || garment == Garment::SlimGown ||
                      garment == Garment::MermaidGown;
  return narrow ? 0.25f : 1;
}

/// The same for the same figure in the same place, from run to run.
std::uint32_t SeedOf(const Object& root) {
  const Vec3 place = root.Position();
  // Goes through int because converting a negative float straight to an unsigned type is
  // undefined.
  auto seed = std::uint32_t(int(place.x * 977 + place.z * 389));
  for (const char letter : root.name) seed = seed * 31 + std::uint8_t(letter);
  return seed;
}

// Forward (+z) is 0 and +x is 90 degrees.
float YawOf(Vec3 direction) { return glm::degrees(std::atan2(direction.x, direction.z)); }

// A null clip, or one that is not a Gesture, gives the neutral pose.
Pose PoseOf(const Clip* clip, float time, float lead = 0) {
  const auto* gesture = dynamic_cast<const Gesture*>(clip);
  return gesture ? gesture->PoseAt(time, lead) : Pose();
}

}  // namespace

Poser::Poser(const Figure& figure, Animator& animator)
    : carries(figure.person.held),
      held(figure.held),
      animator_(animator),
      body_(figure.body),
      face_(figure.face),
      skirt_(SkirtOf(figure.person.outfit.garment)),
      kick_(KickOf(figure.person.outfit.garment)),
      seed_(SeedOf(*figure.root)) {}

void Poser::Wear(Garment garment) {
  skirt_ = SkirtOf(garment);
  kick_ = KickOf(garment);
}

void Poser::Freeze(std::string_view name, float time) {
  const auto clip = animator_->Find(name);
  if (!clip) return ReportError("there is no gesture \"{}\" to freeze {} in", name, GetObject().Path());
  // Made only once, so freezing a stance and then a gesture keeps both, each in its own layer. A
  // layer that was never frozen holds the neutral pose.
  if (!frozen_) frozen_.emplace();
  At(*frozen_, clip->Layer()) = PoseOf(clip.get(), time);
  fresh_ = false;
  Refresh();
}

void Poser::OnEnable() {
  // Whatever distance the figure was moved while disabled must not count as a step.
  lastPosition_ = GetObject().Position();
  walking_ = false;
  striding_ = heading_ = 0;
}

void Poser::OnLateUpdate() {
  if (frozen_) return;
  const Clock& clock = Time();
  // An unscaled animator keeps breathing and blinking while the clock stands still. The steps
  // don't, as Travel divides by the time passed.
  seconds_ += animator_->unscaled ? kFrameSeconds : clock.delta;
  if (clock.delta > 0) Travel(clock.delta);
  fresh_ = false;
  // The seed spreads the figures over the twelve frames, so that they don't all refresh in the
  // same one.
  if ((clock.frame + seed_) % kUndrawnFrames == 0) Refresh();
}

void Poser::Travel(float seconds) {
  const Object& root = GetObject();
  const Vec3 position = root.Position();
  Vec3 travel = (position - std::exchange(lastPosition_, position)) * Vec3(1, 0, 1);
  if (travel == Vec3(0) && striding_ == 0) return;
  // A jump across the room is no walk: the feet stay put instead of taking one huge step.
  if (glm::length(travel) > kTeleport) travel = Vec3(0);

  // A figure that is told to stop while it is still being moved walks the rest of the way.
  const float distance = glm::length(travel);
  const bool moving = distance > 0.02f * seconds;
  const Pose stance = Playing(kStanceLayer);
  // A striding stance starts the walk. After it ends, the walk lasts only while the root still
  // moves, and a stance that owns the legs, such as sitting, cuts it off.
  walking_ = stance.striding > 0 || (walking_ && moving && stance.ownsLegs == 0);
  if (striding_ == 0) stride_ = {};
  striding_ = MoveTowards(striding_, walking_ ? 1.f : 0.f, seconds * (walking_ ? 12.f : 4.f));
  if (striding_ == 0) heading_ = 0;

  // Stride works in the rig's measures, so a small figure takes more steps over the same floor.
  // The lower limit avoids dividing by zero.
  const float scale = std::max(body_->GetObject().Scale().y, 1e-3f);
  stride_.Advance(distance / scale, seconds, animator_->GetFloat("AnimSpeed"));
  const float wanted = walking_ && distance > 0.1f * seconds ? YawOf(glm::conjugate(root.Rotation()) * travel) : 0;
  // Turns the short way round: from 170 towards -170 the difference is +20, and a frame of 0.05 s
  // covers half of it. The cap at 1 keeps a long frame from overshooting.
  heading_ = DeltaAngle(0, heading_ + DeltaAngle(heading_, wanted) * std::min(seconds * 10, 1.f));
}

Pose Poser::Playing(int layer) const {
  if (frozen_) return (*frozen_)[layer];
  const auto& mix = animator_->Mix(layer);
  // With nothing in the mix, the first moment of the layer's current state stands in.
  if (mix.empty()) return PoseOf(animator_->Find(animator_->State(layer)).get(), 0);
  // A new generator from the same seed gives the same lead on each call, so a figure's timing
  // doesn't jump between frames.
  const float lead = Random(seed_).Value();
  Pose pose = PoseOf(mix[0].clip.get(), mix[0].time, lead);
  for (std::size_t index = 1; index < mix.size(); ++index) {
    // Each later clip is laid over the result so far by its own weight. The weight of the first is
    // not used.
    pose = Mix(pose, PoseOf(mix[index].clip.get(), mix[index].time, lead), SmoothStep(0, 1, mix[index].weight));
  }
  return pose;
}

void Poser::Carry(Pose& gesture, Pose& stance) const {
  constexpr int kLeft = int(Side::Left), kRightHand = int(Side::Right);
  // The mirror image hands a right-handed gesture to the left, as the right hand is busy.
  gesture = gesture.Mirrored();
  // It may be waved about in the open, but is kept out of the face; a cane stays on the ground.
  Arm& holding = gesture.arms[kRightHand];
  gesture.armsUsed[kRightHand] *= carries == Held::Cane ? 0 : gesture.flourishing;
  holding.wrist += Vec3(0.03f, 0, 0.06f);
  holding.shape = HandShape::Fist;
  // Replaces the whole arm after Compose has added the stride, so the swing of the walk doesn't
  // reach the hand that carries.
  stance.arms[kRightHand] = carries == Held::Cane ? arm::kOnCane : arm::kCarrying;
  if (carries == Held::Bouquet) stance.arms[kLeft] = arm::kCarrying.Moved({0, -0.04f, -0.01f});
}

Pose Poser::Compose() const {
  Pose gesture = Playing(kGestureLayer);
  Pose stance = Playing(kStanceLayer);
  // Makes the stance's arms complete, hanging where it leaves them alone, so that the stride can
  // add its swing to them.
  for (int side = 0; side < 2; ++side) stance.arms[side] = Mix(arm::kHanging, stance.arms[side], stance.armsUsed[side]);
  // At scale 1, a seat of 0.5 lifts the hips by 0.25, and the feet rise with them. A seat below
  // 0.25 lowers the hips but leaves the feet on the floor.
  const float seat = stance.seated * (seatHeight / body_->rig.scale - kUsualSeat);
  stance.hipsOffset.y += seat;
  for (Foot& foot : stance.feet) foot.offset.y += std::max(seat, 0.f);
  stride_.AddTo(stance, striding_, kick_);
  if (carries != Held::Nothing && held && held->IsShown()) Carry(gesture, stance);

  Pose pose = gesture;
  const float stanceShare = 1 - gesture.ownsLegs;
  // Walking gives legs = 1 and drops the gesture's feet and hips. A gesture that owns the legs
  // gives stanceShare = 0 and drops the stance's. Standing gives 0 and 1, and the two are added.
  const float legs = std::max(stance.ownsLegs, striding_) * stanceShare;
  for (int side = 0; side < 2; ++side) {
    pose.arms[side] = Mix(stance.arms[side], gesture.arms[side], gesture.armsUsed[side]);
  }
  // The stance's own numbers fade with it already.
  const auto lower = [&](auto ofGesture, auto ofStance) { return ofGesture * (1 - legs) + ofStance * stanceShare; };
  for (int side = 0; side < 2; ++side) {
    pose.feet[side] = {lower(gesture.feet[side].offset, stance.feet[side].offset),
                       lower(gesture.feet[side].pitch, stance.feet[side].pitch)};
  }
  pose.hips = lower(gesture.hips, stance.hips);
  pose.hipsOffset = lower(gesture.hipsOffset, stance.hipsOffset);
  pose.chest += stance.chest * stanceShare;
  pose.head += stance.head * stanceShare;
  pose.seated = stance.seated * stanceShare;
  if (!frozen_) AddLife(pose, seconds_, seed_);
  return pose;
}

const Poser* Poser::Sweetheart() const {
  const auto distanceTo = [&](const Poser& other) {
    return glm::distance(other.GetObject().Position(), GetObject().Position());
  };
  if (partner && partner->IsLive() && distanceTo(*partner) < kKissingDistance) return partner.Get();
  if (sweetheart_) return sweetheart_.Get();
  float nearest = kKissingDistance;
  for (const Poser* other : FindAll<Poser>()) {
    // The distance is tested first because Playing has to work out a whole pose.
    if (other == this || distanceTo(*other) >= nearest || other->Playing(kGestureLayer).toPartner == 0) continue;
    nearest = distanceTo(*other);
    sweetheart_ = other;
  }
  return sweetheart_.Get();
}

void Poser::PlaceBody(Pose& pose) const {
  const Rig& rig = body_->rig;
  float yaw = heading_ * striding_;
  Vec3 step{0};
  if (pose.toPartner == 0) {
    // The choice is kept for the length of a kiss, so that the figure doesn't switch between
    // neighbours, and is forgotten here.
    sweetheart_ = nullptr;
  } else if (const Poser* other = Sweetheart()) {
    const Vec3 between = GetObject().ToLocal(other->GetObject().Position()) * Vec3(0.5f, 0, 0.5f);
    const float facing = YawOf(between);
    yaw = Lerp(yaw, facing, pose.toPartner);
    // Both aim for one point: half way between them, and no higher than the shorter reaches on tiptoe.
    const Rig& otherRig = other->body_->rig;
    const float mine = rig.Lips().y * rig.scale, theirs = otherRig.Lips().y * otherRig.scale;
    // With lips at 1.5 and 1.3 the point is at min(1.36, 1.4) + 0.06 = 1.42. The partner gets the
    // same from its own side, since the sum is symmetric.
    const float height = std::min(std::min(mine, theirs) + kTiptoe, (mine + theirs) / 2) + kChinUp;
    const Vec3 lips = FromEuler({0, facing, 0}) * LipsIn(pose, rig) * rig.scale;
    const Vec3 miss = (between + kUp * height - lips) * pose.kissing;
    // The sideways part of the miss moves the whole body. The upward part moves the hips, and the
    // heels lift up to 40 degrees with it.
    step = miss * Vec3(1, 0, 1);
    const float rise = miss.y / rig.scale;
    pose.hipsOffset.y += rise;
    for (Foot& foot : pose.feet) foot.pitch += 40 * Clamp01(rise / kTiptoe);
  }
  // The spin is left out here, so a dancer who twirls still travels in a straight line.
  body_->GetObject().SetLocalPosition(step + FromEuler({0, yaw, 0}) * pose.travel);
  body_->GetObject().SetLocalEuler({0, yaw + pose.spin, 0});
}

void Poser::HoldTargets(Pose& pose) const {
  const Object& frame = body_->GetObject();
  for (const Side side : {Side::Left, Side::Right}) {
    if (const Object* hand = handTargets[int(side)].Get()) {
      pose = HandAt(pose, body_->rig, side, frame.ToLocal(hand->Position()));
    }
    if (const Object* foot = footTargets[int(side)].Get()) {
      pose = FootAt(pose, body_->rig, side, frame.ToLocal(foot->Position()));
    }
  }
}

void Poser::Refresh() const {
  // Only the first call after `fresh_` is cleared does the work.
  if (std::exchange(fresh_, true)) return;
  Pose pose = Compose();
  PlaceBody(pose);
  if (reaching > 0) {
    // At 0, Mix would take the arm for unused and drop its composed place at once, instead of
    // moving it gradually to the point.
    pose.armsUsed = {1, 1};  // The stance's arms are in it by now.
    pose = Mix(pose, Reaching(pose, body_->rig, body_->GetObject().ToLocal(reachPoint)), reaching);
  }
  HoldTargets(pose);
  Fit(pose, *body_, skirt_);
  body_->Follow();
  face_->SetExpression(pose.face);
}

Animator& AnimateFigure(const Figure& figure) {
  auto& animator = figure.root->Add<Animator>(AllGestures());
  animator.SetRest("Stand");
  figure.root->Add<Poser>(figure, animator);
  return animator;
}

Animator& PoseWith(const Figure& figure, Animator& animator) {
  figure.root->Add<Poser>(figure, animator);
  return animator;
}

void PairUp(const Figure& one, const Figure& other) {
  Poser* first = one.root->TryGet<Poser>();
  Poser* second = other.root->TryGet<Poser>();
  // Unless both have a Poser, neither is changed.
  if (!first || !second) return;
  first->partner = *second;
  second->partner = *first;
}

}  // namespace vow
