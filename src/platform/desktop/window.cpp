/*
 * Opens a window with an SDL renderer, visible or hidden, and converts between its points and
 * pixels. Open and Offscreen differ in the driver and flags they pass to one constructor, which
 * sets SDL's hints, starts video, then makes the window and its renderer, and throws StartError if
 * a step fails. Sizes and the refresh rate are asked of SDL at each call, as the window may be
 * resized or moved.
 */
#include "platform/desktop/window.h"

#include <SDL_image.h>
#include <fmt/format.h>

#include <cstdlib>
#include <string>

#include "engine/draw/sprite.h"
#include "engine/host/start_error.h"

namespace mg {
namespace {

// Leaves room for the title bar.
constexpr float kShareOfDisplay = 0.9f;
constexpr glm::ivec2 kSmallestSize{270, 480};
constexpr int kUsualRefreshRate = 60;

// A variable that is set but empty counts as not set.
bool IsSet(const char* variable) {
  const char* value = std::getenv(variable);
  return value && *value;
}

// Left to itself, SDL would fall back on a driver that shows nothing, and the game would run unseen.
const char* DisplayDrivers() {
  if (IsSet("SDL_VIDEODRIVER")) return std::getenv("SDL_VIDEODRIVER");
  // SDL tries the drivers in this order, so Wayland's own is used when X11 cannot be reached.
  if (IsSet("WAYLAND_DISPLAY")) return "x11,wayland";
  if (IsSet("DISPLAY")) return "x11";
  throw StartError("there is no display to open the window on (DISPLAY is not set)");
}

// Called while video_ is being initialised, so that the hints are in place before SDL starts the
// subsystem and reads them.
Uint32 PrepareVideo(const char* drivers, bool shown) {
  // Override priority beats the SDL_VIDEODRIVER variable, which would otherwise replace the
  // offscreen driver.
  SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, drivers, SDL_HINT_OVERRIDE);
  // With a window, SDL turns SIGINT and SIGTERM into a quit event; without one nobody would read it.
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, shown ? "0" : "1");
  // Keeps a touch from arriving a second time as a mouse event.
  SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
  // The click that brings the window to the front also reaches the game.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  SDL_SetHint(SDL_HINT_VIDEO_ALLOW_SCREENSAVER, "1");
  SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
  SDL_SetHint(SDL_HINT_RENDER_SCALE_QUALITY, "linear");
  return SDL_INIT_VIDEO;
}

glm::ivec2 SizeForDisplay() {
  SDL_Rect usable{};
  if (SDL_GetDisplayUsableBounds(0, &usable) != 0) return kReferenceSize / 2.f;
  // The tighter side decides. If 900 usable points meet a reference height of 1000, the scale is
  // 900 * 0.9 / 1000 = 0.81. The 1 below keeps the window from growing past the reference size.
  const Vec2 fit = Vec2(usable.w, usable.h) * kShareOfDisplay / kReferenceSize;
  return glm::round(kReferenceSize * std::min({fit.x, fit.y, 1.f}));
}

}  // namespace

Window Window::Open(const char* title) { return {DisplayDrivers(), title, true}; }

Window Window::Offscreen() { return {"offscreen", "", false}; }

Window::Window(const char* videoDrivers, const char* title, bool shown)
    : video_(PrepareVideo(videoDrivers, shown)) {
  if (!video_.IsRunning()) throw StartError(fmt::format("cannot reach the display: {}", SDL_GetError()));

  const glm::ivec2 size = shown ? SizeForDisplay() : kSmallestSize;
  const Uint32 flags = shown ? SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI : SDL_WINDOW_HIDDEN;
  window_.reset(
      SDL_CreateWindow(title, SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x, size.y, flags));
  if (window_) renderer_.reset(SDL_CreateRenderer(window_.get(), -1, shown ? SDL_RENDERER_PRESENTVSYNC : 0));
  // Without a window no renderer is made, so this one test covers both failures.
  if (!renderer_) throw StartError(fmt::format("cannot open the window: {}", SDL_GetError()));
  SDL_SetWindowMinimumSize(window_.get(), kSmallestSize.x, kSmallestSize.y);
}

Vec2 Window::PixelSize() const {
  glm::ivec2 size{};
  SDL_GetWindowSizeInPixels(window_.get(), &size.x, &size.y);
  // At least 1, so that callers may divide by it.
  return glm::max(size, 1);
}

Vec2 Window::PixelsPerPoint() const {
  glm::ivec2 points{};
  SDL_GetWindowSize(window_.get(), &points.x, &points.y);
  return PixelSize() / Vec2(glm::max(points, 1));
}

void Window::SetPixelSize(Vec2 pixels) {
  // Window sizes are set in points: 1000 pixels at 2 pixels per point become 500. Fractions are
  // cut off.
  const glm::ivec2 points(pixels / PixelsPerPoint());
  SDL_SetWindowSize(window_.get(), points.x, points.y);
}

int Window::RefreshRate() const {
  SDL_DisplayMode mode{};
  SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(window_.get()), &mode);
  // SDL gives 0 for an unknown rate, and the mode also stays 0 if the query fails.
  return mode.refresh_rate > 0 ? mode.refresh_rate : kUsualRefreshRate;
}

void Window::SetIcon(const Sprite& icon) {
  const OwnedSurface page(IMG_Load(icon.region.texture->path.c_str()));
  if (!page) return;
  const Vec2 pageSize(page->w, page->h);
  // The region is in fractions of the page: 0.25 across a page 1024 wide is pixel 256.
  const glm::ivec2 corner = glm::round(icon.region.uv.min * pageSize);
  const glm::ivec2 size = glm::round(icon.region.uv.Size() * pageSize);
  const SDL_Rect area{corner.x, corner.y, size.x, size.y};
  const OwnedSurface picture(SDL_CreateRGBSurfaceWithFormat(0, size.x, size.y, 0, SDL_PIXELFORMAT_RGBA32));
  // Copies the alpha as it is. Blending onto the empty surface would darken half-transparent
  // edges.
  SDL_SetSurfaceBlendMode(page.get(), SDL_BLENDMODE_NONE);
  SDL_BlitSurface(page.get(), &area, picture.get(), nullptr);
  SDL_SetWindowIcon(window_.get(), picture.get());
}

}  // namespace mg
