/*
 * Sets up a day on which a bride asks for help in the hall and the player then searches a garden
 * for her ring through a lens. One controller on the level holds both halves: the hall with its
 * two spoken lines, and the garden with its camera and lens. The radar links the lens to the ring,
 * as it is given the lens controller, the lens's fill image and the ring's animator.
 */
#include "content/cast/stories/LostRing.h"
#include "content/ceremony/StoryHall.h"
#include "content/ceremony/special/SearchLens.h"
#include "content/days/Days.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/sound/Sfx.h"
#include "content/props/Keepsakes.h"
#include "content/sets/Garden.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "game/core/shapes/Names.h"
#include "game/minigames/investigation/find_ring/FindRingController.h"
#include "game/minigames/investigation/find_ring/RingRadar.h"
#include "game/minigames/investigation/lens/XRayController.h"

namespace vow {
namespace {

constexpr float kGardenDepth = 7;  ///< Metres from the lens down through the lawn.

/// Half hidden under the leaves until it is found, when it leaps up sparkling.
Animator& AddLostRing(Object& spot) {
  Object& berth = spot.AddChild("ring's berth");
  Object& ring = AddModel(berth, "lost ring", [] { return props::Ring(0xBFF0FF); }, {0, 0.012f, 0}, {90, 25, 0});
  // The tag and the collider belong to the ring itself and not to its berth, so they follow it
  // when it moves.
  ring.tag = kRingTag;
  AddSphereCollider(ring, 0.13f);
  AddEffect(berth, effect::Sparkles().Tinted(kWhite), {0, 0.05f, 0}, 0.12f);

  Object& found = AddHiddenEffect(berth, effect::SparkleBurst(), {0, 0.6f, 0}, 0.5f);
  SoundOnShow(found, sfx::Ding());
  WhenShown(found, Call(found.Add<HapticSource>(haptic::kHeavy), &HapticSource::Play));
  auto& animator = berth.Add<Animator>();
  // The berth stays put while the ring moves inside it, so the sparkles keep their place. In 0.8
  // seconds the ring rises from 0.012 to 0.6 and grows to 2.6 times its size, with the burst at
  // 0.5 seconds, just before the top. The turn goes on until 1.6 seconds, and its last yaw of 385
  // is the starting 25 plus one full circle.
  animator.Add("Idle")
      .Move(ring, {{0, {0, 0.012f, 0}}, {0.8f, {0, 0.6f, 0}}})
      .Turn(ring, {{0, {90, 25, 0}}, {0.8f, {20, 205, 0}}, {1.6f, {0, 385, 0}, Ease::Linear}})
      .Scale(ring, {{0, Vec3(1)}, {0.8f, Vec3(2.6f)}})
      .Show(found, 0.5f)
      .Stay();
  // Switched off so that the ring lies still at first; enabling this animator is what starts the
  // leap.
  animator.SetEnabled(false);
  return animator;
}

}  // namespace

void LostRingDay(Scene& scene) {
  const Day day = BuildDay(scene);
  const HallRoom room = BuildHallRoom(day);
  const Party bride = AddParty(room, {{cast::RinglessBride(), 0}});
  const Actor& priya = bride.people[0];
  FillFile(room, {"Raj", "29", {{cast::Good("Patient"), cast::Good("Waits outside")}}},
           {"Priya", "27", {{cast::Good("Big heart"), cast::Bad("Loses things")}}});

  auto& level = day.level.Add<FindRingController>();
  level.woman = bride.root;
  level.walkPose = room.set.spots.judging;
  level.womanAnim = priya.animator;
  level.source = priya.source;
  level.map = room.root;
  Script(priya, "Help! I lost my wedding ring in the garden! 😭", FindRingController::kTalk1Seconds, level.talkBubble,
         level.clip1);
  WhenShown(Script(priya, "It's tiny and shiny. Please find it!", FindRingController::kTalk2Seconds, level.talkBubble2,
                   level.clip2),
            Gesturing(priya.animator, "Sad"));

  const Garden garden = BuildGarden(day.set, {40, 0, 0});
  level.minigame = garden.root;
  level.minigameCam = garden.camera;
  // The reach comes to 8.5, which is 1.5 more than the garden's depth, so the ring on the ground
  // lies within it.
  const SearchLens lens = AddSearchLens(garden.root, day.level, garden.camera, kGardenDepth + 1.5f);
  level.xray = lens.lens;
  auto& radar = lens.radar.Add<RingRadar>();
  radar.img = lens.fill;
  radar.controller = lens.lens;
  radar.ringAnim = AddLostRing(garden.lostSpot);
  lens.lens.info = AddScreen(day.level, "search question");
  AddRibbon(*lens.lens.info, "Where is Priya's ring? 💍", AtTop(0, 330));
  lens.lens.info->Hide();
}

}  // namespace vow
