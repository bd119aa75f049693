/*
 * Describes the game's particle effects as plain data: each Effect is a name with a list of
 * ParticleStyle layers. Burst, Glints, Flash and Fall make layers of a common kind, and the
 * functions in namespace effect combine them, adjust a few fields or write a layer out in full.
 * Nothing is shared between calls, as each builds its effect afresh, and AllEffects collects one
 * of each. Fields that aren't named keep the defaults of ParticleStyle, and those that are must
 * follow the order in which it declares them.
 */
#include "content/kit/effects/EffectSprites.h"
#include "content/kit/effects/Effects.h"

namespace vow {
namespace {

std::vector<Color> PartyColors() { return {0xFF4F7E, 0xFFC93A, 0x3FD0F0, 0x7BE04F, 0xA874FF, 0xFF8A3A, 0xFFFFFF}; }
std::vector<Color> GlintColors() { return {0xFFFFFF, 0xFFF2A0, 0xFFD84A}; }

/// Flung every way, and slowed by the air within `reach` metres.
ParticleStyle Burst(Texture texture, int count, float reach, Between size, Between life) {
  constexpr float kDrag = 6;
  // Under a steady drag a particle travels its starting speed divided by the drag. With a reach of
  // 1 the speeds are 3.3 to 6, so particles stop 0.55 to 1 metre out and fill a ring instead of
  // forming a thin shell. After half a second they have covered about 95% of that, so changing
  // kDrag alters the pace but not the distance.
  return {.burst = count,
          .duration = 0,
          .life = life,
          .spread = 180,
          .speed = {reach * kDrag * 0.55f, reach * kDrag},
          .drag = kDrag,
          .texture = std::move(texture),
          .size = size,
          .angle = {-25, 25}};
}

ParticleStyle Glints(int count, float reach) {
  // The spin and the shrinking to a fifth make the sparkles twinkle out rather than just fade.
  ParticleStyle glints = Burst(sprite::Sparkle(), count, reach, {0.16f, 0.36f}, {0.5f, 1});
  glints.colors = GlintColors();
  glints.endSize = 0.2f;
  glints.spin = {-90, 90};
  return glints;
}

/// One picture that swells to `size` and fades.
ParticleStyle Flash(Texture texture, float size, float life, Color color) {
  // The picture starts at size / 1.5 and endSize multiplies that by 1.5, so `size` is what it
  // reaches at the end. A ring of 1.7 starts from about 1.13.
  return {.burst = 1,
          .duration = 0,
          .life = life,
          .speed = 0,
          .texture = std::move(texture),
          .colors = {color},
          .size = size / 1.5f,
          .endSize = 1.5f,
          .growIn = 0.3f,
          .fadeOut = 0.65f,
          .spin = 50};
}

/// Flutters down from a band as wide as a room.
ParticleStyle Fall(Texture texture, std::vector<Color> colors, float rate, float gravity) {
  // Gravity against a drag of 2 settles at a speed of gravity / 2, and a life of 9 / gravity makes
  // that about 4.5 metres of fall whatever the gravity. Confetti at 2.2 lives about 4.1 and petals
  // at 1.3 about 6.9. Change the drag and the life has to change with it. Gravity must not be
  // zero.
  return {.burst = 8,
          .rate = rate,
          .loops = true,
          .life = 9 / gravity,
          .box = {3.2f, 0.4f, 2},
          .direction = -kUp,
          .speed = {0.5f, 2.5f},
          .gravity = gravity,
          .drag = 2,
          .sway = 0.2f,
          .texture = std::move(texture),
          .colors = std::move(colors),
          .size = {0.09f, 0.15f},
          .growIn = 0.04f,
          .fadeOut = 0.15f,
          .angle = {0, 360},
          .spin = {150, 420},
          .tumbles = true};
}

}  // namespace

namespace effect {

Effect Hearts() {
  return {"Hearts",
          {{.burst = 2,
            .rate = 5,
            .loops = true,
            .life = {1.3f, 1.9f},
            .box = {0.6f, 0.15f, 0.2f},
            .spread = 22,
            .speed = {0.45f, 0.75f},
            .sway = 0.08f,
            .texture = sprite::Heart(),
            .colors = {kWhite, 0xFFD8F0},
            .size = {0.13f, 0.26f},
            .endSize = 1.2f,
            .growIn = 0.15f,
            .angle = {-20, 20},
            .spin = {-12, 12}}}};
}

// At 40 a second for about 4.1 seconds, some 160 pieces are in the air at once.
Effect ConfettiRain() { return {"Confetti rain", {Fall(sprite::Paper(), PartyColors(), 40, 2.2f)}}; }

// Lighter gravity makes the petals slower and longer lived than the confetti, so a rate of 14
// still keeps nearly 100 in the air.
Effect Petals() { return {"Petals", {Fall(sprite::Petal(), {0xFF8FB4, 0xFFC4D8, 0xFF5C86, kWhite}, 14, 1.3f)}}; }

Effect Sparkles() {
  return {"Sparkles",
          {{.burst = 3,
            .rate = 14,
            .loops = true,
            .life = {0.6f, 1},
            .box = {1.1f, 1.2f, 0.7f},
            .speed = {0.03f, 0.15f},
            .followsObject = true,
            .texture = sprite::Sparkle(),
            .colors = GlintColors(),
            .size = {0.14f, 0.34f},
            .endSize = 0.3f,
            .growIn = 0.35f,
            .spin = {-40, 40}}}};
}

Effect Tears() {
  Effect tears{"Tears", {}};
  // One layer for each eye, thrown outward and up so that gravity bends the drops into an arc.
  // Only the sign of x differs between them.
  for (const float side : {-1.f, 1.f}) {
    tears.layers.push_back({.rate = 13,
                            .loops = true,
                            .life = {0.55f, 0.7f},
                            .offset = {side * 0.14f, 0, 0},
                            .direction = {side, 0.9f, 0.15f},
                            .spread = 10,
                            .speed = {0.9f, 1.25f},
                            .gravity = 4.5f,
                            .texture = sprite::Drop(),
                            .size = {0.08f, 0.12f},
                            .endSize = 1.3f,
                            .angle = {-15, 15}});
  }
  return tears;
}

Effect Smoke() {
  // Little drag and a growth to 2.8 times the size let each puff rise and spread, from 0.3 to 0.84
  // for the largest.
  return {"Smoke",
          {{.burst = 1,
            .rate = 7,
            .loops = true,
            .life = {1.5f, 2.1f},
            .box = {0.15f, 0, 0.15f},
            .spread = 14,
            .speed = {0.55f, 0.8f},
            .drag = 0.2f,
            .sway = 0.07f,
            .texture = sprite::Cloud(),
            .colors = {Color(0xA89CBC, 0.9f), Color(0xCCC2DC, 0.9f)},
            .size = {0.2f, 0.3f},
            .endSize = 2.8f,
            .fadeOut = 0.65f,
            .angle = {-30, 30},
            .spin = {-20, 20}}}};
}

Effect Sparks() {
  // The first layer stands still and flickers: at 14 a second, each lasting 0.2, about three glows
  // of differing size overlap. The second throws the sparks themselves.
  return {"Sparks",
          {{.rate = 14, .loops = true, .life = 0.2f, .speed = 0, .colors = {0xFFE890}, .size = {0.25f, 0.45f}},
           {.burst = 6,
            .rate = 55,
            .loops = true,
            .life = {0.3f, 0.6f},
            .spread = 70,
            .speed = {1.2f, 2.8f},
            .gravity = 6,
            .drag = 1,
            .texture = sprite::Sparkle(),
            .colors = {0xFFF6C0, 0xFFC93A, 0xFF8A2A},
            .size = {0.1f, 0.2f},
            .endSize = 0.3f,
            .angle = {0, 90}}}};
}

Effect Glow() {
  // Stands for no end: a single particle is born and outlives any showing, so the rays never blink
  // as one replaces another.
  constexpr float kForEver = 1e5f;
  const auto rays = [](float size, float spin, Color color) -> ParticleStyle {
    // growIn is a share of the life, so dividing by kForEver turns it back into 0.35 seconds. A
    // plain 0.35 would take hours to swell. fadeOut is 0 for the same reason, as any share of so
    // long a life would be huge.
    return {.burst = 1,
            .duration = kForEver,
            .loops = true,
            .life = kForEver,
            .speed = 0,
            .followsObject = true,
            .texture = sprite::Rays(),
            .colors = {color},
            .size = size,
            .growIn = 0.35f / kForEver,
            .fadeOut = 0,
            .spin = spin};
  };
  // The two sets of rays differ in size and turn opposite ways, so the pattern keeps changing.
  return {"Glow", {rays(2.3f, 18, 0xFFE070), rays(1.6f, -11, Color(0xFFFFFF, 0.6f))}};
}

Effect HeartBurst() {
  ParticleStyle hearts = Burst(sprite::Heart(), 16, 0.95f, {0.16f, 0.34f}, {1, 1.6f});
  // Negative gravity lifts. Against the drag of 6 from Burst the hearts end up drifting upward at
  // about 0.27 metres a second once the throw is spent.
  hearts.gravity = -1.6f;
  hearts.sway = 0.04f;
  return {"Heart burst", {Flash(sprite::Ring(), 1.7f, 0.4f, 0xFF9DBB), hearts, Glints(8, 1)}};
}

Effect Confetti() {
  // Here the drag is lower than in Burst, so the fastest paper flies about 8 / 3.2 = 2.5 metres
  // and then sinks at 2.8 / 3.2, a little under 0.9 metres a second.
  ParticleStyle paper{.burst = 90,
                      .duration = 0,
                      .life = {2, 3.2f},
                      .spread = 38,
                      .speed = {2.5f, 8},
                      .gravity = 2.8f,
                      .drag = 3.2f,
                      .sway = 0.12f,
                      .texture = sprite::Paper(),
                      .colors = PartyColors(),
                      .size = {0.07f, 0.13f},
                      .growIn = 0.02f,
                      .fadeOut = 0.2f,
                      .angle = {0, 360},
                      .spin = {250, 650},
                      .tumbles = true};
  // Copied from the finished paper layer, so the stars fly and fall in the same way. A later
  // change to the paper's motion above reaches them too.
  ParticleStyle stars = paper;
  stars.burst = 10;
  stars.texture = sprite::Star();
  stars.colors = {kWhite};
  stars.size = {0.11f, 0.17f};
  stars.spin = {-200, 200};
  stars.tumbles = false;
  return {"Confetti", {paper, stars}};
}

Effect SparkleBurst() { return {"Sparkle burst", {Flash(SoftDot(), 1.3f, 0.35f, 0xFFF6C8), Glints(24, 0.9f)}}; }

Effect Poof() {
  ParticleStyle clouds = Burst(sprite::Cloud(), 24, 0.65f, {0.55f, 0.9f}, {0.65f, 1});
  // A tall, narrow box spreads the clouds over the height of a figure instead of starting them all
  // at one point.
  clouds.box = {0.1f, 0.6f, 0.1f};
  clouds.gravity = -1.5f;
  clouds.endSize = 0.75f;
  clouds.fadeOut = 0.4f;
  clouds.spin = {-40, 40};
  return {"Poof", {clouds, Glints(10, 1.2f)}};
}

Effect Stars() {
  ParticleStyle stars = Burst(sprite::Star(), 11, 0.85f, {0.16f, 0.32f}, {0.6f, 0.95f});
  stars.gravity = 2;
  stars.spin = {-260, 260};
  stars.endSize = 0.6f;
  return {"Stars", {Flash(sprite::Ring(), 1.3f, 0.3f, kWhite), stars}};
}

Effect RayBurst() {
  return {"Ray burst",
          {Flash(sprite::Rays(), 3, 0.9f, 0xFFEC9A), Flash(sprite::Ring(), 2.2f, 0.45f, kWhite), Glints(14, 1.1f)}};
}

// For a fight.

Effect Flame() {
  // Builds one layer of the jet. At about 15 metres a second with a drag of 0.6, a particle living
  // 0.525 gets nearly 7 metres, so speed, drag and life together set the length of the flame.
  const auto tongue = [](Color from, Color to, float size, float grow, Blend blend) -> ParticleStyle {
    return {.burst = 4,
            .rate = 70,
            .loops = true,
            .life = {0.45f, 0.6f},
            .spread = 7,
            .speed = {13, 17},
            .drag = 0.6f,
            .sway = 0.05f,
            .colors = {from, to},
            .blend = blend,
            .size = {size * 0.7f, size},
            .endSize = grow,
            .growIn = 0.05f,
            .fadeOut = 0.5f,
            .angle = {0, 360},
            .spin = {-120, 120}};
  };
  // Smoke borrows the jet's motion, then gets fewer particles, a longer life and a lift from
  // negative gravity. The larger pieces swell from 0.3 to 1.8.
  ParticleStyle smoke = tongue(Color(0x6B4A5A, 0.55f), Color(0x8C6A70, 0.45f), 0.3f, 6, Blend::Transparent);
  smoke.rate = 18;
  smoke.life = {0.5f, 0.7f};
  smoke.texture = sprite::Cloud();
  smoke.gravity = -3;
  // From the red outside to the pale middle, each tongue is smaller and grows less: the largest
  // pieces end at about 1.9, 1.1 and 0.4. Only the innermost adds its light to what is behind it.
  return {"Flame",
          {smoke, tongue(0xF2441C, 0xFF7A24, 0.35f, 5.5f, Blend::Transparent),
           tongue(0xFFB02E, 0xFFD24A, 0.24f, 4.5f, Blend::Transparent),
           tongue(0xFFE27A, 0xFFF6C8, 0.14f, 3, Blend::Additive)}};
}

Effect EnergyBall() {
  constexpr float kForEver = 1e5f;
  // One lasting particle, as in Glow, that swells within 0.1 seconds and stays with the ball
  // through followsObject. The trail doesn't set that field.
  const auto core = [&](float size, Color color, float spin) -> ParticleStyle {
    return {.burst = 1,
            .duration = kForEver,
            .loops = true,
            .life = kForEver,
            .speed = 0,
            .followsObject = true,
            .colors = {color},
            .blend = Blend::Additive,
            .size = size,
            .growIn = 0.1f / kForEver,
            .fadeOut = 0,
            .spin = spin};
  };
  ParticleStyle trail{.rate = 50,
                      .loops = true,
                      .life = {0.2f, 0.35f},
                      .spread = 180,
                      .speed = {0.2f, 0.6f},
                      .texture = sprite::Sparkle(),
                      .colors = {0x8FF6FF, 0xFFFFFF, 0x5CB8FF},
                      .blend = Blend::Additive,
                      .size = {0.12f, 0.22f},
                      .endSize = 0.2f,
                      .spin = {-200, 200}};
  // A copy of the core with another texture. It is the only one of the three that spins, since the
  // two round cores pass 0.
  ParticleStyle rays = core(0.9f, Color(0x5CF0FF, 0.7f), 220);
  rays.texture = sprite::Rays();
  return {"Energy ball", {trail, rays, core(0.7f, 0x4FC8FF, 0), core(0.36f, kWhite, 0)}};
}

Effect EnergyImpact() {
  ParticleStyle sparks = Burst(sprite::Sparkle(), 18, 1.1f, {0.14f, 0.3f}, {0.3f, 0.6f});
  // The same three colours as the ball's trail, so that the hit looks like part of the shot.
  sparks.colors = {0x8FF6FF, 0xFFFFFF, 0x5CB8FF};
  sparks.blend = Blend::Additive;
  sparks.gravity = 3;
  return {"Energy impact",
          {Flash(SoftDot(), 1.8f, 0.3f, 0xBFF8FF), Flash(sprite::Ring(), 2.4f, 0.4f, 0x5CF0FF), sparks}};
}

Effect MeteorTrail() {
  ParticleStyle fire{.rate = 90,
                     .loops = true,
                     .life = {0.35f, 0.55f},
                     .box = Vec3(0.4f),
                     .spread = 180,
                     .speed = {0.2f, 0.8f},
                     .colors = {0xFF6A1F, 0xFFB23A, 0xFFE27A},
                     .blend = Blend::Additive,
                     .size = {0.7f, 1.1f},
                     .endSize = 0.3f,
                     .angle = {0, 360}};
  // Starts as a copy of the fire, and so comes from the same box at the same speeds. It lives
  // about twice as long and grows while the fire shrinks, which leaves a smoky tail behind the
  // flames.
  ParticleStyle smoke = fire;
  smoke.rate = 30;
  smoke.life = {0.8f, 1.2f};
  smoke.texture = sprite::Cloud();
  smoke.colors = {Color(0x5C4860, 0.7f), Color(0x7A6478, 0.6f)};
  smoke.blend = Blend::Transparent;
  smoke.endSize = 2.2f;
  return {"Meteor trail", {smoke, fire}};
}

Effect Blast() {
  ParticleStyle fire = Burst(SoftDot(), 26, 2.2f, {0.6f, 1.1f}, {0.4f, 0.7f});
  fire.colors = {0xFF6A1F, 0xFFB23A, 0xFFE27A};
  fire.blend = Blend::Additive;
  fire.endSize = 2;
  // Reaches further and lives longer than the fire, so smoke is left when the flames have gone.
  ParticleStyle smoke = Burst(sprite::Cloud(), 16, 2.6f, {0.9f, 1.4f}, {0.9f, 1.4f});
  smoke.colors = {Color(0x6B5A70, 0.8f), Color(0x8C7A8A, 0.7f)};
  smoke.gravity = -1.2f;
  smoke.endSize = 2.4f;
  ParticleStyle rocks = Burst(SoftDot(), 14, 2.4f, {0.12f, 0.22f}, {0.6f, 0.9f});
  rocks.colors = {0x5A4652, 0x7A5A5A};
  // Strong enough to show against the drag of 6 from Burst, which holds the rocks to a falling
  // speed of 1.5 metres a second.
  rocks.gravity = 9;
  return {"Blast", {smoke, Flash(sprite::Rays(), 5, 0.5f, 0xFFD27A), fire, rocks}};
}

Effect AlienBullet() {
  ParticleStyle trail{.rate = 60,
                      .loops = true,
                      .life = {0.15f, 0.25f},
                      .speed = 0,
                      .colors = {0x9BFF5C, 0xE4FF9A},
                      .blend = Blend::Additive,
                      .size = {0.14f, 0.2f},
                      .endSize = 0.2f,
                      .growIn = 0};
  // The copy brings the trail's settings along, so those that don't suit a single lasting body are
  // undone below: the rate goes to 0, endSize back to 1 and fadeOut to 0. growIn is already 0, so
  // the bullet is at full size from the start.
  ParticleStyle core = trail;
  core.rate = 0;
  core.burst = 1;
  core.duration = 1e5f;
  core.life = 1e5f;
  core.followsObject = true;
  core.colors = {0x7BE04F};
  // Not additive like the trail, so the body keeps its green in front of a bright background.
  core.blend = Blend::Transparent;
  core.size = 0.26f;
  core.endSize = 1;
  core.fadeOut = 0;
  return {"Alien bullet", {trail, core}};
}

Effect Zapped() {
  ParticleStyle sparks = Burst(sprite::Sparkle(), 12, 0.7f, {0.12f, 0.24f}, {0.25f, 0.45f});
  // The first two are the trail colours of AlienBullet, which ties the hit to the shot.
  sparks.colors = {0x9BFF5C, 0xE4FF9A, kWhite};
  sparks.blend = Blend::Additive;
  return {"Zapped", {Flash(sprite::Ring(), 1.2f, 0.3f, 0xB8FF7A), sparks}};
}

}  // namespace effect

// The list is kept by hand, so a new effect has to be added here as well as defined above. Every
// call builds all of them again.
std::vector<Effect> AllEffects() {
  using namespace effect;
  return {Hearts(), ConfettiRain(), Petals(),       Sparkles(),     Tears(), Smoke(),       Sparks(),
          Glow(),   HeartBurst(),   Confetti(),     SparkleBurst(), Poof(),  Stars(),       RayBurst(),
          Flame(),  EnergyBall(),   EnergyImpact(), MeteorTrail(),  Blast(), AlienBullet(), Zapped()};
}

}  // namespace vow
