/*
 * Builds a fight across three roofs: the heroine and her three skills, five aliens, a boss, the
 * bars on the screen and the lesson hints. Small template functions describe what is spawned
 * during play, and Sounding wraps them so that each copy brings its own noise. Superhero_GameFlow
 * receives the enemies of each roof and the points to run and jump to, while the tutorial receives
 * the skill buttons and hints. The build order matters: the bars come before the fighters that
 * hold them, the heroine before her skills, and the skills and enemies before the hints that point
 * at them.
 */
#include "content/sets/rooftops/RooftopFight.h"

#include "content/cast/Cast.h"
#include "content/cast/Heroine.h"
#include "content/cast/Wardrobe.h"
#include "content/cast/stories/RooftopAliens.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/effects/HitWords.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/widgets/Widgets.h"
#include "content/sets/rooftops/RooftopShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/CameraRig.h"
#include "engine/camera/Facing.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/core/flow/DirectPlay.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/action/superhero/Superhero_AlienController.h"
#include "game/minigames/action/superhero/Superhero_CameraShake.h"
#include "game/minigames/action/superhero/Superhero_EnergyBall.h"
#include "game/minigames/action/superhero/Superhero_GameFlow.h"
#include "game/minigames/action/superhero/Superhero_HealthController.h"
#include "game/minigames/action/superhero/Superhero_LoopFire.h"
#include "game/minigames/action/superhero/Superhero_Meteor.h"
#include "game/minigames/action/superhero/Superhero_TutorialController.h"

namespace vow {
namespace {

using rooftops::kRoofs;

// Tuned so that a first fight is won with a little care, and lost by standing still.
constexpr float kHeroineHealth = 100;
constexpr float kAlienHealth = 150;  ///< Two balls.
constexpr float kBossHealth = 720;
constexpr Vec3 kMouth{0, 1.32f, 0.22f};
constexpr float kMeteorReach = 2.4f;  ///< Metres round where it lands.
// Used both for the tween and for the wait after it, so that the blast comes as the rock arrives.
constexpr float kMeteorFall = 0.55f;  ///< Seconds from the sky.

/// Plays a sound and a buzz as it wakes: for what the game makes as it runs.
class Bang : public Component {
 public:
  AudioClip clip;
  float volume = 1;
  HapticClip buzz{0, 0};

 private:
  // Reads fields that Sounding fills in after adding the component, so it depends on running later
  // than Add. A buzz of zero strength, the default, leaves the haptics alone.
  void OnStart() override {
    GetObject().Add<AudioSource>(clip).volume = volume;
    GetObject().Get<AudioSource>().Play();
    if (buzz.strength > 0) TheHaptics().Play(buzz);
  }
};

// Wraps a template in another that first makes the object and then hangs a Bang on its root. The
// returned lambda owns its copies of the template and clip, so it can be kept and called many
// times, with a new Bang for each object.
Template Sounding(Template made, AudioClip clip, float volume = 1, HapticClip buzz = {0, 0}) {
  return [made = std::move(made), clip = std::move(clip), volume, buzz](Object& parent) -> Object& {
    Object& root = made(parent);
    auto& bang = root.Add<Bang>();
    bang.clip = clip;
    bang.volume = volume;
    bang.buzz = buzz;
    return root;
  };
}

Template EnergyBallTemplate() {
  return [](Object& parent) -> Object& {
    Object& ball = AddEffect(parent, effect::EnergyBall(), {}, 0.8f).GetObject();
    ball.name = "energy ball";
    ball.Add<Superhero_EnergyBallBullet>();
    return ball;
  };
}

/// The meteor's fall from the sky onto its object, the blast, and a moment in which its trigger hurts.
class MeteorFall : public Behaviour {
 public:
  Ref<Object> rock, blow, trigger;

 private:
  void OnStart() override { StartRoutine(Fall()); }

