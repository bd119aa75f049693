/*
 * Turns the solid boxes below an object into a Detour navigation mesh by way of Recast, and
 * answers queries on it. Baking goes from triangles through a heightfield, regions and contours to
 * polygons, and stores its result only when every stage has succeeded. Until then, queries come
 * back empty. The boxes are kept beside the mesh, because the mesh only approximates their height
 * and its points are cast back down onto them.
 */
#include "engine/navigation/NavSurface.h"

#include <DetourNavMesh.h>
#include <DetourNavMeshBuilder.h>
#include <DetourNavMeshQuery.h>
#include <Recast.h>

#include "engine/base/Errors.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Volume.h"

namespace vow {
namespace {

constexpr float kCellHeight = 0.05f;  ///< Metres.
constexpr float kSteepest = 45;       ///< Degrees of slope that are still walked.
constexpr float kSmallestPatch = 1;   ///< Square metres.
constexpr int kCornersAPoly = 6;
// A way through more polygons than this is cut short before its goal, and FindPath then returns
// none.
constexpr int kLongestPath = 256;  ///< Polygons.
constexpr int kMostCorners = 128;
constexpr float kOnTheSpot = 0.02f;  ///< Metres between a point and the walkable point found for it.

/// Triangles to rasterise: every face of every solid box, up-facing ones wound so that Recast sees them as floors.
struct Soup {
  std::vector<float> vertices;
  std::vector<int> triangles;
  Vec3 low{INFINITY};
  Vec3 high{-INFINITY};

  void AddBox(const Collider& box) {
    const Object& object = box.GetObject();
    const Vec3 half = glm::abs(box.size * object.Scale()) * 0.5f;
    const Vec3 centre = box.WorldCentre();
    const Quat rotation = object.Rotation();
    const auto corner = [&](int index) {
      // Bits 0, 1 and 2 of the index pick the side along x, y and z: corner 5 is at +x, -y, +z.
      const Vec3 signs{index & 1 ? 1 : -1, index & 2 ? 1 : -1, index & 4 ? 1 : -1};
      return centre + rotation * (signs * half);
    };
    const int first = int(vertices.size() / 3);
    for (int index = 0; index < 8; ++index) {
      const Vec3 at = corner(index);
      vertices.insert(vertices.end(), {at.x, at.y, at.z});
      low = glm::min(low, at);
      high = glm::max(high, at);
    }
    // Each face by its four corners, going round.
    constexpr int kFaces[6][4] = {{0, 1, 3, 2}, {4, 5, 7, 6}, {0, 1, 5, 4}, {2, 3, 7, 6}, {0, 2, 6, 4}, {1, 3, 7, 5}};
    for (const auto& face : kFaces) {
      // Corners 0 and 2 of a face lie diagonally opposite, so halfway between them is its centre.
      const Vec3 middle = (corner(face[0]) + corner(face[2])) / 2.f;
      for (const auto& [a, b, c] : {std::array{face[0], face[1], face[2]}, std::array{face[0], face[2], face[3]}}) {
        const Vec3 normal = glm::cross(corner(b) - corner(a), corner(c) - corner(a));
        // Recast judges slope by the triangle's normal, so a top wound the wrong way would not
        // count as floor. The last two corners are swapped when the normal points into the box: on
        // the top face of an unturned box, 2, 3, 7 faces down and goes in as 2, 7, 3.
        const bool outward = glm::dot(normal, middle - centre) >= 0;
        triangles.insert(triangles.end(), {first + a, first + (outward ? b : c), first + (outward ? c : b)});
      }
    }
  }
};

// Lets a unique_ptr release through the library's own free function, so that the early returns in
// Bake leak none of the stages.
template <class T, void (*Free)(T*)>
struct Freed {
  void operator()(T* pointer) const { Free(pointer); }
};
using Heightfield = std::unique_ptr<rcHeightfield, Freed<rcHeightfield, rcFreeHeightField>>;
using Compact = std::unique_ptr<rcCompactHeightfield, Freed<rcCompactHeightfield, rcFreeCompactHeightfield>>;
using Contours = std::unique_ptr<rcContourSet, Freed<rcContourSet, rcFreeContourSet>>;
using PolyMesh = std::unique_ptr<rcPolyMesh, Freed<rcPolyMesh, rcFreePolyMesh>>;
using Detail = std::unique_ptr<rcPolyMeshDetail, Freed<rcPolyMeshDetail, rcFreePolyMeshDetail>>;

}  // namespace

// What the queries need, replaced as a whole. `query` points into `mesh`, so it is declared after
// it and thereby destroyed before it.
struct NavSurface::Baked {
  std::vector<Volume> boxes;
  std::unique_ptr<dtNavMesh, Freed<dtNavMesh, dtFreeNavMesh>> mesh{dtAllocNavMesh()};
  std::unique_ptr<dtNavMeshQuery, Freed<dtNavMeshQuery, dtFreeNavMeshQuery>> query{dtAllocNavMeshQuery()};
  dtQueryFilter filter;

