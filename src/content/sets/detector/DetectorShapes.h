#pragma once

#include "content/kit/modelling/Shape.h"

// The lie detector's parts. The suspect's chair stands at the origin and faces -z; the scale hangs on the back wall.
namespace vow::detector {

inline constexpr float kBackWall = 1.4f;
inline constexpr Vec3 kScaleCentre{0, 2.55f, kBackWall - 0.06f};
inline constexpr Vec2 kScaleSize{2.3f, 0.74f};  ///< Metres.
inline constexpr float kPointerReach = 0.82f;   ///< From the middle of the scale to either side's mark.
inline constexpr float kPointerHeight = 2.8f;   ///< Of its tip, over the scale's words.
inline constexpr Vec3 kConsole{-0.92f, 0, 0.45f};
inline constexpr float kConsoleHeight = 1.05f;
inline constexpr float kSeatHeight = 0.46f;

// In head units: the head's centre is the origin and its radius 1.
inline constexpr Vec3 kBulb{0, 1.72f, 0};

/// The board that the scale is drawn on, centred on the origin and facing -z.
Shape ScaleBoard();
/// Points down, its tip at the origin.
Shape Pointer();
/// The cabinet with its dials and a coil on top, standing on the origin.
Shape Console();
/// The suspect's chair, its seat `kSeatHeight` up.
Shape HotSeat();
/// Cables from the console to the chair and on up to the scale.
Shape Cables();

/// The helmet without its antenna, in head units.
Shape HelmetShell();
/// Upright from the crown, without the bulb.
Shape Antenna();
/// A bulb of that colour, at the origin.
Shape Bulb(Color color, float glow);

/// The room's furnishings, apart from the detector.
Shape StudioFittings();

}  // namespace vow::detector
