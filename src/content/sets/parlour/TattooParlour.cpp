/*
 * Builds the scene in which a tattoo is foamed, scrubbed and lasered off an arm, and wires its
 * objects to the game's tool controllers. AddTattooParlour makes the room and the arm first, since
 * the bounds of the ink place the camera, the dragged hand, the hint and the tools' way in. It
 * gathers these in Workings, from which AddSpray, AddSponge and AddLaser make their tools through
 * the shared AddTool. The tools paint on two surfaces, foam and skin, and are counted against one
 * mask of ink texels. Last, they are linked in order, and the laser receives the closing camera
 * and speech.
 */
#include "content/sets/parlour/TattooParlour.h"

#include "content/cast/Actor.h"
#include "content/kit/effects/Effects.h"
#include "content/kit/modelling/Modelling.h"
#include "content/kit/sound/Sfx.h"
#include "content/kit/staging/Cameras.h"
#include "content/kit/staging/Cues.h"
#include "content/kit/widgets/StepBar.h"
#include "content/kit/widgets/Widgets.h"
#include "content/props/Furniture.h"
#include "content/props/Plants.h"
#include "content/props/Props.h"
#include "content/props/Stage.h"
#include "content/sets/Room.h"
#include "content/sets/parlour/TattooArm.h"
#include "engine/animation/Animator.h"
#include "engine/audio/AudioSource.h"
#include "engine/camera/VirtualCamera.h"
#include "engine/haptics/Haptics.h"
#include "engine/render/Lighting.h"
#include "engine/render/PaintSurface.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "game/runner/tattoo/TattoLevel_ToolController.h"
#include "game/runner/tattoo/TattoLevel_ToolMovement.h"

