#pragma once

#include <string>

struct SDL_Window;

namespace vow {

/// An OpenGL ES 3 context without a window on any screen, for tests and tools. Current from its making on.
class GlContext {
 public:
  /// Throws std::runtime_error, saying what is missing, when there is no OpenGL ES 3.
  GlContext();
  ~GlContext();
  GlContext(const GlContext&) = delete;
  GlContext& operator=(const GlContext&) = delete;

 private:
  void Close();

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
};

/// Asks SDL for the kind of context that the renderer needs, and readies the heap for it. Comes before the window is
/// made.
void RequestGlEs3();
/// Throws std::runtime_error with a message for the player.
[[noreturn]] void ThrowNoGlEs3(const std::string& reason);

}  // namespace vow
