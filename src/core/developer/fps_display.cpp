#include "core/developer/fps_display.h"

#include <imgui.h>

#include "core/developer/immediate_ui.h"
#include "engine/scene/stage.h"

namespace mg {

std::string FPSDisplay::Reading() const {
  return fmt::format("{:.1f} ms ({:.0f} fps)", frameSeconds_ * 1000, 1 / frameSeconds_);
}

void FPSDisplay::Awake() {
  node().Add<ImmediateUi>([this] {
    OnGUI();
    return Rect();
  });
}

void FPSDisplay::Update() { frameSeconds_ = std::lerp(frameSeconds_, Time::RealDelta(), 0.1f); }

void FPSDisplay::OnGUI() const {
  const float size = std::floor(Stage::Current().ScreenSize().y * 2 / 100);
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  list.AddText(nullptr, size, {0, 0}, IM_COL32_WHITE, Reading().c_str());
  list.AddText(nullptr, size, {0, 50}, IM_COL32(255, 0, 0, 255), fmt::format("Version: {}", Version).c_str());
}

}  // namespace mg
