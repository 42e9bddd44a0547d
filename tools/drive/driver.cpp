/*
 * Runs the game frame by frame and feeds it touches and keys through the stage's input. Time in
 * the game moves only when frames are run, and each basic input event runs one frame so that the
 * game handles it before the next. Taps and drags are built from these events, and names are first
 * turned into pixels by looking at the current screen. Sound and links go to recorders that must
 * be in place before the game starts.
 */
#include "tools/drive/driver.h"

#include <fmt/format.h>

#include "engine/draw/draw_list.h"
#include "engine/input/input.h"
#include "platform/desktop/renderer.h"

namespace mg {
namespace {

constexpr int kDragMoves = 8;
// The finger rests before it lifts, so that a list is not flung.
constexpr int kDragRestFrames = 4;

// The offset is derived only when the start time is taken from the machine: two hours ahead of UTC
// gives 7200. Rounding removes the sliver of time between the two clock readings.
HostOptions WithVirtualClock(HostOptions options) {
  if (!options.now) {
    const WallClock machine;
    options.now = machine.Now();
    options.utcOffset = static_cast<int>(std::lround(*options.now - machine.UtcNow()));
  }
  return options;
}

// Rounded to the nearest frame: 0.5 seconds is 30 frames, and 0.005 seconds is none.
int64_t FramesIn(double seconds) { return std::llround(seconds * Driver::kFramesPerSecond); }

// Several nodes can share a name, so a covered first one does not hide a reachable second one.
std::optional<Vec2> ReachAny(const Screen& screen, std::string_view name) {
  for (const Node* node : screen.Find(name)) {
    if (const auto point = screen.Reach(*node)) return point;
  }
  return std::nullopt;
}

}  // namespace

// What it takes to make a picture.
struct Driver::Studio {
  // The window must stay declared before the renderer, which is built from it and must be
  // destroyed first.
  Window window = Window::Offscreen();
  Renderer renderer{window};
  DrawList list;
};

Driver::Driver(HostOptions options, const std::function<void(Stage&)>& open)
    : game_(WithVirtualClock(std::move(options))),
      sounds_(game_.GetHost().Provide<IAudioOutput>(std::make_unique<SoundRecorder>())),
      urls_(game_.GetHost().Provide<IUrlOpener>(std::make_unique<UrlRecorder>())) {
  game_.Start(open);
}

// Defined here, where Studio is complete, as the unique_ptr needs its full type to delete it.
Driver::~Driver() = default;

void Driver::RunFrames(int64_t count) {
  while (count-- > 0) game_.Step(1.0 / kFramesPerSecond);
}

void Driver::Wait(double seconds) { RunFrames(FramesIn(seconds)); }

// The condition is tested before the first frame and again after the last. One second allows 60
// frames and 61 tests, and zero seconds still gives one test.
bool Driver::WaitUntil(const std::function<bool()>& condition, double seconds) {
  for (int64_t left = FramesIn(seconds); !condition(); --left) {
    if (left <= 0) return false;
    RunFrames(1);
  }
  return true;
}

// No frame runs between pause and resume, so the absence is a single jump of the wall clock. The
// last frame lets the game react to its return.
void Driver::Away(double seconds) {
  game_.SetFocused(false);
  game_.SetPaused(true);
  game_.GetHost().Clock().Advance(seconds);
  game_.SetFocused(true);
  game_.SetPaused(false);
  RunFrames(1);
}

void Driver::Down(Vec2 pixel, int finger) {
  GetStage().GetInput().Down(pixel, finger);
  RunFrames(1);
}

void Driver::Move(Vec2 pixel, int finger) {
  GetStage().GetInput().Move(pixel, finger);
  RunFrames(1);
}

void Driver::Up(int finger) {
  GetStage().GetInput().Up(finger);
  RunFrames(1);
}

void Driver::Wheel(Vec2 pixel, float notches) {
  GetStage().GetInput().Wheel(pixel, notches);
  RunFrames(1);
}

void Driver::Type(std::string_view text) {
  GetStage().GetInput().Type(text);
  RunFrames(1);
}

void Driver::Press(KeyCode key) {
  GetStage().GetInput().Press(key);
  RunFrames(1);
}

void Driver::Tap(Vec2 pixel) {
  Down(pixel);
  Up();
}

// The last of the eight moves lands exactly on the end point: from 0 to 80 the finger stops at 10,
// 20 and so on up to 80. With press, rest and release a drag takes 1 + 8 + 4 + 1 = 14 frames.
void Driver::Drag(Vec2 from, Vec2 to) {
  Down(from);
  for (int move = 1; move <= kDragMoves; ++move)
    Move(glm::mix(from, to, static_cast<float>(move) / kDragMoves));
  RunFrames(kDragRestFrames);
  Up();
}

// Both ends are located before the press, so a name that cannot be reached throws with no finger
// left down.
void Driver::Drag(std::string_view from, std::string_view to) {
  const Vec2 start = Locate(from);
  Drag(start, Locate(to));
}

bool Driver::CanTap(std::string_view name) { return ReachAny(Look(), name).has_value(); }

Vec2 Driver::Locate(std::string_view name) {
  const Screen screen = Look();
  if (const auto point = ReachAny(screen, name)) return *point;

  const std::vector<Node*> shown = screen.Find(name);
  if (shown.empty()) throw DriverError(fmt::format("nothing named {} is shown", name));
  // Node rectangles are scaled to screen pixels for the hit test. Only the first node of that name
  // is used to explain the failure.
  const Node* cover = screen.HitAt(shown.front()->WorldRect().Centre() * GetStage().PixelScale());
  throw DriverError(cover ? fmt::format("{} is covered: a touch there reaches {}", name, PathOf(*cover))
                          : fmt::format("{} is off the screen or takes no touches", name));
}

void Driver::Shot(const std::string& path) {
  // Created at the first picture and kept for later ones, so runs without pictures never open a
  // renderer.
  if (!studio_) studio_ = std::make_unique<Studio>();
  GetStage().Draw(studio_->list);
  studio_->renderer.SavePng(studio_->list, GetStage().ScreenSize(), path);
}

}  // namespace mg