  /// The polygon under the walkable point nearest `point`.
  std::optional<std::pair<dtPolyRef, Vec3>> Nearest(Vec3 point, float reach) const {
    const float extents[3] = {reach, reach, reach};
    dtPolyRef ref = 0;
    Vec3 nearest{0};
    // Finding no polygon within reach is not a failure to Detour, which then leaves the reference
    // at 0, so both are tested.
    if (dtStatusFailed(query->findNearestPoly(&point.x, extents, &filter, &ref, &nearest.x)) || ref == 0) return {};
    return std::pair(ref, OnGround(nearest));
  }

  /// The mesh floats up to a cell above what it was baked from: this puts a point of it back down on the box below.
  Vec3 OnGround(Vec3 point) const {
    // The ray starts 0.1 m above the point and takes hits less than 0.2 m along, which covers 0.1
    // m to either side of it. With no box in that range the point stays as it was.
    const Ray down{point + kUp * (2 * kCellHeight), -kUp};
    float nearest = 4 * kCellHeight;
    for (const Volume& box : boxes) {
      if (const std::optional<RayHit> hit = box.Cast(down); hit && hit->distance < nearest) nearest = hit->distance;
    }
    return nearest < 4 * kCellHeight ? down.At(nearest) : point;
  }
};

NavSurface::NavSurface() = default;

// Defined here because deleting `baked_` needs the complete type of Baked.
NavSurface::~NavSurface() = default;

void NavSurface::Bake() {
  // Dropped first, so that a bake that fails leaves the surface unbaked rather than with its old
  // floor.
  baked_.reset();
  Soup soup;
  std::vector<Volume> boxes;
  for (const Collider* collider : GetObject().FindAllInChildren<Collider>()) {
    if (!collider->IsEnabled() || collider->isTrigger || collider->shape != ColliderShape::Box) continue;
    soup.AddBox(*collider);
    boxes.push_back(Volume::Of(*collider));
  }
  if (soup.triangles.empty()) return ReportError("{} has no solid box to walk on", Describe());

  rcConfig config{};
  config.cs = cellSize;
  config.ch = kCellHeight;
  config.walkableSlopeAngle = kSteepest;
  // Recast counts these in cells. Height and radius round up and climb rounds down, so that the
  // agent is never taken to fit or climb more than it can: a radius of 0.25 m in cells of 0.1 m
  // counts as 3, and a climb of 0.18 m as 3 cells, or 0.15 m.
  config.walkableHeight = int(std::ceil(agentHeight / kCellHeight));
  config.walkableClimb = int(std::floor(maxClimb / kCellHeight));
  config.walkableRadius = int(std::ceil(agentRadius / cellSize));
  config.maxEdgeLen = int(12 / cellSize);
  config.maxSimplificationError = 1.3f;
  // Counted in cells of the floor grid, so a finer `cellSize` needs more of them for the same
  // patch.
  config.minRegionArea = int(kSmallestPatch / (cellSize * cellSize));
  config.mergeRegionArea = 4 * config.minRegionArea;
  config.maxVertsPerPoly = kCornersAPoly;
  config.detailSampleDist = 6 * cellSize;
  config.detailSampleMaxError = kCellHeight;
  const Vec3 low = soup.low - Vec3(1, 0, 1) * cellSize;
  const Vec3 high = soup.high + Vec3(1, agentHeight, 1) * cellSize;
  std::copy_n(&low.x, 3, config.bmin);
  std::copy_n(&high.x, 3, config.bmax);
  rcCalcGridSize(config.bmin, config.bmax, config.cs, &config.width, &config.height);

  rcContext context(false);
  const int vertexCount = int(soup.vertices.size() / 3);
  const int triangleCount = int(soup.triangles.size() / 3);
  std::vector<unsigned char> areas(std::size_t(triangleCount), RC_NULL_AREA);
  Heightfield solid(rcAllocHeightfield());
  Compact compact(rcAllocCompactHeightfield());
  Contours contours(rcAllocContourSet());
  PolyMesh polygons(rcAllocPolyMesh());
  Detail detail(rcAllocPolyMeshDetail());
  bool made = rcCreateHeightfield(&context, *solid, config.width, config.height, config.bmin, config.bmax, config.cs,
                                  config.ch);
  rcMarkWalkableTriangles(&context, config.walkableSlopeAngle, soup.vertices.data(), vertexCount, soup.triangles.data(),
                          triangleCount, areas.data());
  made = made && rcRasterizeTriangles(&context, soup.vertices.data(), vertexCount, soup.triangles.data(), areas.data(),
                                      triangleCount, *solid, config.walkableClimb);
  // The order matters: this filter can make spans walkable again, so the ones that rule out ledges
  // and low ceilings have to come after it.
  rcFilterLowHangingWalkableObstacles(&context, config.walkableClimb, *solid);
  rcFilterLedgeSpans(&context, config.walkableHeight, config.walkableClimb, *solid);
  rcFilterWalkableLowHeightSpans(&context, config.walkableHeight, *solid);
  // Each stage reads what the one before it built, and the chain stops at the first failure.
  // Eroding by the agent's radius comes before the regions, so that a path can run along the very
  // edge of the mesh while the body stays clear of the wall.
  made = made && rcBuildCompactHeightfield(&context, config.walkableHeight, config.walkableClimb, *solid, *compact) &&
         rcErodeWalkableArea(&context, config.walkableRadius, *compact) && rcBuildDistanceField(&context, *compact) &&
         rcBuildRegions(&context, *compact, 0, config.minRegionArea, config.mergeRegionArea) &&
         rcBuildContours(&context, *compact, config.maxSimplificationError, config.maxEdgeLen, *contours) &&
         rcBuildPolyMesh(&context, *contours, config.maxVertsPerPoly, *polygons) &&
         rcBuildPolyMeshDetail(&context, *polygons, *compact, config.detailSampleDist, config.detailSampleMaxError,
                               *detail);
  if (!made || polygons->npolys == 0) return ReportError("{} found nowhere to walk", Describe());
  // The default query filter passes only polygons with some flag set; left at 0, none would ever
  // be found.
  for (int index = 0; index < polygons->npolys; ++index) polygons->flags[index] = 1;

  dtNavMeshCreateParams params{};
  params.verts = polygons->verts;
  params.vertCount = polygons->nverts;
  params.polys = polygons->polys;
  params.polyAreas = polygons->areas;
  params.polyFlags = polygons->flags;
  params.polyCount = polygons->npolys;
  params.nvp = polygons->nvp;
  params.detailMeshes = detail->meshes;
  params.detailVerts = detail->verts;
  params.detailVertsCount = detail->nverts;
  params.detailTris = detail->tris;
  params.detailTriCount = detail->ntris;
  // In metres here, unlike the cell counts in `config`.
  params.walkableHeight = agentHeight;
  params.walkableRadius = agentRadius;
  params.walkableClimb = maxClimb;
  std::copy_n(polygons->bmin, 3, params.bmin);
  std::copy_n(polygons->bmax, 3, params.bmax);
  params.cs = config.cs;
  params.ch = config.ch;
  params.buildBvTree = true;
  unsigned char* data = nullptr;
  int size = 0;
  if (!dtCreateNavMeshData(&params, &data, &size)) return ReportError("{} could not be baked", Describe());

  auto baked = std::make_unique<Baked>();
  baked->boxes = std::move(boxes);
  // Once this succeeds the mesh owns `data` and frees it with its tile. After a failure it still
  // belongs to this function.
  if (dtStatusFailed(baked->mesh->init(data, size, DT_TILE_FREE_DATA))) {
    dtFree(data);
    return ReportError("{} could not be baked", Describe());
  }
  if (dtStatusFailed(baked->query->init(baked->mesh.get(), 2048))) return ReportError("{} cannot be asked", Describe());
  // Only the owning pointer moves, so the query's pointer to the mesh stays valid.
  baked_ = std::move(baked);
}

std::optional<Vec3> NavSurface::NearestWalkable(Vec3 point, float reach) const {
  if (!baked_) return {};
  const auto nearest = baked_->Nearest(point, reach);
  return nearest ? std::optional(nearest->second) : std::nullopt;
}

std::vector<Vec3> NavSurface::FindPath(Vec3 from, Vec3 to) const {
  if (!baked_) return {};
  const auto start = baked_->Nearest(from, 2 * agentHeight);
  const auto end = baked_->Nearest(to, 2 * agentHeight);
  if (!start || !end) return {};
  std::array<dtPolyRef, kLongestPath> polys{};
  int polyCount = 0;
  const dtNavMeshQuery& query = *baked_->query;
  query.findPath(start->first, end->first, &start->second.x, &end->second.x, &baked_->filter, polys.data(), &polyCount,
                 kLongestPath);
  // For a goal that cannot be reached, findPath still gives a way to the polygon closest to it.
  // Only a way that ends on the goal's own polygon counts.
  if (polyCount == 0 || polys[std::size_t(polyCount - 1)] != end->first) return {};
  std::array<Vec3, kMostCorners> corners{};
  int cornerCount = 0;
  query.findStraightPath(&start->second.x, &end->second.x, polys.data(), polyCount, &corners[0].x, nullptr, nullptr,
                         &cornerCount, kMostCorners);
  std::vector<Vec3> path;
  for (int index = 0; index < cornerCount; ++index) path.push_back(baked_->OnGround(corners[std::size_t(index)]));
  if (!path.empty()) path.erase(path.begin());  // Where it starts.
  // A walkable destination is kept as it was asked for, not as the mesh approximates it.
  const Vec3 last = path.empty() ? end->second : path.back();
  // When start and end fall on the same point, the only corner was the one just erased. The end
  // goes back in, since an empty path would mean that no way leads there.
  if (path.empty()) path.push_back(last);
  // A destination 0.01 m from its walkable point is reached exactly as given; one 0.5 m away ends
  // on the walkable point instead.
  if (glm::distance(last, to) <= kOnTheSpot) path.back() = to;
  return path;
}

}  // namespace vow
