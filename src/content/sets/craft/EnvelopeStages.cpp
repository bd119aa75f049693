/*
 * Builds the letter and envelope stage and wires it to its Envolpe_GameFlow. AddEnvelope makes the
 * screen and the desk, then runs the builders in an order that matters: the letter comes first,
 * since the name marks hang from it and the sticker hint points at flow.paper, which AddLetter
 * sets. The builders leave in the flow what it is to show or move later, and most of that starts
 * hidden or disabled. Sounds, bursts and one camera change hang on objects being shown, so showing
 * an object also plays its cues.
 */
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Model.h"
#include "content/kit/painting/Palette.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/Picker.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Fabrics.h"
#include "content/sets/craft/CraftFeedback.h"
#include "content/sets/craft/CraftRoom.h"
#include "content/sets/craft/CraftShapes.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/haptics/Haptics.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Raycast.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/MeshRenderer.h"
#include "game/minigames/craft/envelope/Envelope.h"

// The table in desk units: the letter in the middle, the names and then the stickers laid out in front of it.
namespace vow {
namespace {

// The envelope is placed here too, so that it comes in where the letter lies.
constexpr Vec3 kLetter{0, 0.04f, 0.2f};
// Both numbers are z offsets, not an x and a z. The letter's shape and the marks take them from
// here, so the printed frames and the places stay in line.
constexpr Vec2 kNameRows{0.5f, 0.15f};  ///< The bride's place and the groom's, from the letter's middle.
// The letter reaches from z = 1.05 down to 0.2 - 0.85 = -0.65, so pieces about this row lie clear
// of it, nearer the sitter.
constexpr float kTrayRow = -1.3f;       ///< Where the pieces wait, from the desk's middle.

/// The flap is seen from both sides.
Material EnvelopePaper(int pattern) {
  Material paper = Fabric(pattern);
  paper.twoSided = true;
  return paper;
}

// Hands back the object it was given, so that it can wrap the call that makes it. Sets the layer
// of this object alone, not of its children.
Object& Untouchable(Object& object) {
  object.layer = kUntouchableLayer;
  return object;
}

Object& AddLetter(Object& desk, Envolpe_GameFlow& flow, Object& screen) {
  Object& letter = AddModel(
      desk, "craft letter", [] { return craft::Letter(kNameRows); }, kLetter);
  letter.name = "letter";
  Object& area = Untouchable(letter.AddChild("letter area"));
  area.tag = Envolpe_PlaceStickers::kPaperTag;
  // As wide and deep as the letter, and from 0.1 under it to 0.3 over it, so that a sticker held a
  // little above the paper still counts as over it.
  AddBoxCollider(area, {craft::kLetterSize.x, 0.4f, craft::kLetterSize.y}, {0, 0.1f, 0}).AsTrigger();
  auto& merge = letter.Add<Envolpe_Merge>();
  // Off at first, with its hint hidden: the sealing belongs to a later step than the names and
  // stickers.
  merge.SetEnabled(false);
  merge.tut = AddHint(screen, {.target = letter});
  merge.tut->name = "seal hint";
  merge.tut->Hide();
  flow.paper = letter;
  return letter;
}

void AddNames(Object& desk, Object& letter, Object& screen, Envolpe_GameFlow& flow) {
  Object& names = desk.AddChild("names");
  names.Add<Envolpe_PlaceNameManager>();
  for (const bool bride : {true, false}) {
    // A child of the letter, so that the place moves along with the paper. The bride's comes to
    // desk z = 0.2 + 0.5 = 0.7, the groom's to 0.35.
    Object& mark = Untouchable(AddModel(letter, "craft name mark " + std::to_string(bride),
                                        [bride] { return craft::NameMark(bride); },
                                        {0, 0.03f, bride ? kNameRows.x : kNameRows.y}));
    // Small, so that a name snaps only once it is over its place.
    AddBoxCollider(mark, {0.3f, 0.3f, 0.12f}).AsTrigger();
    mark.name = bride ? "bride's place" : "groom's place";
    mark.Hide();

    // The plates overlap in x, so they are kept apart in z: the bride's at -1.18 and the groom's
    // at -1.58. Turned by 6 degrees a plate reaches about 0.19 either way in z, which just fits
    // the 0.4 between them.
    Object& name =
        AddModel(names, "craft name " + std::to_string(bride), [bride] { return craft::NamePlate(bride); },
                 {bride ? -0.3f : 0.3f, 0.04f, kTrayRow + (bride ? 0.12f : -0.28f)}, {0, bride ? 6.f : -6.f, 0});
    name.name = bride ? "bride's name" : "groom's name";
    AddBoxCollider(name, {craft::kNameSize.x, 0.16f, craft::kNameSize.y}, {0, 0.05f, 0});
    AddKinematicBody(name);
    name.Add<AudioSource>(sfx::Ding());
    AddTapFeedback(name, sfx::Tap());
    auto& effect = name.Add<EntranceEffect>();
    effect.effects = Entrance::Drop;
    effect.easeType = Ease::OutBack;
    effect.delay = bride ? 0.1f : 0.4f;
    auto& place = name.Add<Envelope_PlaceName>();
    place.placement = mark;
    // The test holds a Ref of its own, as it runs long after this loop has ended. It turns true
    // once the name can no longer be moved.
    name.Add<BuzzWhen>().done = [link = Ref<Envelope_PlaceName>(place)] { return !link->canMove; };
    place.tut = AddHint(screen, {.move = HintMove::Swipe, .target = name, .to = mark});
    place.tut->name = bride ? "bride hint" : "groom hint";
    place.tut->Hide();
  }
  // Hides the group after its pieces are built, so that one Show from the flow brings in both
  // names, the groom's 0.3 s after the bride's.
  names.Hide();
  flow.names = names;
}

void AddStickers(Object& desk, Object& screen, Envolpe_GameFlow& flow) {
  Object& stickers = desk.AddChild("stickers");
  stickers.Add<Envolpe_PlaceStickersManager>();
  constexpr const char* kNames[] = {"heart sticker", "star sticker", "daisy sticker", "ring sticker", "bow sticker"};
  for (int number = 0; number < Envolpe_PlaceStickersManager::kStickers; ++number) {
    // A zigzag: x runs -0.72, -0.36, 0, 0.36, 0.72, while z is -1.2 for even numbers and -1.5 for
    // odd ones. Neighbours are then about 0.47 apart instead of 0.36.
    const Vec3 spot{0.36f * float(number - 2), 0.04f, kTrayRow + (number % 2 ? -0.2f : 0.1f)};
    Object& sticker = AddModel(
        stickers, "craft sticker " + std::to_string(number), [number] { return craft::Sticker(number); }, spot);
    sticker.name = kNames[number];
    AddBoxCollider(sticker, {0.4f, 0.2f, 0.4f}, {0, 0.05f, 0});
    AddKinematicBody(sticker);
    sticker.Add<AudioSource>(sfx::Pop());
    AddTapFeedback(sticker, sfx::Tap());
    auto& effect = sticker.Add<EntranceEffect>();
    effect.effects = Entrance::Drop;
    effect.easeType = Ease::OutBack;
    effect.delay = 0.12f * float(number);
    auto& place = sticker.Add<Envolpe_PlaceStickers>();
    sticker.Add<BuzzWhen>().done = [link = Ref<Envolpe_PlaceStickers>(place)] { return !link->canMove; };
    // The middle sticker alone carries the hint. Its goal is flow.paper, so the letter must have
    // been added by now.
    if (number == 2) {
      place.tut = AddHint(screen, {.move = HintMove::Swipe, .target = sticker, .to = flow.paper});
      place.tut->name = "sticker hint";
      place.tut->Hide();
    }
  }
  stickers.Hide();
  flow.stickers = stickers;
}

void AddEnvelopeItself(Object& desk, Object& level, Envolpe_GameFlow& flow) {
  Object& envelope = desk.AddChild("envelope", kLetter);
  Object& body = AddModel(envelope, "craft envelope", craft::EnvelopeBody);
  // On the back edge of the envelope, at z = 0.525, and just over the pocket's 0.14, so that the
  // closed flap lies on the front and not in it.
  Object& hinge = envelope.AddChild("flap", {0, craft::kPocketHeight + 0.005f, craft::kEnvelopeSize.y / 2});
  Object& flap = AddModel(hinge, "craft envelope flap", craft::EnvelopeFlap);
  // Slot 0 takes the pattern and slot 1 stays white. Body and flap are given the same pair, so
  // they match before a paper is chosen.
  for (Object* part : {&body, &flap}) part->Get<MeshRenderer>().materials = {EnvelopePaper(0), {.color = kWhite}};
  Object& sealed = AddHiddenEffect(envelope, effect::SparkleBurst(), {0, 0.3f, 0}, 0.5f);
  auto& buzz = sealed.Add<HapticSource>(haptic::kHeavy);
  WhenShown(sealed, InOrder({Sounding(sfx::Stamp()), Sounding(sfx::Magic()), Call(buzz, &HapticSource::Play)}));
  auto& animator = envelope.Add<Animator>();
  // Half a turn about x brings the flap from +z over to -z. The burst is shown at 0.6 s, just as
  // the turn ends, and sets off the stamp, the chime and the buzz; change the two times together.
  animator.Add("Close")
      .Turn(hinge, {{0, {}}, {0.6f, {180, 0, 0}, Ease::InOutSine}})
      .At(0, Sounding(sfx::Page()))
      .Show(sealed, 0.6f)
      .Stay();
  WhenShown(envelope, Sounding(sfx::Whoosh()));
  envelope.Add<EntranceEffect>().effects = Entrance::Drop;
  envelope.Hide();
  flow.envolpe = envelope;
  // The letter stands out of the pocket, and slides down into it.
  const float fit = 0.5f;
  flow.paperTarget = envelope.AddChild("letter out", {0, craft::kPocketHeight + 0.02f, 0.5f});
  // At half size the letter is 0.65 by 0.85, which is narrower than the 1.5 of the envelope. At z
  // = 0.5 it covers 0.075 to 0.925 and so sticks out past the back edge at 0.525.
  flow.paperTarget->SetLocalScale(fit);
  // Lower than the place above, 0.04 against 0.16, which is under the pocket's front, and 0.38
  // nearer the sitter.
  flow.mergeTarget = envelope.AddChild("letter in", {0, 0.04f, 0.12f});

  Object& screen = AddScreen(level, "envelope paper");
  auto& chooser = level.Add<Envolpe_ChooseTexture>();
  // The chooser holds both renderers, so that body and flap can change as one.
  chooser.envolpeMaterial = body.Get<MeshRenderer>();
  chooser.flapMaterial = flap.Get<MeshRenderer>();
  // In the order of the tray's options below: hearts, daisies, stars. A new paper needs its entry
  // at the same index in both.
  chooser.textures = {EnvelopePaper(0), EnvelopePaper(1), EnvelopePaper(2)};
  const Picker picker = AddPicker(screen, chooser,
                                  {.name = "paper tray",
                                   .options = {{{Picture(Fabric(0).texture), "Hearts", hue::kPink},
                                                {Picture(Fabric(1).texture), "Daisies", hue::kGold},
                                                {Picture(Fabric(2).texture), "Stars", hue::kPurple}}},
                                   .confirm = {.label = "Seal it!", .icon = Emoji{"💌"}, .throbs = true}});
  picker.tray->Hide();
  flow.textureChangePanel = picker.tray;
}

}  // namespace

// Expects a flow whose references are still to be filled. The cameras come last, because the
// second one is tied to flow.envolpe, which AddEnvelopeItself sets.
void AddEnvelope(const CraftRoom& room, Object& level, Envolpe_GameFlow& flow) {
  Object& screen = AddScreen(level, "letter screen");
  Object& desk = AddDesk(level);
  Object& letter = AddLetter(desk, flow, screen);
  AddNames(desk, letter, screen, flow);
  AddStickers(desk, screen, flow);
  AddEnvelopeItself(desk, level, flow);

  // The cameras are in metres, unlike what lies on the desk: they look at heights near 0.76, the
  // table top.
  flow.cam1 = AddHiddenCamera(level, "letter camera", {0, 1.72f, -0.86f}, {0, 0.76f, -0.1f}, 46);
  flow.cam1->Show();
  flow.cam2 = AddHiddenCamera(level, "envelope camera", {0, 1.45f, -0.55f}, {0, 0.74f, -0.05f}, 46);
  WhenShown(*flow.envolpe, Showing(flow.cam2));
  flow.cam3 = AddHiddenCamera(level, "sealing camera", {0, 1.8f, -0.12f}, {0, 0.76f, 0.06f}, 46, 0.8f);
  // Over the table from the chair, as the room's camera is, and live as Play is pressed.
  flow.startCam = AddHiddenCamera(level, "start camera", room.camera.Position(), {0, 0.92f, 0.1f}, 50, 0);
  flow.startCam->Show();
  flow.zarfTarget = room.root.AddChild("before the eyes", {0, 0, 0.85f});
}

}  // namespace vow
