/*
 * Draws a two-line overlay through its own ImmediateUi pass. Update keeps a smoothed frame time,
 * and OnGUI formats it through Reading and draws it.
 */
#include "core/developer/fps_display.h"

#include <algorithm>
#include <cfloat>

#include <imgui.h>

#include "core/developer/immediate_ui.h"
#include "engine/scene/stage.h"

namespace mg {

std::string FPSDisplay::Reading() const {
  // The rate is worked out from the smoothed time: 0.0167 seconds reads as "16.7 ms (60 fps)".
  return fmt::format("{:.1f} ms ({:.0f} fps)", frameSeconds_ * 1000, 1 / frameSeconds_);
}

void FPSDisplay::Awake() {
  node().Add<ImmediateUi>([this] {
    OnGUI();
    // An empty rectangle, so the overlay never catches the pointer.
    return Rect();
  });
}

// Moves a tenth of the way to the newest frame time. It starts from 0, so at a steady 20 ms it
// gives 2, then 3.8, and closes in over the following frames.
void FPSDisplay::Update() { frameSeconds_ = std::lerp(frameSeconds_, Time::RealDelta(), 0.1f); }

void FPSDisplay::OnGUI() const {
  // Two hundredths of the screen height: 1920 pixels give 38, and with a pad of 9.5 the plate is
  // 95 high.
  const float size = std::floor(Stage::Current().ScreenSize().y * 2 / 100);
  const std::string reading = Reading();
  const std::string version = fmt::format("Version: {}", Version);
  ImFont& font = *ImGui::GetFont();
  const float width = std::max(font.CalcTextSizeA(size, FLT_MAX, 0, reading.c_str()).x,
                               font.CalcTextSizeA(size, FLT_MAX, 0, version.c_str()).x);
  // On a dark plate, for the game's light awnings and pink badges would swallow bare text.
  const float pad = size / 4;
  ImDrawList& list = *ImGui::GetForegroundDrawList();
  list.AddRectFilled({0, 0}, {width + 2 * pad, 2 * size + 2 * pad}, IM_COL32(0, 0, 0, 170), pad);
  list.AddText(nullptr, size, {pad, pad}, IM_COL32_WHITE, reading.c_str());
  list.AddText(nullptr, size, {pad, pad + size}, IM_COL32(255, 110, 110, 255), version.c_str());
}

}  // namespace mg