  // Both the trigger and the blast are hidden before the first wait, so nothing is hurt while the
  // rock is in the air. The trigger is then open for 0.25 seconds only. The object stays on after
  // that so the blast and its sound can finish: 0.55 + 0.25 + 2.5 gives about 3.3 seconds in all.
  Routine Fall() {
    trigger->Hide();
    blow->Hide();
    rock->SetLocalPosition({5, 16, -6});
    // Moves to the local origin, which is where the meteor was placed, so the start offset alone
    // decides the slant of the fall.
    tween::LocalMove(*rock, {}, kMeteorFall).Ease(Ease::InQuad);
    co_await Seconds(kMeteorFall);
    rock->Hide();
    blow->Show();
    trigger->Show();
    GetObject().Get<AudioSource>().Play();
    TheCameraRig().Shake(12);
    TheHaptics().Play(haptic::kHeavy);
    co_await Seconds(0.25f);
    trigger->Hide();
    GetObject().Destroy(2.5f);
  }
};

Template MeteorTemplate() {
  return [](Object& parent) -> Object& {
    Object& root = parent.AddChild("meteor");
    // The skill turns the meteor -90 about x; this turns it back upright.
    Object& upright = root.AddChild("upright", {}, {90, 0, 0});
    Object& rock = upright.AddChild("rock");
    AddModel(rock, "meteor rock", rooftops::Rock).SetLocalScale(0.9f);
    AddEffect(rock, effect::MeteorTrail());
    Object& blow = upright.AddChild("blow");
    AddEffect(blow, effect::Blast(), {0, 0.3f, 0}, 1.3f);
    AddEffect(blow, effect::RayBurst(), {0, 0.8f, 0}, 1.4f);
    Object& trigger = upright.AddChild("meteor reach");
    trigger.layer = kUntouchableLayer;
    AddSphereCollider(trigger, kMeteorReach).AsTrigger();
    trigger.Add<Superhero_MeteorDamage>();
    // MeteorFall plays the AudioSource of its own object, so the explosion has to sit on this root
    // and not on one of the children.
    auto& fall = root.Add<MeteorFall>();
    fall.rock = rock;
    fall.blow = blow;
    fall.trigger = trigger;
    root.Add<AudioSource>(sfx::Explosion());
    return root;
  };
}

Template BulletTemplate() {
  return [](Object& parent) -> Object& {
    Object& shot = AddEffect(parent, effect::AlienBullet(), {}, 0.9f).GetObject();
    shot.name = "alien bullet";
    return shot;
  };
}

std::vector<Template> HitWords() {
  return {HitWord("ZAP!", hue::kGreen), HitWord("OUCH!", hue::kPink), HitWord("BZZT!", hue::kTeal),
          HitWord("EEP!", hue::kPurple)};
}

/// A bar over an enemy's head that shows its health, and goes when it falls.
class HealthTag : public Component {
 public:
  Ref<Superhero_HealthController> health;
  Ref<Image> fill;
  Ref<Object> tag;
  float full = 1;

 private:
  void OnUpdate() override {
    // The component sits on the enemy's body and not on the tag, so hiding the tag does not hide
    // the object that runs this check.
    if (health->isDead) return tag->Hide();
    // Health of 75 out of a full 150 fills half the bar. The clamp keeps a last blow that takes
    // health below zero from giving a negative fill, and `full` must not be zero.
    fill->fillAmount = std::clamp(health->health / full, 0.f, 1.f);
  }
};

/// A skill that the lessons have not yet opened is faded, so that the one to tap stands out.
class LockedLook : public Component {
 public:
  static constexpr float kFaded = 0.4f;

  std::vector<Ref<SkillToggle>> toggles;

 private:
  void OnUpdate() override {
    for (const Ref<SkillToggle>& toggle : toggles) {
      // Needs a UiGroup on each toggle's object, which AddSkills makes sure of.
      toggle->GetObject().Get<UiGroup>().alpha = toggle->interactable ? 1 : kFaded;
    }
  }
};

/// The heroine's hearts at the top of the screen.
class HeartMeter : public Component {
 public:
  Ref<Superhero_HealthController> health;
  Ref<Image> fill;
  Ref<Object> bar;

