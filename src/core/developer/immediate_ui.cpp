/*
 * Hosts one Dear ImGui context for each component and draws what it produces with the game's
 * painter. Pointer events only store state; LateUpdate feeds that state to ImGui and runs the
 * pass, and Draw later turns the finished lists into triangles. ImGui works on a global current
 * context, so each of these entry points selects its own before any other ImGui call.
 */
#include "core/developer/immediate_ui.h"

#include <imgui.h>

#include "engine/scene/stage.h"

namespace mg {

ImmediateUi::ImmediateUi(std::function<Rect()> pass)
    : pass_(std::move(pass)), context_(ImGui::CreateContext(), ImGui::DestroyContext) {
  ImGui::SetCurrentContext(context_.get());
  ImGuiIO& io = ImGui::GetIO();
  // Keeps ImGui from writing its window settings to a file.
  io.IniFilename = nullptr;
  // The painter gives a triangle one colour, so edges cannot be feathered.
  ImGui::GetStyle().AntiAliasedFill = ImGui::GetStyle().AntiAliasedLines = false;
  ImGui::GetStyle().ScaleAllSizes(2);

  ImFontConfig font;
  font.SizePixels = kFontPixels;
  io.Fonts->AddFontDefault(&font);
  unsigned char* pixels = nullptr;
  io.Fonts->GetTexDataAsRGBA32(&pixels, &font_.width, &font_.height);
  // A copy, four bytes to a pixel, since the pixels belong to ImGui's atlas.
  font_.pixels.assign(pixels, pixels + font_.width * font_.height * 4);
}

void ImmediateUi::Awake() {
  // Points arrive in stage units and are scaled to the screen pixels of `catches_`, which dates
  // from the last pass.
  node().Pivot(anchor::kTopLeft).Fill().hitShape = [this](Vec2 point) {
    return catches_.Contains(point * Stage::Current().PixelScale());
  };
}

void ImmediateUi::LateUpdate() {
  ImGui::SetCurrentContext(context_.get());
  const Vec2 screen = Stage::Current().ScreenSize(), pointer = pointer_ * Stage::Current().PixelScale();
  ImGuiIO& io = ImGui::GetIO();
  io.DisplaySize = {screen.x, screen.y};
  // ImGui needs a time step above zero.
  io.DeltaTime = std::max(Time::RealDelta(), 1e-4f);
  io.MousePos = {pointer.x, pointer.y};
  // A press and release between two passes still counts as down for one pass. The exchange must
  // stand first: after a true `down_` it would be skipped and the flag would stay set.
  io.MouseDown[0] = std::exchange(pressedSinceLastPass_, false) || down_;
  io.MouseWheel = std::exchange(wheel_, 0.f);
  ImGui::NewFrame();
  // The pass must run between NewFrame and Render.
  catches_ = pass_();
  ImGui::Render();
}

void ImmediateUi::OnPointerDown(const PointerEvent& event) {
  pointer_ = event.position;
  down_ = pressedSinceLastPass_ = true;
}

void ImmediateUi::Draw(Painter& painter) {
  ImGui::SetCurrentContext(context_.get());
  const ImDrawData* data = ImGui::GetDrawData();
  // Null until the first pass has been rendered.
  if (!data) return;
  const Rect screen = painter.clip;
  // The vertices are already in screen pixels, so no node transform may be applied.
  painter.transform = {};
  for (const ImDrawList* list : std::span(data->CmdLists, data->CmdListsCount)) {
    for (const ImDrawCmd& command : list->CmdBuffer) {
      // Starts from the saved clip each time, as painter.clip is overwritten for every command.
      painter.clip = screen.Intersection(
          {{command.ClipRect.x, command.ClipRect.y}, {command.ClipRect.z, command.ClipRect.w}});
      if (!painter.Begin(font_, screen)) continue;
      for (unsigned first = command.IdxOffset; first < command.IdxOffset + command.ElemCount; first += 3) {
        const auto vertex = [&](unsigned i) -> const ImDrawVert& {
          return list->VtxBuffer[list->IdxBuffer[first + i]];
        };
        const auto corner = [&](unsigned i) {
          return Painter::Corner{{vertex(i).pos.x, vertex(i).pos.y}, {vertex(i).uv.x, vertex(i).uv.y}};
        };
        // The first vertex gives its colour to the whole triangle.
        const ImVec4 color = ImGui::ColorConvertU32ToFloat4(vertex(0).col);
        painter.Polygon(std::array{corner(0), corner(1), corner(2)}, {color.x, color.y, color.z, color.w});
      }
    }
  }
}

}  // namespace mg
