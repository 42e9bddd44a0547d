/*
 * Rounds the source's answer to whole seconds and touches the label only when that number changes.
 * shown_ holds the last number, both for this comparison and to recognise the end.
 */
#include "core/widgets/countdown_label.h"

#include "core/helpers/tool_helper.h"
#include "engine/host/host.h"
#include "engine/scene/node.h"
#include "engine/text/label.h"
#include "engine/text/localization.h"

namespace mg {

void CountdownLabel::SetSource(std::function<double()> secondsLeft) {
  secondsLeft_ = std::move(secondsLeft);
  // Makes the next Update write the text even if the number is the same, and keeps that first one
  // from raising ended.
  shown_.reset();
}

void CountdownLabel::Update() {
  if (!secondsLeft_) return;
  // Rounding up shows 1 while 0.2 seconds are left, so zero appears only once the time is over.
  const double seconds = std::max(0.0, std::ceil(secondsLeft_()));
  const std::optional<double> before = std::exchange(shown_, seconds);
  if (before == seconds) return;

  const std::string time = ToolHelper::GetTextTimeLarge(seconds, format == Format::Short);
  node().Get<Label>()->SetText(textKey.empty() ? time : Loc(textKey, time));
  if (before && (seconds == 0 || before == 1)) ended();
}

CountdownLabel& ShowCountdown(Label& label, std::function<double()> secondsLeft,
                              CountdownLabel::Format format) {
  // A label that is already a countdown keeps its component, and with it textKey and the
  // connections to ended.
  auto* existing = label.node().Get<CountdownLabel>();
  CountdownLabel& countdown = existing ? *existing : label.node().Add<CountdownLabel>();
  countdown.format = format;
  countdown.SetSource(std::move(secondsLeft));
  return countdown;
}

double SecondsToMidnight() {
  const DateTime now = Host::Current().Clock().Now();
  return now.Date().AddDays(1) - now;
}

}  // namespace mg
