#pragma once

namespace vow {

class Renderer;
class Window;

/// Steps and draws the running engine until the window is closed.
void RunMainLoop(Window& window, Renderer& renderer);

}  // namespace vow
