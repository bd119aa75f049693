/*
 * Opens an SDL window with a GL context and turns SDL events into engine input. Each Poll first
 * matches SDL's text input to what the game wants, then drains the events through Handle, and last
 * fits the Screen to the drawable size. Pointer places pass through ToScreen on the way.
 * Minimising pauses the engine and makes Poll block until the window is back or closed.
 */
#include "engine/window/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/input/Input.h"
#include "engine/input/Screen.h"
#include "engine/render/GlContext.h"

namespace vow {
namespace {

constexpr int kTallestStart = 960;  ///< Points.

/// With no display SDL quietly picks a driver that shows nothing.
bool DriverHasDisplay() {
  const std::string_view driver = SDL_GetCurrentVideoDriver();
  return driver != "offscreen" && driver != "dummy" && driver != "evdev";
}

int StartHeight() {
  SDL_Rect desktop{};
  // Nine tenths of the usable height, capped: 1080 gives 972, so 960, and Open makes the width
  // 540. When the bounds can't be read, the cap itself is used.
  return SDL_GetDisplayUsableBounds(0, &desktop) == 0 ? std::min(kTallestStart, desktop.h * 9 / 10) : kTallestStart;
}

}  // namespace

Window::Window(const std::string& title) {
  try {
    Open(title);
  } catch (...) {
    // A constructor that throws gets no destructor call, so what was already opened is released
    // here.
    Close();
    throw;
  }
}

Window::~Window() { Close(); }

void Window::Open(const std::string& title) {
  // The first finger arrives as the mouse, and a click that gives the window the focus counts too.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "1");
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0 || !DriverHasDisplay()) {
    throw std::runtime_error("There is no display to open a window on. Start the game from a desktop.");
  }
  RequestGlEs3();
  const int height = StartHeight();
  window_ = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, height * 9 / 16, height,
                             SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
  if (window_) context_ = SDL_GL_CreateContext(window_);
  if (!context_) ThrowNoGlEs3(SDL_GetError());
  SDL_SetWindowMinimumSize(window_, 180, 320);
  SDL_GL_SetSwapInterval(1);
  // SDL may start with text input on; from here Poll switches it to follow Input::typing.
  SDL_StopTextInput();
}

void Window::Close() {
  // The context goes before its window. Either may be null when Open failed part-way.
  if (context_) SDL_GL_DeleteContext(context_);
  if (window_) SDL_DestroyWindow(window_);
  SDL_QuitSubSystem(SDL_INIT_VIDEO);
}

bool Window::Poll() {
  if (const bool typing = TheInput().typing; typing != (SDL_IsTextInputActive() == SDL_TRUE)) {
    typing ? SDL_StartTextInput() : SDL_StopTextInput();
  }
  // `minimised_` is read anew for each event, so the loop changes between waiting and polling as
  // soon as Handle changes it.
  SDL_Event event;
  while (!closed_ && (minimised_ ? SDL_WaitEvent(&event) : SDL_PollEvent(&event))) Handle(event);

  // Measured after the events, so a resize among them counts for the coming frame. These are
  // pixels, which can outnumber window points on a high-density display.
  glm::ivec2 pixels;
  SDL_GL_GetDrawableSize(window_, &pixels.x, &pixels.y);
  TheEngine().Get<Screen>().FitWindow(pixels);
  return !closed_;
}

void Window::Swap() { SDL_GL_SwapWindow(window_); }

void Window::Handle(const SDL_Event& event) {
  Input& input = TheInput();
  switch (event.type) {
    case SDL_QUIT:
      closed_ = true;
      break;
    case SDL_MOUSEMOTION:
      input.FeedMove(ToScreen(event.motion.x, event.motion.y));
      break;
    case SDL_MOUSEBUTTONDOWN: {
      const Vec2 place = ToScreen(event.button.x, event.button.y);
      // A press must fall inside the screen's rectangle. A release is passed on wherever it
      // happens, so a drag that ends outside still ends.
      const bool onScreen = Rect{{}, ScreenSize()}.Contains(place);
      if (event.button.button == SDL_BUTTON_LEFT && onScreen) input.FeedPress(place);
      break;
    }
    case SDL_MOUSEBUTTONUP:
      if (event.button.button == SDL_BUTTON_LEFT) input.FeedRelease(ToScreen(event.button.x, event.button.y));
      break;
    case SDL_TEXTINPUT:
      input.FeedText(event.text.text);
      break;
    case SDL_KEYDOWN:
      HandleKey(event);
      break;
    case SDL_WINDOWEVENT:
      // Reads the window's present flags instead of telling the kinds of window event apart;
      // SetMinimised ignores a state that has not changed.
      SetMinimised((SDL_GetWindowFlags(window_) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
      break;
    case SDL_APP_WILLENTERBACKGROUND:
    case SDL_APP_DIDENTERFOREGROUND:
      SetMinimised(event.type == SDL_APP_WILLENTERBACKGROUND);
      break;
    default:
      break;
  }
}

void Window::HandleKey(const SDL_Event& event) {
  Input& input = TheInput();
  const SDL_Keycode key = event.key.keysym.sym;
  if (key == SDLK_BACKSPACE) input.FeedKey(Key::Backspace);
  // Backspace is fed above this line, so holding it keeps erasing; the keys below count once per
  // press.
  if (event.key.repeat) return;
  if (key == SDLK_f) input.FeedKey(Key::F);
  if (key == SDLK_RETURN || key == SDLK_KP_ENTER) input.FeedKey(Key::Enter);
  if (key == SDLK_ESCAPE) input.FeedKey(Key::Escape);
  if (key == SDLK_v && (event.key.keysym.mod & (KMOD_CTRL | KMOD_GUI)) && input.typing) {
    // SDL allocates the clipboard text, so it must be freed with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> pasted(SDL_GetClipboardText(), SDL_free);
    if (pasted) input.FeedText(pasted.get());
  }
}

void Window::SetMinimised(bool minimised) {
  if (std::exchange(minimised_, minimised) == minimised) return;
  // The finger is lifted where it was, as its real release may never reach a minimised window.
  if (minimised) TheInput().FeedRelease(Pointer().position);
  TheEngine().SetPaused(minimised);
}

Vec2 Window::ToScreen(int x, int y) const {
  glm::ivec2 points;
  SDL_GetWindowSize(window_, &points.x, &points.y);
  // Takes the middle of the point as a fraction of the window: x = 0 in a width of 540 gives 0.5 /
  // 540.
  return TheEngine().Get<Screen>().FromWindow((Vec2(x, y) + 0.5f) / Vec2(points));
}

}  // namespace vow
