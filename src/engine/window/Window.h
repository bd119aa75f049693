#pragma once

#include <string>

#include "engine/base/Math.h"

struct SDL_Window;
union SDL_Event;

namespace vow {

/// The game's window with its OpenGL ES 3 context.
class Window {
 public:
  /// Throws std::runtime_error, saying what is missing, when there is no display or no OpenGL ES 3.
  explicit Window(const std::string& title);
  ~Window();
  Window(const Window&) = delete;
  Window& operator=(const Window&) = delete;

  /// Hands what has happened to the running engine: the window's size, touches, keys and text. While minimised it
  /// keeps the engine paused and does not return. False once the player has closed the window.
  bool Poll();
  void Swap();

 private:
  void Open(const std::string& title);
  void Close();
  void Handle(const SDL_Event& event);
  void HandleKey(const SDL_Event& event);
  void SetMinimised(bool minimised);
  Vec2 ToScreen(int x, int y) const;

  SDL_Window* window_ = nullptr;
  void* context_ = nullptr;
  bool minimised_ = false;
  bool closed_ = false;
};

}  // namespace vow
