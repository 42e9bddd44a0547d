// Keeps a label showing the time that is left. It asks its source every frame, so the source's clock decides
// whether it runs during a pause. Hours do not wrap: three days read "72:00:00".
//
//   ShowCountdown(theme::TimerPill(card), SecondsToMidnight).ended.Connect(panel, &Panel::Renew);
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/base/signal.h"
#include "engine/scene/component.h"

namespace mg {

class Label;

class CountdownLabel : public Component {
 public:
  enum class Format {
    Full,   // "00:04:05"
    Short,  // "04:05" under an hour
  };

  Format format = Format::Full;
  std::string textKey;  // When set, a text whose {0} is the time.
  // When the time shown reaches zero, or jumps back up from its last second as a daily one does.
  Signal<> ended;

  void SetSource(std::function<double()> secondsLeft);

 private:
  void OnEnable() override { Update(); }
  void Update() override;

  std::function<double()> secondsLeft_;
  std::optional<double> shown_;
};

// Makes the label a countdown, or gives one a new source.
CountdownLabel& ShowCountdown(Label& label, std::function<double()> secondsLeft,
                              CountdownLabel::Format format = CountdownLabel::Format::Full);

// By the wall clock.
double SecondsToMidnight();

}  // namespace mg