 private:
  void OnUpdate() override {
    const float share = std::clamp(health->health / kHeroineHealth, 0.f, 1.f);
    // Only a loss since the last frame makes the bar jump; healing just refills it. A drop from
    // 100 to 93 health gives 0.93 against 1 and punches once, because shown_ then becomes 0.93.
    // Starting at 1 keeps a full bar still on the first frame.
    if (share < shown_) tween::PunchScale(*bar, Vec3(0.08f), 0.3f);
    shown_ = share;
    fill->fillAmount = share;
  }
  float shown_ = 1;
};

// Refers to components that belong to the enemy's body, so it is meant for passing them on while
// building and must not outlive that body.
struct Enemy {
  Superhero_AlienController& alien;
  Superhero_HealthController& health;
  Figure figure;
};

/// `tagged`: with a bar of its own over its head.
Enemy AddEnemy(Object& parent, std::string name, const Person& person, Vec3 at, float full, bool tagged) {
  // Turned 180 degrees to face back down z, since the heroine starts at the origin and the roofs
  // follow one another towards larger z.
  const Figure figure = BuildFigure(parent, person, at, 180);
  Object& body = *figure.root;
  body.name = std::move(name);
  // Collider and tag both scale from this. A person of height 1 gives 1.2: the capsule's centre
  // goes to 0.6, half way up from the feet, and the tag to 1.65.
  const float height = 1.2f * person.height;
  AddCapsuleCollider(body, 0.45f * height, height, {0, height / 2, 0});
  AddKinematicBody(body);

  auto& health = body.Add<Superhero_HealthController>();
  health.health = full;
  health.anim = figure.animator;
  auto& alien = body.Add<Superhero_AlienController>();
  alien.alienAnim = figure.animator;
  alien.textHittVFX = HitWords();
  // The boss leaves here without a tag, because its health is shown on the bar across the screen
  // instead.
  if (!tagged) return {alien, health, figure};

  Object& tag = AddWorldCanvas(body.AddChild("tag", {0, height + 0.45f, 0}), "alien tag", {300, 54}, 0.8f);
  tag.Add<FaceCamera>();
  const Bar bar = AddBar(tag, "alien bar", Filling(), hue::kGreen);
  auto& shows = body.Add<HealthTag>();
  shows.health = health;
  shows.fill = bar.fill;
  shows.tag = tag;
  shows.full = full;
  return {alien, health, figure};
}

Superhero_AlienController& AddAlien(Object& parent, std::string name, Vec3 at) {
  const Enemy enemy = AddEnemy(parent, std::move(name), cast::Alien(), at, kAlienHealth, true);
  Superhero_AlienController& alien = enemy.alien;
  Object& gun = AddModel(enemy.figure.Socket(Side::Right), "alien ray gun", rooftops::RayGun);
  alien.bulletSpawnPos = gun.AddChild("muzzle", {0, 0.03f, 0.27f});
  alien.bullet = Sounding(BulletTemplate(), sfx::Beep(), 0.35f);
  alien.bulletHitVFX = Sounding(EffectTemplate(effect::Zapped()), sfx::Zap(), 0.5f);
  alien.attackAmount = 1.8f;
  alien.shootDelay = 0.45f;
  alien.moveSpeed = 0.8f;
  alien.walkDistanceLimit = 7;
  alien.bulletSpeed = 0.6f;
  alien.damage = 4;
  return alien;
}

// Uses the same body as the other aliens but sets no gun, muzzle or bullet. The bar passed in
// belongs to the screen, and AddHeroine is given the same one.
Superhero_AlienController& AddBoss(Object& parent, Vec3 at, const Bar& bar) {
  const Enemy enemy = AddEnemy(parent, "boss", cast::AlienBoss(), at, kBossHealth, false);
  Superhero_AlienController& boss = enemy.alien;
  boss.isBoss = true;
  boss.attackAmount = 1.15f;  // The smash of "Attack" lands then.
  boss.moveSpeed = 1.8f;
  boss.walkDistanceLimit = 2.3f;
  boss.damage = 7;
  boss.bossAS = enemy.figure.root->Add<AudioSource>(sfx::Punch());
  enemy.figure.root->Add<HapticSource>(haptic::kHeavy);
  // Ties the shake to the "Strike" event of the boss's animation, so retiming the animation moves
  // the shake with it.
  enemy.figure.animator->On("Strike", Call(boss, &Superhero_AlienController::CameraShake));
  enemy.health.isBoss = true;
  enemy.health.bossHealthBar = bar.fill;
  return boss;
}

struct Heroine {
  Figure figure;
  Superhero_HealthController& health;
};

// Changes a copy of the dressed heroine, replacing only outfit and accessories, so her other
// traits carry over.
Person CostumedHeroine() {
  Person heroine = DressedHeroine();
  const cast::Costume& costume = cast::Costumes()[cast::kSuperheroCostume];
  heroine.outfit = costume.outfit;
  heroine.accessories = costume.extras;
  return heroine;
}

// Health and camera shake go on the carrier, while the player tag goes on the figure's root below
// it. Code that finds the heroine by her tag therefore has to look to the parent for her health,
// unlike the enemies, whose health is on the body itself.
Heroine AddHeroine(Object& carrier, const Bar& bossBar) {
  const Figure figure = BuildFigure(carrier, CostumedHeroine());
  figure.root->tag = std::string(kPlayerTag);
  figure.animator->SetRest("HeroIdle");
  auto& shake = carrier.Add<Superhero_CameraShake>();
  figure.animator->On("Slam", Call(shake, &Superhero_CameraShake::CameraShake));
  auto& health = carrier.Add<Superhero_HealthController>();
  health.isPlayer = true;
  health.health = kHeroineHealth;
  health.anim = figure.animator;
  health.bossHealthBar = bossBar.fill;
  return {figure, health};
}

struct Skills {
  Superhero_EnergyBall& ball;
  Superhero_LoopFire& fire;
  Superhero_Meteor& meteor;
};

// Puts each skill component on the object of its own toggle, which is how the caller later gets
// from a skill to its button.
Skills AddSkills(Object& screen, const Figure& heroine, Object& skillsPanel) {
  auto& group = skillsPanel.Add<ToggleGroup>();
  // The last argument here and for the next two toggles, 0.6, 3 and 6, equals the cooldown set on
  // the matching skill further down. Change both together.
  SkillToggle& ballToggle =
      AddSkillToggle(skillsPanel, "energy ball", Emoji{"⚡"}, hue::kTeal, AtBottom(-280, 210, Vec2(200)), 0.6f);
  SkillToggle& fireToggle = AddSkillToggle(skillsPanel, "fire", Emoji{"🔥"}, hue::kRed, AtBottom(0, 210, Vec2(200)), 3);
  SkillToggle& meteorToggle =
      AddSkillToggle(skillsPanel, "meteor", Emoji{"🌠"}, hue::kGold, AtBottom(280, 210, Vec2(200)), 6);
  auto& looks = skillsPanel.Add<LockedLook>();
  for (SkillToggle* toggle : {&ballToggle, &fireToggle, &meteorToggle}) {
    group.Join(*toggle);
    looks.toggles.emplace_back(*toggle);
    // LockedLook reads this group on every update, so each toggle must have one; the test avoids
    // adding a second.
    if (!toggle->GetObject().TryGet<UiGroup>()) toggle->GetObject().Add<UiGroup>();
  }
  (void)screen;

  Object& body = *heroine.root;
  auto& ball = ballToggle.GetObject().Add<Superhero_EnergyBall>();
  ball.cooldown = 0.6f;
  ball.attackDelay = 0.18f;
  ball.camShakePower = 1.5f;
  ball.playerAnim = heroine.animator;
  ball.player = body;
  ball.hand1 = heroine.Socket(Side::Left);
  ball.hand2 = heroine.Socket(Side::Right);
  ball.skill = EnergyBallTemplate();
  ball.skillHitVFX = Sounding(EffectTemplate(effect::EnergyImpact()), sfx::Thud(), 0.8f, haptic::kLight);
  ball.bulletSpeed = 16;
  ball.bulletRange = 2;
  ball.attackSFX = ballToggle.GetObject().Add<AudioSource>(sfx::Zap());

  auto& fire = fireToggle.GetObject().Add<Superhero_LoopFire>();
  fire.cooldown = 3;
  fire.attackDelay = 0.2f;
  fire.camShakePower = 2;
  fire.playerAnim = heroine.animator;
  fire.player = body;
  fire.damage = 1.2f;
  Object& flame = body.AddChild("flame", kMouth, {90, 0, 0});
  fire.fireVFX = AddEffect(flame, effect::Flame().OnRequest());
  // As far as the flame is seen to reach, past where the aliens stop to shoot.
  Object& reach = body.AddChild("flame reach", {0, 0.9f, 4.8f});
  reach.layer = kUntouchableLayer;
  // With its centre 4.8 ahead, the box covers z from 0.6 to 9 in front of her, and y from 0 to
  // 1.8.
  AddBoxCollider(reach, {2.6f, 1.8f, 8.4f}).AsTrigger();
  reach.Add<Superhero_FireDamage>();
  reach.Hide();
  fire.fireDamageObj = reach;
  fire.fireSFX = flame.Add<AudioSource>(sfx::FireLoop());
  // A looping sound does not end by itself, so whatever starts it must also stop it.
  fire.fireSFX->loop = true;

  auto& meteor = meteorToggle.GetObject().Add<Superhero_Meteor>();
  meteor.cooldown = 6;
  meteor.attackDelay = 0.75f;  // The fists come down.
  meteor.camShakePower = 1;
  meteor.playerAnim = heroine.animator;
  meteor.skill = MeteorTemplate();
  // More than kAlienHealth at 150, but less than a quarter of kBossHealth, which would be 180.
  // Retune these together.
  meteor.damage = 160;
  meteor.attackSFX = meteorToggle.GetObject().Add<AudioSource>(sfx::Whoosh());
  return {ball, fire, meteor};
}

}  // namespace

RooftopFight AddRooftopFight(const Rooftops& set, Object& level) {
  Object& root = level.AddChild("rooftop fight");
  root.Add<MinigameEndCheck>();

  Object& screen = AddScreen(root, "fight screen");
  const Bar hearts = AddBar(screen, "hearts", AtTop(0, 290, {560, 60}), hue::kPink, Emoji{"❤"});
  KeepBubblesOff(*hearts.root);
  const Bar bossBar = AddBar(screen, "boss bar", AtTop(0, 400, {640, 64}), hue::kRed, Emoji{"👾"});
  bossBar.root->Hide();
  Object& skillsPanel = AddElement(screen, "skills", Filling());

  Object& carrier = root.AddChild("heroine carrier");
  auto& flow = carrier.Add<Superhero_GameFlow>();
  const Heroine heroine = AddHeroine(carrier, bossBar);
  AddBlobShadow(*heroine.figure.root, 0.45f);
  flow.anim = heroine.figure.animator;
  flow.skills = skillsPanel;
  flow.bossHealthBar = bossBar.root;
  auto& meter = carrier.Add<HeartMeter>();
  meter.health = heroine.health;
  meter.fill = hearts.fill;
  meter.bar = hearts.root;

  // As a child of the carrier, the camera goes wherever the carrier goes.
  AddVirtualCamera(carrier, "fight camera", {1.7f, 4.2f, -7}, {0.2f, 0.7f, 7.5f}, 50);

  Object& enemies = root.AddChild("enemies");
  flow.roof1 = {AddAlien(enemies, "alien 1", {-2.6f, 0, 10}), AddAlien(enemies, "alien 2", {2.6f, 0, 11})};
  // Only the first roof's aliens are told here that they can attack; those on the later roofs keep
  // the component's own default.
  for (const auto& alien : flow.roof1) alien->canAttack = true;
  const float second = kRoofs[1].height, third = kRoofs[2].height;
  // Heights are read from kRoofs, but the z positions here are plain numbers. Moving a roof along
  // z leaves its enemies behind unless these change too.
  flow.roof2 = {AddAlien(enemies, "alien 3", {-2.6f, second, 30.5f}), AddAlien(enemies, "alien 4", {0.4f, second, 32}),
                AddAlien(enemies, "alien 5", {2.6f, second, 30})};
  flow.roof3 = {AddBoss(enemies, {0, third, 53}, bossBar)};
  // The run and jump points follow the roofs' edges: she runs to 1.2 short of the far edge and
  // lands 3 beyond the next near edge. A farZ of 20 would put the run point at 18.8.
  flow.roof2RunTarget = root.AddChild("roof 1 edge", {0, 0, kRoofs[0].farZ - 1.2f});
  flow.roof2JumpTarget = root.AddChild("roof 2 landing", {0, second, kRoofs[1].nearZ + 3});
  flow.roof3RunTarget = root.AddChild("roof 2 edge", {0, second, kRoofs[1].farZ - 1.2f});
  flow.roof3JumpTarget = root.AddChild("roof 3 landing", {0, third, kRoofs[2].nearZ + 3});
  flow.runDelay = 1;
  flow.openEnemiesDelay = 2.8f;

  const Skills skills = AddSkills(screen, heroine.figure, skillsPanel);
  auto& tutorial = root.Add<Superhero_TutorialController>();
  tutorial.skillBTN1 = skills.ball.GetObject();
  tutorial.skillBTN2 = skills.fire.GetObject();
  tutorial.skillBTN3 = skills.meteor.GetObject();
  const auto hint = [&](std::string name, Hint look) -> Ref<Object> {
    Object& made = AddHint(screen, look);
    made.name = std::move(name);
    return made;
  };
  tutorial.skillTut1 = hint("ball hint", {.target = skills.ball.GetObject()});
  tutorial.skillTut2 = hint("fire hint", {.target = skills.fire.GetObject()});
  tutorial.skillTut3 = hint("meteor hint", {.target = skills.meteor.GetObject()});
  // This hint and the ground hint index roof1 directly, so that roof needs at least two aliens.
  tutorial.hitEnemyTut = hint("aim hint", {.target = flow.roof1[0]->GetObject()});
  tutorial.loopTut = hint("breathe hint", {.move = HintMove::SideToSide, .at = {0, 150}, .reach = {300, 0}});
  tutorial.hitGroundTut = hint("ground hint", {.target = flow.roof1[1]->GetObject()});
  (void)set;
  return {root, flow, tutorial, heroine.figure};
}

}  // namespace vow
