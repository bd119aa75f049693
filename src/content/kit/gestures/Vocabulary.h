/*
 * Defines constant arm poses and facial expressions as compile-time data, with no logic of their
 * own. The arm entries are filled by position and share a few direction constants, so a change to
 * one of those moves every pose that names it. The expressions are filled by field name and set
 * just what differs from the defaults of Expression. Being inline constexpr, each constant is one
 * object shared by all the sources that include it.
 */
#pragma once

#include "content/kit/gestures/Pose.h"

// The arms and faces that gestures are made of.
namespace vow::arm {

// These are unit vectors: x runs sideways with inward negative, y runs up and z runs forward. The
// poses are therefore written for the arm on the positive x side.
inline constexpr Vec3 kIn{-1, 0, 0}, kDown{0, -1, 0}, kBack{0, 0, -1};
// These two are not unit length, being about 1.04 and 1.10 long, so a use that needs a unit vector
// must normalize them. kElbowDown serves ten of the poses below and kElbowOut serves two.
inline constexpr Vec3 kElbowOut{1, -0.1f, -0.25f}, kElbowDown{0.45f, -1, 0.1f};
inline constexpr HandShape kOpen = HandShape::Open, kFist = HandShape::Fist, kPoint = HandShape::Point;

// The initializers go by position, so reordering the members of Arm would silently change poses
// wherever the types still match. An explicit {} passes a zero vector, while a trailing value left
// out takes the member's own default.
inline constexpr Arm kHanging{{0.28f, 0.595f, 0.05f}, {-1, 0, -0.3f}, kOpen, {}, {0.3f, 0, -1}};
inline constexpr Arm kOnHip{{0.225f, 0.67f, 0.04f}, kBack, kFist, {-0.3f, -0.3f, 0}, kElbowOut};
inline constexpr Arm kOnLap{{0.14f, 0.68f, 0.17f}, kDown, kOpen, {0, 0, 0.6f}};
inline constexpr Arm kCarrying{{0.075f, 0.72f, 0.19f}, {-1, 0, -0.5f}, kFist};
inline constexpr Arm kOnCane{{0.29f, 0.71f, 0.14f}, kIn, kFist, {0, 0.3f, 0.6f}};
// Only this pose and kFistDown have a negative z in their first vector, which puts them behind the
// plane z = 0.
inline constexpr Arm kBehind{{0.11f, 0.66f, -0.17f}, kBack, kFist, {}, {1, 0, -0.5f}};
inline constexpr Arm kOnHeart{{0.08f, 0.8f, 0.18f}, kBack, kOpen, {-0.3f, 0.5f, -0.2f}};
inline constexpr Arm kClasped{{0.055f, 0.82f, 0.22f}, kIn, kOpen, {0.3f, 1.5f, 0}};
inline constexpr Arm kOffering{{0.3f, 0.78f, 0.22f}, {-0.2f, 1, 0.3f}, kOpen, {0.4f, 0, 0}};
inline constexpr Arm kSpread{{0.38f, 0.83f, 0.21f}, {0, 1, 0.6f}, kOpen, {0.4f, 0.1f, 0}, kElbowDown};
inline constexpr Arm kRaised{{0.37f, 1.06f, 0.2f}, kForward, kOpen, {0, 0.6f, 0}, kElbowDown};
inline constexpr Arm kHigh{{0.38f, 1.23f, 0.18f}, kForward, kOpen, {0, 0.8f, 0}, kElbowDown};
inline constexpr Arm kReaching{{0.16f, 0.9f, 0.35f}, kUp, kOpen, {}, kElbowDown};
inline constexpr Arm kPointing{{0.36f, 1, 0.3f}, kDown, kPoint, {}, kElbowDown};
inline constexpr Arm kFingerUp{{0.35f, 0.99f, 0.2f}, kForward, kPoint, {0, 1.5f, 0}, kElbowDown};
inline constexpr Arm kFistUp{{0.36f, 1, 0.18f}, {-0.6f, 0, -0.6f}, kFist, {0, 0.6f, 0}, kElbowDown};
inline constexpr Arm kFistDown{{0.33f, 0.6f, -0.03f}, kBack, kFist};
inline constexpr Arm kAtEye{{0.16f, 1.15f, 0.31f}, {-0.5f, 0, -1}, kFist, {-0.3f, 0.9f, 0}, {1, -0.7f, 0.2f}};
inline constexpr Arm kOnCheek{{0.21f, 1.04f, 0.22f}, {-1, 0.2f, -0.5f}, kOpen, {0.5f, 2, -0.3f}, kElbowDown};
inline constexpr Arm kOnChin{{0.07f, 0.95f, 0.26f}, kBack, kPoint, {0, 1, 0}, kElbowDown};
inline constexpr Arm kOnHead{{0.35f, 1.22f, 0.04f}, kIn, kOpen, {-0.2f, 1, 0}, kElbowOut};
// The negative x takes this one across the middle plane, unlike all the other poses.
inline constexpr Arm kFolded{{-0.03f, 0.78f, 0.19f}, kBack, kFist, {-1, 0, -0.4f}, {1, -0.6f, 0.5f}};
inline constexpr Arm kGuard{{0.15f, 0.93f, 0.24f}, kIn, kFist, {}, kElbowDown};

}  // namespace vow::arm

