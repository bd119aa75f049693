#pragma once

#include <string>
#include <string_view>

namespace vow {

/// The name of an animator's parameter that a set builds and the rules drive.
struct ParameterName {
  std::string_view name;
  constexpr operator std::string_view() const { return name; }
  operator std::string() const { return std::string(name); }
};

/// The name of a tag that a set gives and the rules test.
struct TagName {
  std::string_view name;
  constexpr operator std::string_view() const { return name; }
  operator std::string() const { return std::string(name); }
};

// Names that cross from the sets to the rules, each written once.

/// The win panel needle's float that scales its sweep; 0 stops it.
inline constexpr ParameterName kNeedleSpeed{"speed"};
/// The sewing machine's float that feeds the cloth, in multiples of its clip's speed.
inline constexpr ParameterName kSewingSpeed{"Speed"};
/// The rooftop heroine's int for the hand that throws the energy ball, 1 or -1.
inline constexpr ParameterName kBasicAttackIndex{"BasicAttackIndex"};
/// The rooftop heroine's body, which the aliens aim at; and an escape's walker, on the object with its capsule, whom
/// the guards catch and shoot.
inline constexpr TagName kPlayerTag{"Player"};
/// The signing sheet on the desk.
inline constexpr TagName kBoardTag{"wb"};
/// The love meter's lever.
inline constexpr TagName kLeverTag{"Trigger"};
/// Whoever the love gun's beam reads.
inline constexpr TagName kScanTargetTag{"Trigger"};
/// A cell of a scratch cover, which counts the foil that the finger has passed over.
inline constexpr TagName kCoverCellTag{"Trigger"};
/// The witch's sphere, which reads the stars when tapped.
inline constexpr TagName kSphereTag{"Trigger"};
/// What the ring's radar finds.
inline constexpr TagName kRingTag{"Ring"};
/// What brews in the potion's cauldron: a drop or a stirring spoon.
inline constexpr TagName kPourTag{"Pour"};
/// A skull in the potion's bowl, and its crumbs.
inline constexpr TagName kSkullTag{"skull"};
/// An escape's way out.
inline constexpr TagName kFinishTag{"Finish"};
/// The made man's syringe: the float that pushes its plunger, in multiples of its clip's speed.
inline constexpr ParameterName kPlungerMotion{"Motion"};
/// A part of the made man that his bride will not have.
inline constexpr TagName kBadPartTag{"bad"};
/// A restaurant guest, for whom the door opens.
inline constexpr TagName kNpcTag{"Npc"};

}  // namespace vow
