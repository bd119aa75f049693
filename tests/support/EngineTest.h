#pragma once

#include <gmock/gmock.h>

#include "engine/scene/Behaviour.h"

namespace vow {

/// A running engine with an empty scene. Any reported error that a test does not take fails it.
class EngineTest : public testing::Test {
 protected:
  explicit EngineTest(EngineConfig config = {}) : engine(std::move(config)) {}

  Object& Add(std::string name = "object", Vec3 position = {}) {
    return engine.ActiveScene().Add(std::move(name), position);
  }

  void Frames(int count) {
    for (int frame = 0; frame < count; ++frame) engine.Step();
  }
  /// Runs `seconds` of real time.
  void RunFor(float seconds) { Frames(int(std::lround(seconds / kFrameSeconds))); }

  Engine engine;
};

MATCHER_P2(IsNear, expected, tolerance, "") {
  return glm::distance(arg, std::decay_t<decltype(arg)>(expected)) <= tolerance;
}
inline auto IsNear(Vec3 expected) { return IsNear(expected, 1e-3f); }
inline auto IsNear(Vec2 expected) { return IsNear(expected, 1e-3f); }

}  // namespace vow

namespace glm {
inline void PrintTo(const vec2& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ')'; }
inline void PrintTo(const vec3& v, std::ostream* out) { *out << '(' << v.x << ", " << v.y << ", " << v.z << ')'; }
}  // namespace glm
