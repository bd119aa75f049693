#pragma once

#include <optional>

#include "content/kit/figure/Figure.h"
#include "content/kit/gestures/Stride.h"
#include "engine/animation/Animator.h"
#include "engine/render/Drawable.h"

namespace vow {

/// Moves a figure's joints and face to what its animator plays. The joints are exact in every drawn frame; undrawn,
/// they are brought up to date a few times a second, which is what keeps a full hall cheap.
class Poser : public Drawable {
 public:
  Poser(const Figure& figure, Animator& animator);

  /// Whom a kiss is for. When empty, the nearest figure that is kissing too; with nobody, it is blown forward.
  Ref<Poser> partner;
  /// Of what it sits on, above the figure's root, in the root's units. The hips stay over the root.
  float seatHeight = 0.3f;
  /// What the right hand carries while `held` is shown. The left then makes the one-handed gestures.
  Held carries = Held::Nothing;
  Ref<Object> held;
  /// As `reaching` goes to 1, the right fist closes round this point of the world, whatever else is played.
  Vec3 reachPoint{0};
  float reaching = 0;
  /// Points of the world that either hand's wrist and either foot's ankle hold to, whatever is played, while set. By
  /// Side. A hand sent into the head or the trunk stays just outside it. A pose for a photo is a few of these, moved
  /// by hand.
  std::array<Ref<Object>, 2> handTargets, footTargets;

  /// Keeps the arms clear of that garment's skirt, after a change of clothes.
  void Wear(Garment garment);
  /// Holds one moment of a clip from now on, even while hidden: for portraits, photos and statues.
  void Freeze(std::string_view name, float time = 0);
  /// Brings the joints up to date now.
  void Refresh() const;

  void Submit(DrawList& /*list*/) const override { Refresh(); }

 protected:
  void OnEnable() override;
  void OnLateUpdate() override;

 private:
  void Travel(float seconds);
  Pose Compose() const;
  Pose Playing(int layer) const;
  void Carry(Pose& gesture, Pose& stance) const;
  const Poser* Sweetheart() const;
  void PlaceBody(Pose& pose) const;
  void HoldTargets(Pose& pose) const;

  Ref<Animator> animator_;
  Ref<Body> body_;
  Ref<Face> face_;
  float skirt_ = 0;
  float kick_ = 1;
  std::uint32_t seed_ = 0;

  std::optional<std::array<Pose, Animator::kLayers>> frozen_;
  float seconds_ = 0;
  Vec3 lastPosition_{0};
  Stride stride_;
  bool walking_ = false;
  float striding_ = 0;  ///< 0 to 1.
  float heading_ = 0;   ///< Degrees from the root's forward to where the body faces.
  mutable Ref<const Poser> sweetheart_;
  mutable bool fresh_ = false;
};

/// Gives a built figure its animator and poser, on its root.
Animator& AnimateFigure(const Figure& figure);

/// Gives a built figure a poser that follows `animator`, which another object holds.
Animator& PoseWith(const Figure& figure, Animator& animator);

/// Makes each the other's partner, where both pose themselves.
void PairUp(const Figure& one, const Figure& other);

}  // namespace vow