namespace vow {
namespace {

using Tool = TattoLevel_ToolController;
using namespace palette;

/// Out of sight of the park.
constexpr Vec3 kParlour{150, 0, 0};
/// His shoulder, in the parlour.
constexpr Vec3 kShoulder{-0.15f, 1.35f, 0};
/// The tools work this far in front of the skin, toward the camera.
constexpr float kToolDepth = 0.1f;
constexpr Color kShirt = 0x2F2F3A;

// Each tool's brush, in texels of the arm's picture (about a millimetre).
constexpr float kFoamRadius = 17, kWipeRadius = 15, kLaserRadius = 10;

// The nozzle points to -x at a height of 0.12, the height at which AddSpray puts the foam effect;
// move one and the other must follow. The white band's radius is half a millimetre larger than the
// can's, so that the two surfaces never coincide and flicker.
Shape SprayCan() {
  Shape can = Cylinder({0, 0, 0}, {0, 0.1f, 0}, 0.024f, 16).Paint(0x3CC8B4, 0.5f);
  can.Add(Cylinder({0, 0.03f, 0}, {0, 0.07f, 0}, 0.0245f, 16).Paint(kWhite, 0.3f))
      .Add(Ball({0, 0.1f, 0}, {0.024f, 0.012f, 0.024f}, 16).Paint(0x3CC8B4, 0.5f))
      .Add(Cylinder({0, 0.108f, 0}, {0, 0.125f, 0}, 0.012f, 12).Paint(kRose, 0.4f))
      .Add(Cylinder({0, 0.12f, 0}, {-0.016f, 0.12f, 0}, 0.004f, 8).Paint(kRose, 0.4f));
  return can;
}

// The green layer is on the +z side, which faces the arm, because the tools stand in front of the
// skin toward -z.
Shape Sponge() {
  Shape sponge = RoundedBox({0, 0, 0}, {0.075f, 0.05f, 0.028f}, 0.01f, 2).Paint(0xFFD84A, 0.1f);
  return sponge.Add(RoundedBox({0, 0, 0.016f}, {0.075f, 0.05f, 0.01f}, 0.004f, 1).Paint(0x4FB85A, 0.1f));
}

/// From its tip at `tip`, its body going off along `along`.
Shape LaserPen(Vec3 tip, Vec3 along) {
  // `along` must be a unit vector, since the offsets are metres along it: the cone takes the first
  // 0.022 m from the tip and the body ends at 0.15 m. A vector of length 2 would double both.
  Shape pen = Cylinder(tip + 0.022f * along, tip + 0.15f * along, 0.011f, 14).Paint(0x8A63E8, 0.7f);
  pen.Add(Cone(tip + 0.022f * along, tip, 0.011f, 0.004f, 14).Paint(0xC8CCD8, 0.9f))
      .Add(Ball(tip + 0.1f * along, 0.013f, 10).Paint(kRose, 0.5f));
  return pen;
}

/// A line of red light from the pen's tip to the skin at `on`.
Shape Beam(Vec3 from, Vec3 on) { return Cylinder(from, on, 0.0016f, 6).Paint(0xFF3048).Glow(1); }

struct ToolLook {
  const char* name;
  ToolType type;
  std::string words;
  Color light;
};

// What the three tool builders share. It lives only while AddTattooParlour runs and holds
// references, so everything in it must exist before the first tool is added. `arm` is a copy, but
// it refers to the same two surfaces and shares the same ink mask.
struct Workings {
  Object& root;
  Object& screen;
  Object& hand;      ///< Dragged; the tools' working point is its origin.
  Object& hintSpot;  ///< The middle of the tattoo.
  TattooArm arm;
  Object& spongePainter;
  Object& laserPainter;
  Animator& groom;
};

/// A brush on `painter` that paints at `tool`'s working point, while it is shown and the finger is down.
Brush& AddBrush(Object& painter, PaintSurface& surface, const Object& tool, float radius) {
  auto& brush = painter.Add<Brush>();
  brush.surface = surface;
  // The tip is the tool's holder, the object that AddTool also hands to the controller as
  // `toolParent`, so paint lands by the holder and not by the offset model. `tool` must therefore
  // have a parent.
  brush.tip = *tool.Parent();
  brush.active = true;
  brush.radius = radius;
  return brush;
}

/// A tool that comes in from the lower left, with its words, its hint and its bar.
Tool& AddTool(Workings& at, const ToolLook& look, int index, Object& start) {
  Object& parent = at.hand.AddChild(std::string(look.name) + " holder");
  // The holder is a child of the hand but begins at the way in, so dragging the hand carries it
  // along wherever it has got to.
  parent.SetPosition(start.Position());
  Object& tool = parent.AddChild(look.name);
  tool.Hide();
  auto& controller = tool.Add<Tool>();
  controller.toolType = look.type;
  controller.toolParent = parent;
  controller.toolStartPosition = start;
  // It has no offset, so it coincides with the hand's origin, kToolDepth in front of the tattoo's
  // middle.
  controller.toolTargetPosition = at.hand.AddChild("work point");
  controller.processIndex = index;
  controller.spongePainter = at.spongePainter;
  controller.laserPainter = at.laserPainter;
  controller.anim = at.groom;

  Object& words = AddBanner(at.screen, look.words, hue::kTeal);
  ShowWith(tool, words);
  controller.tut = AddHint(at.screen, {.move = HintMove::Scribble, .target = at.hintSpot});
  controller.tut->Hide();
  Object& bar = AddImage(at.screen, std::string(look.name) + " ink left", style::Glossy(hue::kPurple, 64),
                         AtBottom(0, 210, {620, 64}))
                    .GetObject();
  AddImage(bar, "drop", Emoji{"💧"}, AtCentre(-350, 0, Vec2(84)));
  Image& fill = AddImage(bar, "fill", style::Flat(look.light, 24), Filling({10, 10}));
  controller.fillAm = fill;
  bar.Hide();
  // The laser's haptics are stronger and do not loop, matching its single zap sound; spray and
  // sponge loop theirs, as they loop their sounds.
  controller.hapticSource = tool.Add<HapticSource>(look.type == ToolType::laser ? haptic::kMedium : haptic::kLight);
  controller.hapticSource->loop = look.type != ToolType::laser;
  return controller;
}

// The foam brush sits on the tool itself, so it can paint whenever the spray is shown. The sponge
// and the laser have theirs on separate painters, which start hidden and are given to the
// controllers.
Tool& AddSpray(Workings& at, Object& start) {
  Tool& spray = AddTool(at, {"spray", ToolType::spray, "Foam it up! 🧼", 0xBFF4FF}, 0, start);
  Object& tool = spray.GetObject();
  // Up and to the right of where it works, its nozzle aimed there.
  Object& can = AddModel(tool, "spray can", SprayCan, {0.045f, -0.075f, 0.02f}, {0, 0, -28});
  can.SetLocalScale(0.7f);
  spray.toolMesh = can;
  spray.foamVFX = AddEffect(can, effect::Smoke().Tinted(0xF4FBFF).OnRequest(), {-0.03f, 0.12f, 0}, 0.06f);
  spray.audioSource = tool.Add<AudioSource>(sfx::SprayLoop());
  spray.audioSource->loop = true;
  Brush& foam = AddBrush(tool, at.arm.foam, tool, kFoamRadius);
  foam.color = Color(0xF6FCFF, 0.92f);
  foam.strength = 0.8f;
  // Foam is counted only over texels that began as ink, so foam sprayed on bare skin adds nothing.
  spray.counted = {at.arm.foam, at.arm.InkOnly(), 60};
  return spray;
}

// Both brushes share one painter and so switch on and off together. The foam surface began clear,
// so Restore takes foam off it. That brush reaches 21 texels against 15 for the fading one, which
// leaves a clear rim of 6 around the ink being scrubbed.
Tool& AddSponge(Workings& at, Object& start) {
  Tool& sponge = AddTool(at, {"sponge", ToolType::sponge, "Scrub scrub! 🧽", 0xFFE27A}, 1, start);
  Object& tool = sponge.GetObject();
  sponge.toolMesh = AddModel(tool, "sponge block", Sponge, {0, 0, 0.02f}, {0, 0, 12});
  sponge.audioSource = tool.Add<AudioSource>(sfx::ScratchLoop());
  sponge.audioSource->loop = true;
  // It wipes the foam off, and the ink fades under it.
  AddBrush(at.spongePainter, at.arm.foam, tool, kWipeRadius + 6).mode = BrushMode::Restore;
  Brush& fade = AddBrush(at.spongePainter, at.arm.skin, tool, kWipeRadius);
  // The goal is worked out from the starting texel, not the present one, so scrubbing longer does
  // not go past it: 45 percent of the difference from bare skin stays for the laser.
  fade.paint = at.arm.InkFading(0.55f);
  fade.strength = 0.6f;
  sponge.counted = {at.arm.skin, at.arm.InkOnly(), 12};
  return sponge;
}

Tool& AddLaser(Workings& at, Object& start) {
  Tool& laser = AddTool(at, {"laser", ToolType::laser, "Zap the ink! ⚡", 0xFF6A7A}, 2, start);
  Object& tool = laser.GetObject();
  // Up and to the right of where it works, pointing there.
  static constexpr Vec3 kPenTip{0.035f, 0.03f, 0.02f};
  // In the tool's own space +z leads to the arm, so the beam ends 0.1 * 0.8 = 0.08 m in front of
  // the hand's origin, on the line through the working point.
  static constexpr Vec3 kOnSkin{0, 0, kToolDepth * 0.8f};
  // The tip and the beam's end are static, so these lambdas can use them without a capture. The
  // difference is normalized because LaserPen needs a unit vector; it points from the skin back
  // through the tip, which keeps pen and beam in one line.
  laser.toolMesh = AddModel(tool, "laser pen", [] { return LaserPen(kPenTip, glm::normalize(kPenTip - kOnSkin)); });
  Object& light = AddModel(tool, "laser beam", [] { return Beam(kPenTip, kOnSkin); });
  AddEffect(light, effect::Glow().Tinted(0xFF4058), kOnSkin, 0.08f);
  light.Hide();
  laser.laserLight = light;
  laser.laserAmount = 0.2f;
  laser.audioSource = tool.Add<AudioSource>(sfx::Zap());
  // A share of 1 makes bare skin the goal, so this brush finishes what the sponge left.
  AddBrush(at.laserPainter, at.arm.skin, tool, kLaserRadius).paint = at.arm.InkFading(1);
  laser.counted = {at.arm.skin, at.arm.InkOnly(), 12};
  return laser;
}

/// Dark walls hung with flash sheets, a padded chair and a lamp.
void AddRoomAndFittings(Object& root) {
  root.Add<Lighting>(Light{.haze = {0.2f, 0.12f, 0.3f, 0.1f}, .hazeStart = 6, .hazeEnd = 14, .shadowDistance = 8});
  const RoomLook look{.size = {6, 3.4f, 6},
                      .paper = {0x3A2A5C, 0x2A1E46, 1.2f},
                      .skirting = 0xFF6AA8,
                      .floor = 0x2C2C38,
                      .floorPattern = 0xE8E4F0,
                      .tile = {0.4f, 0.4f}};
  AddRoom(root, "parlour room", look).SetLocalPosition({0, 0, 1.2f});
  Object& sheets = AddWorldCanvas(root, "flash sheets", {1600, 600}, 2.6f);
  sheets.SetLocalPosition({0, 1.85f, 4.15f});
  const char* flash[] = {"⚓", "🌹", "🐉", "💀", "🦋", "🐍", "⭐", "❤️"};
  // Eight sheets 200 apart run from x = -700 to 700. At 170 wide, the outer edges reach 785,
  // inside the canvas's half width of 800. Odd ones hang at 110 and even ones at -90.
  for (int i = 0; i < 8; ++i) {
    Object& sheet = AddImage(sheets, "flash sheet", style::Flat(0xFFF6E4, 12),
                             AtCentre(-700 + 200 * float(i), i % 2 ? 110 : -90, {170, 220}))
                        .GetObject();
    AddImage(sheet, "flash", Emoji{flash[i]}, Filling({22, 40}));
  }
  AddTitle(sheets, "INK & LOVE", AtTop(0, 10, {900, 90}), 80, hue::kPink);
  AddModel(root, "tattoo chair", [] { return props::Chair(0x1E1E28, 0xFF4F8A); }, {0.6f, 0, 1.6f}, {0, 200, 0});
  AddModel(root, "parlour lamp", props::Spotlight, {1.6f, 0, 2.4f}, {0, 210, 0});
  AddModel(root, "parlour plant", [] { return props::PottedPlant(); }, {-1.7f, 0, 2.6f});
}

}  // namespace

Object& AddTattooParlour(const Day& day, const Person& who) {
  Object& root = day.level.AddChild("tattoo parlour", kParlour);
  root.Hide();
  AddRoomAndFittings(root);

  TattooArm arm = AddTattooArm(root, kShoulder, who, kShirt);
  const Vec3 middle = 0.5f * (arm.inkLow + arm.inkHigh);
  Object& screens = day.level.AddChild("tattoo screens");  // Screens must not move with the parlour.
  ShowWith(root, screens);
  Object& screen = AddScreen(screens, "tattoo screen");
  AddVirtualCamera(root, "close-up", root.ToLocal(middle) + Vec3(0.03f, 0.05f, -0.72f),
                   root.ToLocal(middle) + Vec3(0.03f, 0.03f, 0), 38)
      .blendIn = 0;  // A cut, behind the fade.

  const Figure brock = BuildFigure(root, who, {-0.35f, 0, 0.9f}, 180);
  const Actor groom(brock, AddScreen(screens, "thanks"));
  Object& thanksCam = AddHiddenCamera(root, "thanks camera", {-0.1f, 1.5f, -1.7f}, {-0.35f, 1.25f, 0.9f}, 42, 0.8f);
  // The full figure and the separate arm change places: he appears with this camera, and the line
  // below hides the arm, or he would be seen with an extra one.
  ShowWith(thanksCam, *brock.root);
  WhenShown(thanksCam, Hiding(arm.root));

  Object& hintSpot = root.AddChild("tattoo");
  hintSpot.SetPosition(middle);
  // Where the ink ends, up and down the screen and across it.
  root.AddChild("tattoo's low corner").SetPosition(arm.inkLow);
  root.AddChild("tattoo's high corner").SetPosition(arm.inkHigh);
  Object& hand = root.AddChild("tool hand");
  hand.SetPosition(middle - Vec3(0, 0, kToolDepth));
  auto& movement = hand.Add<TattoLevel_ToolMovement>();
  constexpr float kMargin = 0.012f;
  // The limits are world coordinates, taken from the ink's world bounds, and let the hand go 12 mm
  // past the ink so that its edges can be reached. Across, min and max make the corners' order
  // irrelevant; up and down, the low corner must be the lower.
  movement.minPosX = std::min(arm.inkLow.x, arm.inkHigh.x) - kMargin;
  movement.maxPosX = std::max(arm.inkLow.x, arm.inkHigh.x) + kMargin;
  movement.minPosY = arm.inkLow.y - kMargin;
  movement.maxPosY = arm.inkHigh.y + kMargin;
  Object& offstage = root.AddChild("tools' way in");
  // It shares the hand's depth, so the tools come in without moving nearer to the skin or farther
  // from it.
  offstage.SetPosition(middle + Vec3(-0.35f, -0.2f, -kToolDepth));
  Object& spongePainter = root.AddChild("sponge painter");
  Object& laserPainter = root.AddChild("laser painter");
  spongePainter.Hide();
  laserPainter.Hide();

  Workings at{root, screen, hand, hintSpot, arm, spongePainter, laserPainter, *brock.animator};
  Tool& spray = AddSpray(at, offstage);
  Tool& sponge = AddSponge(at, offstage);
  Tool& laser = AddLaser(at, offstage);
  // Only the spray starts shown. The laser gets no next tool; it gets the screen, the camera and
  // the bubble for the ending instead.
  spray.nextTool = sponge.GetObject();
  sponge.nextTool = laser.GetObject();
  spray.GetObject().Show();
  WhenShown(laser.GetObject(), Hiding(arm.foam.GetObject()));  // What foam the sponge left would hide the ink.

  laser.canvas = screen;
  laser.thanksCam = thanksCam;
  laser.thanksBubble = groom.Say("Tracy who? Bella will love it! Thank you! 💖", Tool::kBubbleSeconds).bubble;
  // The icons follow the tools' process indexes: 0 spray, 1 sponge, 2 laser.
  AddStepBar(root, day.hud, {Emoji{"🧴"}, Emoji{"🧽"}, Emoji{"🔦"}}, Ref<Object>(day.hud.FindChild("day banner")));
  return root;
}

}  // namespace vow
