/*
 * Builds a hidden police station under the day's set, with an interrogation room, a cell and the
 * cameras on them, and hands the pieces to the InterrogationPart and the CriminalEvent. Cues hung
 * on showing tie them together: the station starts the suspense music, the proof makes the officer
 * nod, and the cell hides the room. A minigame gate leads to the first choice, between showing
 * proof and letting the suspect go; the second offers jail in place of proof. A piece must be
 * built before a cue or action refers to it, which sets the order of the code.
 */
#include "content/ceremony/special/Interrogation.h"

#include "content/cast/Actor.h"
#include "content/cast/Cast.h"
#include "content/cast/stories/CakeThief.h"
#include "content/ceremony/CutScenes.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/figure/Portraits.h"
#include "content/kit/gestures/Gestures.h"
#include "content/kit/gestures/Poser.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/props/Furniture.h"
#include "content/props/Policing.h"
#include "content/screens/Day.h"
#include "content/screens/MinigameGate.h"
#include "content/sets/PoliceStation.h"
#include "game/ceremony/special/InterrogationPart.h"
#include "game/ceremony/special/PolicePart.h"

namespace vow {
namespace {

/// The cake itself, and a snapshot of him at it.
Object& AddProof(Object& room) {
  // Cake, sparkles and snapshot hang under this one object, so showing it brings them together,
  // and hiding it here keeps them away until then.
  Object& proof = room.AddChild("proof");
  proof.Hide();
  const Vec3 top(0, props::kTableHeight, kInterrogationTableZ);
  AddModel(proof, "cake evidence", props::CakeEvidence, top + Vec3(0, 0, -0.2f)).Add<PopIn>().sound = sfx::Shock();
  AddEffect(proof, effect::SparkleBurst(), top, 0.6f);

  Object& photo =
      AddImage(AddScreen(proof, "snapshot"), "photo", style::Card(12), AtTop(-350, 440, {300, 360})).GetObject();
  // The print, with the face and the slice in it, is a child of the photo, so this tilt turns them
  // as one.
  photo.SetLocalEuler({0, 0, 7});
  photo.Add<PopIn>().sound = sfx::CameraShutter();
  KeepBubblesOff(photo);
  Object& print = AddImage(photo, "print", style::Gradient(0xFFD9A8, 0xFF9DBB), AtTop(0, 148, Vec2(260))).GetObject();
  AddImage(print, "thief", PortraitOf(room, cast::CakeThief(), Framing::Bust, "Laugh"));
  AddImage(print, "slice", Emoji{"🍰"}, AtCentre(62, -66, Vec2(124)));
  AddLabel(photo, "Last night", AtBottom(0, 42, {280, 64}), 44);
  return proof;
}

void AddJail(Object& station, Object& room, InterrogationPart& part) {
  Timeline& lockUp = AddCutScene(station, "lock-up");
  Object& stage = lockUp.GetObject();
  const Jail jail = BuildJail(stage);
  const Actor convict(BuildFigure(jail.root, cast::CakeThief(), {}, 180), stage);
  // The fade lifts after a second and a half.
  AddLine(lockUp, 1.9f, 3.5f, convict, "Is there dessert?", "SadTalk");
  // He is sad until his line starts at 1.9 seconds and cries from its end at 3.5, so these times
  // must move with the line's.
  lockUp.Hold(*convict.animator, "Sad", 0, 1.9f).Hold(*convict.animator, "Cry", 3.5f);
  // The door starts 1.25 metres aside at 1.6 seconds, gathers speed and is shut at 2.1. Its sound
  // comes at 2, just ahead of the stop.
  lockUp.clip.Move(jail.door, {{1.6f, {-1.25f, 0, 0}}, {2.1f, {}, Ease::InQuad}}).At(2, Sounding(sfx::JailDoor()));
  WhenShown(stage, Hiding(room));
  part.jailPart = stage;
  part.jailCam = AddHiddenCamera(station, "station camera", {0, 1.6f, -3.7f}, {0, 1.3f, 0}, 56, 0);
}

}  // namespace

void AddInterrogation(const Day& day, Object& hall, CriminalEvent& crime) {
  using Part = InterrogationPart;
  Object& station = day.set.AddChild("police station");
  station.Hide();
  // This runs after the function has returned, so it holds its own Ref to the music and not the
  // `day` it came from. The clip is swapped first, so that Play starts the new one.
  WhenShown(station, [source = Ref(day.music)] {
    source->clip = music::Suspense();
    source->Play();
  });
  auto& part = station.Add<Part>();
  crime.weddingPart = part.weddingPart = hall;
  crime.InterregationPart = station;
  crime.sorguCam = AddHiddenCamera(station, "station camera", {-1.5f, 2.7f, -4.4f}, {0.15f, 1.15f, 0}, 56, 0);
  part.sorguCam2 = AddHiddenCamera(station, "station camera", {0, 1.85f, -3.1f}, {0, 1.1f, 0}, 56, 1.4f);

  Object& room = AddInterrogationRoom(station);
  const Figure officer = BuildFigure(room, cast::Policeman(), {0.85f, 0, 0.8f}, 200);
  officer.animator->SetRest("ArmsFolded");
  const Actor suspect(BuildFigure(room, cast::WantedCouple().man.person, {}, 180), room);
  suspect.animator->SetRest("Sit");
  suspect.animator->SetOverrides(Recast({{"Fail", "Evil"}}));
  suspect.root->Get<Poser>().seatHeight = kSuspectSeatHeight;
  part.manAnim = suspect.animator;
  part.source = suspect.source;

  Script(suspect, "You can't prove a crumb!", Part::kTalk1Seconds, part.talk1, part.clip1);
  // Both choices offer this same answer, so letting him go works alike before and after the proof.
  const Answer release{"Let him go", InOrder({Call(part, &Part::LeaveHim), Sounding(voice::EvilLaugh(suspect.voice)),
                                              Gesturing(officer.animator, "Dissapoint")})};
  // Built ahead of the gate, whose `next` shows it: `part.choice1` must be set by then.
  part.choice1 = AddChoice(room, "", {{"Show proof", Call(part, &Part::GetProof)}, release});
  part.gate = AddMinigameGate(room, {.title = "Crack the case!",
                                     .picture = PortraitOf(room, cast::CakeThief()),
                                     .pitch = "Question the suspect until he crumbles.",
                                     .video = {.placement = "RV_PlayCriminal", .event = "PlayCriminal"},
                                     .next = Showing(part.choice1)});
  part.proof = AddProof(room);
  WhenShown(*part.proof, Gesturing(officer.animator, "Nod"));
  Script(suspect, "I confess! It was lemon. I'm only human!", Part::kTalk2Seconds, part.talk2, part.clip2);
  part.choice2 = AddChoice(room, "", {{"Off to jail!", Call(part, &Part::PutJail)}, release});
  AddJail(station, room, part);
}

}  // namespace vow