namespace vow::mood {

// Designated initializers must follow the order in which Expression declares its members, so a new
// field has to be slotted into that order and not just appended.
inline constexpr Expression kWarm{.browLift = 0.03f, .mouth = Mouth::Smile};
inline constexpr Expression kKeen{.browLift = 0.06f, .mouth = Mouth::Grin};
inline constexpr Expression kContent{.browLift = 0.03f, .eyes = Eye::Happy, .mouth = Mouth::Smile};
inline constexpr Expression kJoy{.browLift = 0.06f, .eyes = Eye::Happy, .blush = 0.5f, .mouth = Mouth::Laugh};
inline constexpr Expression kSmitten{.browLift = 0.06f, .eyes = Eye::Hearts, .blush = 1, .mouth = Mouth::Laugh};
inline constexpr Expression kPuckered{.browLift = 0.03f, .eyes = Eye::Shut, .blush = 1, .mouth = Mouth::Kiss};
inline constexpr Expression kWink{.browLift = 0.03f, .wink = true, .mouth = Mouth::Grin};
// A negative slope and browTilt go with the unhappy faces, and positive ones with the angry or
// scheming faces below.
inline constexpr Expression kSad{
    .lid = 0.2f, .slope = -0.3f, .browTilt = -0.09f, .eyes = Eye::Teary, .mouth = Mouth::Frown};
inline constexpr Expression kSobbing{.browTilt = -0.09f, .eyes = Eye::Squeezed, .blush = 0.5f, .mouth = Mouth::Wail};
inline constexpr Expression kWorried{.browTilt = -0.09f, .browLift = 0.03f, .mouth = Mouth::Wobble};
inline constexpr Expression kScared{.browTilt = -0.09f, .browLift = 0.06f, .eyes = Eye::Wide, .mouth = Mouth::Grimace};
inline constexpr Expression kShocked{.browLift = 0.09f, .eyes = Eye::Wide, .mouth = Mouth::Oh};
inline constexpr Expression kCross{.lid = 0.25f, .slope = 0.3f, .browTilt = 0.09f, .mouth = Mouth::Frown};
// This is kCross with full blush and another mouth, and kShouting differs from it by the mouth
// alone. Keep the shared lid, slope and tilt in step when tuning one of them.
inline constexpr Expression kFurious{
    .lid = 0.25f, .slope = 0.3f, .browTilt = 0.09f, .blush = 1, .mouth = Mouth::Grimace};
inline constexpr Expression kShouting{.lid = 0.25f, .slope = 0.3f, .browTilt = 0.09f, .blush = 1, .mouth = Mouth::Wail};
inline constexpr Expression kSly{.lid = 0.4f, .slope = 0.3f, .browTilt = 0.09f, .mouth = Mouth::Smirk};
// Only the mouth sets this apart from kSly.
inline constexpr Expression kWicked{.lid = 0.4f, .slope = 0.3f, .browTilt = 0.09f, .mouth = Mouth::Laugh};
inline constexpr Expression kUnmoved{.lid = 0.4f, .mouth = Mouth::Flat};
inline constexpr Expression kPondering{.browLift = 0.06f, .gaze = {0.7f, 0.7f}, .mouth = Mouth::Flat};
inline constexpr Expression kStraining{.browTilt = 0.09f, .eyes = Eye::Squeezed, .mouth = Mouth::Grimace};
inline constexpr Expression kDazed{.browTilt = -0.09f, .eyes = Eye::Dizzy, .mouth = Mouth::Wobble};

}  // namespace vow::mood
