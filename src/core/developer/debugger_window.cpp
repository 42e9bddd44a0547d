/*
 * Gathers log lines from any thread and shows them in a Dear ImGui window. The listener appends to
 * a buffer under the mutex, Update moves that buffer into the log once a frame, and OnGUI draws
 * the log without a lock.
 */
#include "core/developer/debugger_window.h"

#include <imgui.h>

#include "core/developer/immediate_ui.h"
#include "engine/input/input.h"
#include "engine/scene/stage.h"

namespace mg {
namespace {

ImVec2 Im(Vec2 vector) { return {vector.x, vector.y}; }

}  // namespace

void DebuggerWindow::Awake() {
  listener_.emplace([this](log::Level, std::string_view line) {
    const std::lock_guard lock(mutex_);
    arrived_.append(line).push_back('\n');
  });
  // The key only opens the window; the X button closes it.
  Stage::Current().GetInput().keyPressed.Connect(*this,
                                                 [this](KeyCode key) { ShowWindow |= key == OpenKey; });
  node().Add<ImmediateUi>([this] {
    if (ShowWindow) OnGUI();
    // The empty rectangle of a hidden window lets the pointer through to the game.
    return ShowWindow ? Position : Rect();
  });

  const Vec2 screen = Stage::Current().ScreenSize();
  // On a 1080 by 1920 screen, half is 960: the window is 1070 by 960, the close button 107 by 96,
  // and the lines start at 96, just below the button.
  const float half = std::floor(screen.y / 2);
  Position = {{10, half}, {screen.x, 2 * half}};
  CloseButton = {Vec2(0), Position.Size() / 10.f};
  ScrollView = {{0, half / 10}, Position.Size()};
}

void DebuggerWindow::Update() {
  const std::lock_guard lock(mutex_);
  // Has to look at the buffer before the next line empties it.
  ShowWindow |= AutoShow && !arrived_.empty();
  Log += std::exchange(arrived_, {});
}

void DebuggerWindow::OnGUI() {
  // Only on appearing, or a drag would be undone each frame. The position read back below keeps
  // the pointer area on the window and reopens it where it was left.
  ImGui::SetNextWindowPos(Im(Position.min), ImGuiCond_Appearing);
  ImGui::SetNextWindowSize(Im(Position.Size()));
  ImGui::Begin("100", nullptr, ImGuiWindowFlags_NoDecoration);
  const Vec2 corner(ImGui::GetWindowPos().x, ImGui::GetWindowPos().y);
  Position = {corner, corner + Position.Size()};

  ImGui::SetCursorPos(Im(CloseButton.min));
  if (ImGui::Button("X", Im(CloseButton.Size()))) {
    ShowWindow = false;
    Log.clear();
  }
  ImGui::SetCursorPos(Im(ScrollView.min));
  ImGui::BeginChild("Lines", Im(ScrollView.Size()), true, ImGuiWindowFlags_HorizontalScrollbar);
  ImGui::PushStyleColor(ImGuiCol_Text, {TextStyle.r, TextStyle.g, TextStyle.b, TextStyle.a});
  // Given as a range and not as a format, so a percent sign in a line shows as it is.
  ImGui::TextUnformatted(Log.data(), Log.data() + Log.size());
  ImGui::PopStyleColor();
  ImGui::EndChild();
  ImGui::End();
}

}  // namespace mg
