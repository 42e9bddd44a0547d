// Collects the lines of the log and shows them in a window that can be dragged and scrolled.
#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/input/pointer.h"
#include "engine/scene/component.h"

namespace mg {

class DebuggerWindow : public Singleton<DebuggerWindow> {
 public:
  KeyCode OpenKey = KeyCode::Menu;
  bool AutoShow = true;  // Opens for every new line.
  bool ShowWindow = false;
  Color TextStyle = kWhite;
  // In screen pixels; the last two lie within the window.
  Rect Position, CloseButton, ScrollView;

  const std::string& DebuggerLog() const { return Log; }
  void SetDebuggerLog(std::string text) { Log = std::move(text); }

 private:
  void Awake() override;
  void Update() override;
  void OnGUI();

  std::string Log;
  // Lines are written on any thread, and join the log at the next frame.
  std::mutex mutex_;
  std::string arrived_;
  std::optional<log::Listener> listener_;
};

}  // namespace mg
