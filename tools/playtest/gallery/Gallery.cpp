/*
 * Draws the sheets and renders the sounds that the wings supply, and writes them as PNG and WAV
 * files. Wings register a function during static initialisation, and GalleryCommand runs those
 * functions to fill one Gallery. Each sheet then goes through DrawSheet to Shoot, which gives
 * every exhibit an engine and scene of its own, and the pictures are cropped and pasted into a
 * page.
 */
#include "playtest/gallery/Gallery.h"

#include <nlohmann/json.hpp>

#include "engine/audio/Samples.h"
#include "engine/input/Screen.h"
#include "engine/render/Camera.h"
#include "engine/render/Lighting.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "playtest/Commands.h"
#include "playtest/Support.h"

namespace vow {
namespace {

constexpr float kStageFieldOfView = 24;
constexpr float kLabelPixels = 17;
constexpr int kLabelLayer = 10000;

// The list is a local static so that it exists when the first wing registers, in whatever order
// the files' globals are initialised.
std::vector<void (*)(Gallery&)>& Wings() {
  static std::vector<void (*)(Gallery&)> wings;
  return wings;
}

/// `cellHeight` is the screen units that the cell shows.
void AddStageCamera(Scene& scene, const Exhibit& exhibit, float cellHeight) {
  // The exhibit's height has to fill the cell, but the camera covers the whole screen. On a 9:16
  // screen a 250x330 cell shows about 330/444 of it, so 2.3 metres in the cell need about 3.1 on
  // the screen, and the camera stands about 7.3 metres away.
  const float screenMetres = exhibit.height * kScreenHeight / cellHeight;
  const float distance = screenMetres / 2 / std::tan(glm::radians(kStageFieldOfView / 2));
  const Vec3 angles(exhibit.pitch, exhibit.yaw, 0);
  auto& camera = scene.Add("camera", exhibit.target - FromEuler(angles) * kForward * distance, angles).Add<Camera>();
  camera.fieldOfView = kStageFieldOfView;
  camera.nearPlane = distance / 20;
  camera.backgroundTop = 0x6FD0F5;
  camera.backgroundBottom = 0xFFB3CF;
  scene.Add("light").Add<Lighting>().haze.a = 0;
}

Text& AddLabel(Scene& scene, float cellHeight, float unitsPerPixel) {
  // Undoes the screen's scaling, so labels are equally large in pixels on every sheet. The label
  // sits at the foot of the cell, not of the screen, or cropping would cut it off.
  const float size = kLabelPixels * unitsPerPixel;
  Text& label = AddText(AddScreenCanvas(scene.Root(), "label", kLabelLayer), "label", "", size,
                        {.at = {0, size - cellHeight / 2}, .size = {kScreenWidth, size * 1.8f}});
  label.minFontSize = size / 4;
  label.outlineColor = 0x6A3AA8;
  return label;
}

/// A picture for each of the exhibit's moments, of a screen that is at least as tall as the cell.
std::vector<Bitmap> Shoot(const Exhibit& exhibit, glm::ivec2 cell, Renderer& renderer) {
  // A 250x330 cell is drawn at 250x444 and cropped later; a 360x640 one is drawn as it is.
  const glm::ivec2 pixels(cell.x, std::max(cell.y, cell.x * 16 / 9));
  const float unitsPerPixel = kScreenWidth / float(cell.x);
  const float cellHeight = float(cell.y) * unitsPerPixel;
  Ref<Text> label;
  const auto build = [&](Scene& scene) {
    if (!exhibit.ownCamera) AddStageCamera(scene, exhibit, cellHeight);
    exhibit.build(scene.Add("stage"));
    label = AddLabel(scene, cellHeight, unitsPerPixel);
  };
  Engine engine({.scenes = {{exhibit.label, build}}});
  engine.Get<Screen>().FitWindow(pixels);
  engine.LoadScene(0);
  engine.Step();

  std::vector<Bitmap> pictures;
  for (const float moment : exhibit.moments) {
    if (label)
      label->text = exhibit.moments.size() > 1 ? fmt::format("{} {:g}s", exhibit.label, moment) : exhibit.label;
    // Steps at least once, so a new label is laid out before the capture, and stops at the first
    // frame half a frame or more past the moment. The clock only runs forward, so moments must be
    // in ascending order.
    do engine.Step();
    while (engine.clock.realNow < moment + kFrameSeconds / 2);
    pictures.push_back(renderer.Capture(pixels));
  }
  return pictures;
}

Bitmap DrawSheet(const Sheet& sheet, Renderer& renderer) {
  int count = 0;
  for (const Exhibit& exhibit : sheet.exhibits) count += int(exhibit.moments.size());
  // Thirteen pictures in six columns take (13 + 5) / 6 = 3 rows. An empty sheet still gives one
  // blank cell.
  const int columns = std::clamp(count, 1, sheet.columns);
  const int rows = std::max(1, (count + columns - 1) / columns);
  Bitmap page(sheet.cell * glm::ivec2(columns, rows), kWhite);
  int index = 0;
  for (const Exhibit& exhibit : sheet.exhibits) {
    for (Bitmap& picture : Shoot(exhibit, sheet.cell, renderer)) {
      // Bitmap rows count from the bottom, so the first pictures go to the highest row. With 3
      // rows of 6, index 7 lands in column 1, row 1.
      const glm::ivec2 corner = sheet.cell * glm::ivec2(index % columns, rows - 1 - index / columns);
      // For a 250x330 cell, (444 - 330) / 2 = 57 rows are dropped below and as many above.
      const int cropped = (picture.size.y - sheet.cell.y) / 2;
      for (int y = 0; y < sheet.cell.y; ++y)
        std::copy_n(&picture.At(0, cropped + y), sheet.cell.x, &page.At(corner.x, corner.y + y));
      ++index;
    }
  }
  return page;
}

}  // namespace

GalleryWing::GalleryWing(void (*fill)(Gallery&)) { Wings().push_back(fill); }

// Returns true if no errors were left to take at the end; a sound that can't be written throws
// instead. Names and prefix are both put through FileName before they are compared.
bool GalleryCommand(const std::filesystem::path& folder, const std::string& prefix) {
  Gallery gallery;
  for (const auto fill : Wings()) fill(gallery);
  std::filesystem::create_directories(folder);

  Studio studio;
  studio.renderer.quality = {.shadows = true, .multisampling = true};
  for (const Sheet& sheet : gallery.sheets) {
    if (!FileName(sheet.name).starts_with(FileName(prefix))) continue;
    // Sheet names must differ once FileName has been applied, or the later sheet overwrites the
    // earlier.
    const std::filesystem::path file = folder / (FileName(sheet.name) + ".png");
    WritePng(DrawSheet(sheet, studio.renderer), file);
    PrintLine({{"sheet", file.string()}, {"exhibits", sheet.exhibits.size()}, {"errors", ErrorCount()}});
  }
  for (const AudioClip& sound : gallery.sounds) {
    const std::string name = FileName("sound " + sound.Name());
    if (!name.starts_with(FileName(prefix))) continue;
    const std::filesystem::path file = folder / (name + ".wav");
    if (!WriteWav(file, sound.Render())) throw std::runtime_error("cannot write " + file.string());
    PrintLine({{"sound", file.string()}});
  }
  return TakeErrors().empty();
}

}  // namespace vow
