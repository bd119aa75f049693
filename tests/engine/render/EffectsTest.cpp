/*
 * Runs particle systems, trails and billboards, then checks what is still alive or visible. The
 * Particles tests only count particles and read state, while the EffectDrawing tests place effects
 * at computed spots, draw, and compare colours at world points. Effects age with game time, so the
 * amounts given to RunFor decide the expected counts and places.
 */
#include "engine/render/DrawingTest.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/SpriteRenderer.h"

namespace vow {
namespace {

using Particles = EngineTest;
using EffectDrawing = DrawingTest;

TEST_F(Particles, ARunEmitsItsBurstAndRateAndThenDiesOut) {
  // A copy taken before the run: equal next values at the end show that the particles drew nothing
  // from the shared generator.
  Random untouched = Rng();
  auto& system = Add().Add<ParticleSystem>(ParticleStyle{.burst = 5, .rate = 20, .duration = 0.5f, .life = 1});
  RunFor(0.9f);
  // 5 at once plus 20 a second for 0.5 s make 15, all still younger than their life of 1 s. The
  // last is born near 0.5 s, so none is left at 1.6 s.
  EXPECT_NEAR(system.ParticleCount(), 15, 1);
  EXPECT_FALSE(system.IsEmitting());
  RunFor(0.7f);
  EXPECT_FALSE(system.IsPlaying());
  EXPECT_EQ(Rng().Next(), untouched.Next());
}

TEST_F(Particles, PlayAndStopReachChildrenAndHidingClears) {
  const ParticleStyle style{.rate = 60, .loops = true, .playOnShow = false};
  Object& effect = Add();
  auto& parent = effect.Add<ParticleSystem>(style);
  auto& child = effect.AddChild("child").Add<ParticleSystem>(style);
  Frames(5);
  EXPECT_FALSE(child.IsPlaying());
  parent.Play();
  RunFor(2.5f);
  EXPECT_TRUE(child.IsEmitting());
  parent.Stop();
  RunFor(0.5f);
  EXPECT_NEAR(child.ParticleCount(), 30, 2);
  effect.Hide();
  EXPECT_EQ(child.ParticleCount(), 0);
}

TEST_F(EffectDrawing, SpriteAndMeshParticlesFlyWhereTheirSpeedAndGravityTakeThem) {
  ParticleStyle style{.burst = 1, .life = 3, .direction = kRight, .spread = 0, .speed = 1, .gravity = 1};
  style.colors = {kRed};
  style.size = 0.4f;
  Add("sprites", {-1, 1, 0}).Add<ParticleSystem>(style);
  style.mesh = Mesh(SquareData());
  Add("meshes", {-1, 0, 0}).Add<ParticleSystem>(style);
  // One second at speed 1 brings both from x = -1 to 0, and gravity 1 drops them by 0.5, from y =
  // 1 to 0.5 and from 0 to -0.5.
  RunFor(1);
  Draw();
  EXPECT_THAT(Seen({0, 0.5f, 0}), Shows(kRed));
  EXPECT_THAT(Seen({0, -0.5f, 0}), Shows(kRed));
  EXPECT_THAT(Seen({0, 0, 0}), Shows(kBlack));
}

TEST_F(EffectDrawing, ATrailLiesBehindItsObjectAndRunsOut) {
  Object& comet = Add("comet");
  auto& trail = comet.Add<TrailRenderer>();
  trail.startColor = trail.endColor = kGreen;
  trail.startWidth = trail.endWidth = 0.2f;
  for (int frame = 0; frame < 10; ++frame) {
    comet.SetPosition({0, 0.1f * float(frame), 0});
    Draw();
  }
  EXPECT_THAT(Seen({0.05f, 0.4f, 0}), Shows(kGreen));
  EXPECT_THAT(Seen({0.2f, 0.4f, 0}), Shows(kBlack));
  RunFor(trail.time);
  Draw();
  EXPECT_THAT(Seen({0, 0.4f, 0}), Shows(kBlack));
}

TEST_F(EffectDrawing, ABillboardFacesTheCameraAndAdditiveLightAddsUp) {
  AddSquare({0, 0, 1}, kRed);
  auto& glow = Add("glow").Add<SpriteRenderer>(SoftDot(), Vec2(1), kBlue);
  // Turned edge-on, the sprite would miss the point checked below unless the billboard flag turned
  // it back to the camera.
  glow.GetObject().SetEuler({0, 90, 0});
  glow.billboard = true;
  glow.blend = Blend::Additive;
  Draw();
  EXPECT_THAT(Seen({0.05f, 0, 0}), Shows(Color(1, 0, 1)));
}

}  // namespace
}  // namespace vow
