/*
 * Spawns each effect to check that all its layers emit and that it goes away unless it loops, then
 * measures the fall of one scaled particle.
 */
#include "content/kit/effects/Effects.h"

#include "support/EngineTest.h"

namespace vow {
namespace {

using EffectsTest = EngineTest;

TEST_F(EffectsTest, ASpawnedEffectPlaysAllItsLayersAndClearsItselfAwayUnlessItLoops) {
  for (const Effect& effect : AllEffects()) {
    SCOPED_TRACE(effect.name);
    const Ref<Object> spawned = Instantiate(EffectTemplate(effect));
    RunFor(0.2f);
    for (const ParticleSystem* layer : spawned->FindAllInChildren<ParticleSystem>())
      EXPECT_GT(layer->ParticleCount(), 0);
    RunFor(4);
    // The reference turns false when its object is destroyed.
    EXPECT_EQ(bool(spawned), effect.layers.front().loops);
  }
}

TEST_F(EffectsTest, AScaledEffectWaitsForItsRequestAndFallsInProportion) {
  Effect drip{"Drip", {{.burst = 1, .life = 2, .speed = 0, .gravity = 2}}};
  ParticleSystem& system = AddEffect(Add(), drip.OnRequest(), {}, 400);
  RunFor(1);
  EXPECT_EQ(system.ParticleCount(), 0);
  system.Play();
  Frames(61);
  // Under gravity 2, about a second's fall from rest is 0.5 * 2 * 1 * 1 = 1, times the scale of
  // 400.
  EXPECT_THAT(system.Looks({}).at(0).place, IsNear(Vec3(0, -400, 0), 0.1f));
}

}  // namespace
}  // namespace vow
