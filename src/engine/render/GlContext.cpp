#include "engine/render/GlContext.h"

#include <SDL.h>

#include <stdexcept>
#include <string>

#include "engine/base/Heap.h"

namespace vow {
namespace {

/// A driver that is unloaded leaves its one-time allocations behind with no owner, where they look like our leaks.
void KeepDriverLoaded() {
  [[maybe_unused]] static const bool kept = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
}

}  // namespace

void RequestGlEs3() {
  TuneHeap();
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);  // The world is drawn into buffers of the renderer's own.
}

void ThrowNoGlEs3(const std::string& reason) {
  throw std::runtime_error("OpenGL ES 3 is not available (" + reason +
                           "). Install a graphics driver, or libegl-mesa0, libgles2 and libgl1-mesa-dri.");
}

GlContext::GlContext() {
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) == 0) {
    RequestGlEs3();
    window_ = SDL_CreateWindow("", 0, 0, 16, 16, SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  }
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (context_) {
    KeepDriverLoaded();
    return;
  }
  const std::string reason = SDL_GetError();
  Close();
  ThrowNoGlEs3(reason);
}

GlContext::~GlContext() { Close(); }

void GlContext::Close() {
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

}  // namespace vow
