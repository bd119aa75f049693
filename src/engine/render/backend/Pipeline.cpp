/*
 * Takes a frame from the scene to a finished stage. PaintFrame shoots the scene, sweeps the
 * stores, has Develop make what is missing and plan the batches, then paints shadows, world and
 * screen in that order. Develop and TakePortraits call each other, since a portrait may itself
 * show further portraits. Work that can wait goes to two backlogs: urgent_ takes missing levels of
 * detail and scenes being loaded, lookAhead_ what is not live in the scene just entered.
 */
#include "engine/render/backend/Pipeline.h"

#include <unordered_set>
#include <utility>

#include "engine/base/Heap.h"
#include "engine/base/Parallel.h"
#include "engine/input/Screen.h"

namespace vow {
namespace {

/// Portraits are painted this much larger each way, and scaled down.
constexpr int kPortraitOversampling = 2;
/// Now and then even a scene that stays lets go of what it no longer uses.
constexpr int kFramesBetweenSweeps = 3600;

/// Collects one job for each texture that is not painted yet.
struct PaintJobs {
  std::vector<Action> jobs;
  std::unordered_set<const void*> taken;

  void Add(const Texture& texture) {
    // A texture used by many materials is taken once, by its id. The job keeps its own handle and
    // asks for the texels only to have them painted.
    if (!texture || texture.IsPainted() || !taken.insert(texture.Id()).second) return;
    jobs.emplace_back([texture] { texture.Texels(); });
  }
  void Add(std::span<const Material> materials) {
    for (const Material& material : materials) ForEachTexture(material, [this](const Texture& each) { Add(each); });
  }
  void Add(const QuadBatch& quads) {
    for (const QuadBatch::Run& run : quads.Runs()) Add(run.texture);
  }
  void Add(const Shot& shot) {
    for (const MeshInstance& instance : shot.list.meshes) Add(instance.materials);
    for (const DrawList::Flat& flat : shot.list.flats) Add(flat.quads);
  }
};

// Keeps the stage while nothing changes. Otherwise the old one is destroyed, and references to it,
// such as the one Draw returns, end with it.
void Fit(std::optional<Stage>& stage, glm::ivec2 size, bool multisampled) {
  if (!stage || stage->size != size || stage->multisampled != multisampled) stage.emplace(size, multisampled);
}

}  // namespace

const Stage& Pipeline::Draw(glm::ivec2 pixels, Quality quality, bool exact) {
  stats = {};
  // At least one pixel each way, so a window of 0 by 0 still gets a stage.
  Fit(screenStage_, glm::max(pixels, 1), quality.multisampling);
  const TrackedId scene = TheEngine().ActiveScene().Root().Id();
  const bool isNewScene = scene != drawnScene_;
  if (isNewScene) lookAhead_.Cancel();
  PaintFrame(quality, exact || isNewScene);
  // Set only after painting, because PaintFrame compares with the old value again to decide on
  // sweeping and looking ahead.
  drawnScene_ = scene;

  ++frame_;
  // Both come after all painting of the frame, so a batch drawn only for a shadow or a portrait
  // counts as used too.
  batcher_.EndFrame();
  painter_.EndFrame();
  return *screenStage_;
}

void Pipeline::PaintFrame(Quality quality, bool exact) {
  Shot shot = ShootScreen();
  std::vector<const QuadSource*>& canvases = shot.list.screenCanvases;
  // Canvases with the same sort order keep the order in which they were listed.
  std::stable_sort(canvases.begin(), canvases.end(),
                   [](const QuadSource* a, const QuadSource* b) { return a->SortOrder() < b->SortOrder(); });
  for (const QuadSource* canvas : canvases) {
    // A clip left behind by one canvas would otherwise cut the next.
    screen_.clip.reset();
    Guarded(nullptr, [&] { canvas->Fill(screen_); });
  }

  // Only now does a new scene hold all that it shares with the last, and what it lacks can take the room of the rest.
  const bool isNewScene = TheEngine().ActiveScene().Root().Id() != drawnScene_;
  const bool thorough = isNewScene || frame_ % kFramesBetweenSweeps == 0;
  meshes_.Sweep(thorough);
  textures_.Sweep(thorough);

  const std::vector<DrawPlan> plans = Develop({&shot, 1}, screen_, exact);
  const bool shadowed = quality.shadows && !plans[0].opaque.empty();
  if (shadowed) painter_.PaintShadows(shot, batcher_.PlanShadows(shot, ShotPainter::WorldToSun(shot)));
  stats.triangles = painter_.PaintWorld(shot, plans[0], *screenStage_, shadowed);
  painter_.PaintScreen(screen_, ScreenSize());
  screen_.Clear();
  if (isNewScene) LookAhead(shot);
}

std::vector<DrawPlan> Pipeline::Develop(std::span<Shot> shots, const QuadBatch& screen, bool exact) {
  PaintJobs painting;
  painting.Add(screen);
  for (const Shot& shot : shots) painting.Add(shot);
  // Each round may reveal the extents that the next one needs to choose levels. Texture jobs run
  // in the first round only, since the exchange empties their list.
  for (;;) {
    std::vector<Action> jobs = meshes_.WorkFor(shots, exact ? nullptr : &urgent_);
    for (Action& job : std::exchange(painting.jobs, {})) jobs.push_back(std::move(job));
    if (jobs.empty()) break;
    ParallelFor(int(jobs.size()), [&](int index) { jobs[index](); });
  }

  std::vector<Texture> portraits;
  const auto notice = [&](const Texture& texture) {
    // The claim comes last, so that it is made only for textures that have a portrait.
    if (texture && texture.GetPortrait() && textures_.ClaimPortrait(texture, frame_)) portraits.push_back(texture);
  };
  const auto noticeBatch = [&](const Batch& batch) {
    if (!batch.pieces.empty()) ForEachTexture(*batch.pieces[0].material, notice);
  };
  std::vector<DrawPlan> plans;
  // Portraits are looked for in the plans and not in the draw lists, so only those about to be
  // drawn are painted. Pose has to run before Plan, which works from the meshes it places.
  for (Shot& shot : shots) {
    meshes_.Pose(shot);
    const DrawPlan& plan = plans.emplace_back(batcher_.Plan(shot));
    for (const Batch& batch : plan.opaque) noticeBatch(batch);
    for (const SheerLayer& layer : plan.sheer) {
      noticeBatch(layer.batch);
      for (const QuadBatch::Run& run : layer.quads.Runs()) notice(run.texture);
    }
  }
  for (const QuadBatch::Run& run : screen.Runs()) notice(run.texture);
  // Done before returning, so the pictures are stored by the time the caller paints with them.
  if (!portraits.empty()) TakePortraits(portraits);
  return plans;
}

void Pipeline::TakePortraits(const std::vector<Texture>& portraits) {
  std::vector<Shot> shots(portraits.size());
  for (std::size_t index = 0; index < shots.size(); ++index)
    shots[index] = ShootPortrait(*portraits[index].GetPortrait());
  const std::vector<DrawPlan> plans = Develop(shots, {}, true);
  for (std::size_t index = 0; index < shots.size(); ++index) {
    const Portrait& portrait = *portraits[index].GetPortrait();
    // A still portrait of 128 pixels is painted at 256, a live one at 128.
    Fit(portraitStage_, portrait.size * (portrait.live ? 1 : kPortraitOversampling), false);
    painter_.PaintWorld(shots[index], plans[index], *portraitStage_, false);
    // The stage is shared, so each picture must be stored before the next is painted over it.
    textures_.StorePortrait(portraits[index], portraitStage_->finished, portraitStage_->size);
  }
}

void Pipeline::LookAhead(const Shot& shot) {
  Shot rest;
  PaintJobs painting;
  for (const MeshRenderer* renderer : FindAll<MeshRenderer>(Search::IncludeHidden)) {
    if (renderer->IsLive()) continue;
    renderer->Submit(rest.list);
    painting.Add(renderer->materials);
  }
  // What is not live has no view of its own, so its level is guessed from the current eye.
  for (const MeshInstance& instance : rest.list.meshes) meshes_.MakeAhead(instance, shot, lookAhead_);
  for (Action& job : painting.jobs) lookAhead_.Add(std::move(job));
  lookAhead_.Add(TrimHeap);  // The last scene and all this meshing leave tens of megabytes free.
}

float Pipeline::Prepare(Object& root) {
  // Only the first call for a scene queues its work. Later calls with the same root just report
  // progress.
  if (std::exchange(loadingScene_, root.Id()) != root.Id()) {
    const Shot shot = ShootBuiltScene(root);
    PaintJobs painting;
    painting.Add(shot);
    for (const MeshInstance& instance : shot.list.meshes) meshes_.MakeAhead(instance, shot, urgent_);
    for (Action& job : painting.jobs) urgent_.Add(std::move(job));
    // At least 1, so an empty backlog divides by one and reports 1 at once. With 40 jobs at the
    // start and 10 left, the result is 0.75.
    loadingJobs_ = std::max(urgent_.Unfinished(), 1);
  }
  // Clamped because the backlog may grow after the count was taken, which would make the share
  // negative.
  return Clamp01(1 - float(urgent_.Unfinished()) / float(loadingJobs_));
}

void Pipeline::DropCaches() {
  lookAhead_.CancelAndWait();
  urgent_.CancelAndWait();
  meshes_.Clear();
  textures_.Clear();
  // Draw has already cleared the marks at the end of its frame, so one more call between frames
  // drops every baked batch.
  painter_.EndFrame();
  // Makes the next Draw treat the scene as new, with exact detail, a thorough sweep and another
  // look ahead.
  drawnScene_ = {};
}

}  // namespace vow
