#pragma once

namespace vow::shaders {

// Lit meshes. Variants: SKINNED, TEXTURED, OVERLAID, SHADOWED; all need MAX_JOINTS.
extern const char* const kMeshVertex;
extern const char* const kMeshFragment;
extern const char* const kDepthFragment;

// A QuadBatch.
extern const char* const kQuadVertex;
extern const char* const kQuadFragment;

// Lays the world over its background. Variant: SMOOTH_EDGES.
extern const char* const kCompositeVertex;
extern const char* const kCompositeFragment;

}  // namespace vow::shaders
