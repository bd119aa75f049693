/*
 * Stages a day on which a newly married couple asks for help with their photos. The hall and its
 * couple are built first, because the story controller `photos` is wired from their parts,
 * followed by two talk bubbles and the call that starts the story on play. The studio comes next
 * and becomes the controller's minigame map. Its two pose scenes are built from the looks below,
 * then linked to each other by hand, since each is created without knowing its sibling.
 */
#include "content/cast/Actor.h"
#include "content/cast/stories/PhotoCouple.h"
#include "content/ceremony/StoryHall.h"
#include "content/days/Days.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cues.h"
#include "content/sets/studio/PhotoStudio.h"
#include "content/sets/studio/StudioShapes.h"
#include "game/minigames/craft/photo/PhotoIKLevelController.h"
#include "game/minigames/craft/photo/Photo_SceneController.h"

namespace vow {
namespace {

// Reaches from the shoulder or the ankle, in the rig's measures, with +x outward: an arm is 0.37 long.

/// Arms up for the happy couple, and a kick of the heel.
const PoseLook kHooray{.name = "hooray",
                       .limbs = {{.side = Side::Right, .to = {0.13f, 0.31f, 0}, .name = "his right hand"},
                                 {.bride = true, .side = Side::Left, .to = {0.14f, 0.3f, 0}, .name = "her left hand"},
                                 {.foot = true, .side = Side::Left, .to = {0.2f, 0.2f, 0}, .name = "his left foot"}},
                       .backdrop = studio::RoseArch,
                       .backdropKey = "studio rose arch",
                       .caption = "Hooray!"};

/// Arms flung out, and a foot kicked up: ta-da!
const PoseLook kTaDa{.name = "ta-da",
                     .limbs = {{.side = Side::Right, .to = {0.35f, 0.06f, 0}, .name = "his right hand"},
                               {.bride = true, .side = Side::Left, .to = {0.35f, 0.08f, 0}, .name = "her left hand"},
                               {.foot = true, .side = Side::Right, .to = {0.22f, 0.14f, 0}, .name = "his right foot"}},
                     .backdrop = studio::Sunset,
                     .backdropKey = "studio sunset",
                     .caption = "Ta-da!"};

}  // namespace

void WeddingPhotosDay(Scene& scene) {
  using Photos = PhotoIKLevelController;
  const Day day = BuildDay(scene, {.music = music::Shop()});
  const StoryHall hall = BuildStoryHall(day, cast::PhotoGroom(), cast::PhotoBride());
  // This controller is the hub of the day: hall parts, bubbles, clips and later the studio are all
  // hung on it. It is taken by reference because the level keeps the component.
  auto& photos = day.level.Add<Photos>();
  photos.couple = hall.couple;
  photos.walkPose = hall.set.spots.judging;
  photos.manAnim = hall.man.animator;
  photos.manSource = hall.man.source;
  photos.womanAnim = hall.woman.animator;
  photos.weddingMap = hall.root;
  // The duration comes from the controller's own constant, so the bubble and the controller's
  // timing rest on one number.
  ShowWith(Script(hall.man, "We're married! But every photo of us looks like a police line-up.", Photos::kTalk1Seconds,
                  photos.alienBubble, photos.clip1),
           AddCloseUp(day.level, kGroomX));
  WhenShown(Script(hall.man, "Could you pose us? I only know one pose: \"startled owl\". 🦉", Photos::kTalk2Seconds,
                   photos.alienBubble2, photos.clip2),
            Gesturing(hall.woman.animator, "Laugh"));
  day.OnPlay(Call(photos, &Photos::StartAndWalk));

  // The studio gets the same two cast members as the hall, so the pair being posed looks like the
  // pair that asked.
  const PhotoStudio studio = AddPhotoStudio(day.level, cast::PhotoGroom(), cast::PhotoBride());
  photos.minigameMap = studio.root;
  Photo_SceneController& first = AddPoseScene(studio, day.level, kHooray, false);
  Photo_SceneController& second = AddPoseScene(studio, day.level, kTaDa, true);
  // Each scene takes from the other the links to the pose it does not own: the first receives the
  // second photo and scene, the second receives the first. Both scenes must already exist, as the
  // values are read straight from the sibling.
  first.suggestedPhoto2 = second.suggestedPhoto2;
  first.secondPoseScene = second.secondPoseScene;
  second.suggestedPhoto = first.suggestedPhoto;
  second.firstPoseScene = first.firstPoseScene;
  // Pointers are listed because a braced list of the controllers themselves would copy them.
  // `photo` is dereferenced here, so it has to be set by the time the scenes are built.
  for (const Photo_SceneController* pose : {&first, &second}) {
    WhenShown(*pose->photo, Sounding(sfx::Whoosh()));
  }
}

}  // namespace vow
